// A small catalogue class and its list, as a host would derive them, for testing the shared machinery by itself.
#pragma once

#include "Vitrea/framework/Lists.h"
#include "tests/support/Subject.h"

class Z_Probe : public IGlasDataObject {
  VITREA_CLASS(Z_Probe);

 public:
  explicit Z_Probe(int value = 0, char label = ' ') : number(value), mark(label) { ++alive; }
  Z_Probe(Z_Probe const& other) : IGlasDataObject(other), number(other.number), mark(other.mark) { ++alive; }
  Z_Probe& operator=(Z_Probe const&) = default;
  ~Z_Probe() override { --alive; }

  static AT_Ordnung CompareByNumber(IGlasDataObject* a, IGlasDataObject* b) {
    return vitrea::CompareBy<Z_Probe>(a, b, &Z_Probe::number);
  }

  int GetArchiveSize(Z_ArchiveInfo*) const override { return 4; }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo*) const override { archive.StoreInt32(number); }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo*) override { archive.LoadInt32(number); }
  /// A negative number can be neither written nor read.
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo*) const override {
    item->AddItem(new Z_ExchangeValue(L"n", X_Int32(number)));
    return number >= 0;
  }
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo*) override {
    number = item->GetItemValue(L"n")->GetInt32Value();
    return number >= 0;
  }

  int number;
  /// Tells apart probes that sort as equal.
  char mark;
  static inline int alive = 0;
};

class Z_ProbeListe : public vitrea::PagedList<Z_Probe> {
  VITREA_CLASS(Z_ProbeListe);

 public:
  Z_ProbeListe(std::initializer_list<int> numbers = {}) : PagedList(kForm) {
    for (int const number : numbers) AddTail(new Z_Probe(number));
  }

 private:
  static constexpr vitrea::ListForm<Z_Probe> kForm{.source = u"Probe"_text, .make = vitrea::MakeEmpty<Z_Probe>};
};

/// The numbers and marks of a list, as "1 2a - 3" with a dash for an empty slot.
template <class List>
std::string Show(List const& list) {
  std::string text;
  for (auto const* element : list) {
    auto const* probe = dynamic_cast<Z_Probe const*>(element);
    if (!text.empty()) text += ' ';
    text += probe != nullptr ? std::to_string(probe->number) : "-";
    if (probe != nullptr && probe->mark != ' ') text += probe->mark;
  }
  return text;
}
