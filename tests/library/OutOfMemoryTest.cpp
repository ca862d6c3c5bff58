// Fails each allocation in turn while every class is loaded, read, written and copied.
#include "tests/library/AllSubjects.h"
#include "tests/support/Allocations.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

class OutOfMemory : public testing::TestWithParam<Subject>, public IErrorHandler {
 protected:
  ~OutOfMemory() override { ZSetActiveErrorHandler(m_Before); }
  void HandleError(Z_LStringW const&) override {}

  /// Afterwards the object must still be usable, and all memory must come back.
  template <class Work>
  void FailEachAllocationOf(Work work) {
    bool struck = true;
    for (std::size_t successes = 0; struck; ++successes) {
      std::size_t const before = AllocatedBytes();
      {
        Subject::Object const object = subject.blank();
        {
          FailingAllocation const failure(successes);
          zrl::UnlessOutOfMemory([&] { return work(*object), true; });
          struck = failure.HasStruck();
        }
        Z_Archive archive;
        if (subject.store) subject.store(*Own(object->Clone()), archive);
      }
      ASSERT_EQ(AllocatedBytes(), before) << "allocation " << successes;
    }
  }

  Subject const& subject = GetParam();
  Subject::Object const filled = subject.filled();

 private:
  IErrorHandler* m_Before = ZSetActiveErrorHandler(this);
};

TEST_P(OutOfMemory, WhileStoringAndLoading) {
  if (!subject.store || !subject.load) return;
  FailEachAllocationOf([&](IObject& object) {
    Z_Archive archive;
    subject.store(*filled, archive);
    subject.load(object, archive);
  });
}

TEST_P(OutOfMemory, WhileExchanging) {
  if (!subject.write || !subject.read) return;
  FailEachAllocationOf([&](IObject& object) {
    Item const item = MakeItem(0);
    subject.write(*filled, item.get());
    subject.read(object, item.get());
  });
}

TEST_P(OutOfMemory, WhileCopying) {
  FailEachAllocationOf([&](IObject& object) {
    Subject::Object const clone(filled->Clone());
    if (subject.assign) subject.assign(object, *clone);
  });
}

INSTANTIATE_TEST_SUITE_P(Library, OutOfMemory, testing::ValuesIn(AllSubjects()), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
