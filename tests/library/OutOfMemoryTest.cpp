// Fails each allocation in turn while every class is loaded, read, written and copied.
#include "tests/components/Samples.h"
#include "tests/library/AllSubjects.h"
#include "tests/products/Samples.h"
#include "tests/rules/Samples.h"
#include "tests/support/Allocations.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

/// Runs `work` on a blank object once for each allocation that it makes, with that allocation failing. Afterwards
/// the object must still be usable, and all memory must come back.
template <class Work>
void FailEachAllocation(Subject const& subject, Work work) {
  // Failures are expected here, so their messages are swallowed. The former handler is put back at
  // the end.
  struct : IErrorHandler {
    void HandleError(Z_LStringW const&) override {}
  } silent;
  IErrorHandler* handler = ZSetActiveErrorHandler(&silent);
  bool struck = true;
  // Lets one more allocation succeed in each round. Work with three allocations is struck in
  // rounds 0 to 2, and round 3 runs through and ends the loop.
  for (std::size_t successes = 0; struck && !testing::Test::HasFailure(); ++successes) {
    std::size_t const before = AllocatedBytes();
    {
      // The object lives in an inner block, so that its memory is back before the bytes are
      // compared.
      Subject::Object const object = subject.blank();
      {
        // Ends with its block, because the clone and the store below must be able to allocate
        // again.
        FailingAllocation const failure(successes);
        zrl::UnlessOutOfMemory([&] { return work(*object), true; });
        struck = failure.HasStruck();
      }
      Z_Archive archive;
      if (subject.store) subject.store(*Own(object->Clone()), archive);
    }
    EXPECT_EQ(AllocatedBytes(), before) << subject.name << ", allocation " << successes;
  }
  ZSetActiveErrorHandler(handler);
}

class OutOfMemory : public testing::TestWithParam<Subject> {
 protected:
  Subject const& subject = GetParam();
  // Filled before any allocation is made to fail, so only the work itself is struck.
  Subject::Object const filled = subject.filled();
};

TEST_P(OutOfMemory, WhileStoringAndLoading) {
  if (!subject.store || !subject.load) return;
  FailEachAllocation(subject, [&](IObject& object) {
    // Created inside the work, so that its own allocations are struck as well.
    Z_Archive archive;
    subject.store(*filled, archive);
    subject.load(object, archive);
  });
}

TEST_P(OutOfMemory, WhileExchanging) {
  if (!subject.write || !subject.read) return;
  FailEachAllocation(subject, [&](IObject& object) {
    Item const item = MakeItem(0);
    subject.write(*filled, item.get());
    subject.read(object, item.get());
  });
}

TEST_P(OutOfMemory, WhileCopying) {
  FailEachAllocation(subject, [&](IObject& object) {
    Subject::Object const clone(filled->Clone());
    if (subject.assign) subject.assign(object, *clone);
  });
}

INSTANTIATE_TEST_SUITE_P(Library, OutOfMemory, testing::ValuesIn(AllSubjects()), testing::PrintToStringParamName());

template <class T>
void FailEachAllocationOfItsOwnCopies() {
  auto const source = Filled<T>();
  FailEachAllocation(SubjectOf<T>({}), [&](IObject& target) {
    // Classes without CreateCopy skip this step. The copy is dropped at once, as only its
    // allocations matter.
    if constexpr (requires { source->CreateCopy(); }) Own(source->CreateCopy());
    source->CopyDataTo(&static_cast<T&>(target));
  });
}

TEST(Allocations, MayFailInCreateCopyAndCopyDataTo) {
  FailEachAllocationOfItsOwnCopies<Z_SandwichProdukt>();
  FailEachAllocationOfItsOwnCopies<Z_GlasAbstandshalter>();
  FailEachAllocationOfItsOwnCopies<Z_GlasProduktRegel>();
}

// Setting the text may allocate, so counting starts after it. The texts are joined only after the
// second count, since joining may allocate too.
TEST(Allocations, AreNotNeededForCopiedOrFixedTexts) {
  Z_GlasProduktVorlage product;
  product.SetLangBez(L"Dreifach-Isolierglas");
  std::size_t const before = AllocationCount();
  Z_LStringW const texts[] = {product.GetLangBez(), product.LowerClassName(), product.GetClassNameW()};
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(texts[0] + texts[1] + texts[2], L"Dreifach-Isolierglasz_glasproduktvorlagePRODUKTVORLAGE");
}

}  // namespace
}  // namespace test
