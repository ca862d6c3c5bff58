// What all lists share: typed access and lookups, copying, the archive record, the exchange item and paging. A list
// class derives from one of the aliases at the end, hands its ListForm to the constructor and adds its own lookups.
//
// A list owns its elements. A lookup gives a pointer into the list, valid until that element is removed; it skips
// empty slots and elements of other classes, and gives the first match or null.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <typeinfo>

#include "Vitrea/framework/Comparing.h"
#include "Vitrea/framework/IGlasDataObjectListe.h"
#include "Vitrea/framework/ItemForm.h"

namespace vitrea {

/// When a list drops its "sorted" mark, which decides where AddElement puts the next element.
enum class Unsorting {
  kUsual,  ///< a catalogue list on reading an item, a row list never
  kNever,
  kAlways,  ///< whenever it is read or copied into
};

/// What one list class states about itself. A text that is left empty follows the rule.
template <class Element>
struct ListForm {
  /// The source name in version errors.
  Z_FixedText source = {};
  /// How readers make an element. A list with `makeByTag` writes each element's type tag before its record.
  Element* (*make)() = nullptr;
  Element* (*makeByTag)(Z_LStringW const& tag) = nullptr;
  /// Readers and copies leave the elements in the order of the list's CompareElements.
  bool keptSorted = false;
  Unsorting unsorting = Unsorting::kUsual;
  /// The name of the sequence in the list's item.
  Z_FixedText sequence = u"liste"_text;
  /// The message for a null item; by rule "<list>-ExchangeClass invalid!". The writer and the page reader send the
  /// same unless they have their own.
  Z_FixedText noItem = {};
  Z_FixedText noItemToWrite = {};
  Z_FixedText noPage = {};
  /// The message for a child that is no class item; by rule "<list>: <element>-Class invalid!".
  Z_FixedText badChild = {};
  Z_FixedText badPageChild = {};
};

/// The two usual values of ListForm::make.
template <class Element>
Element* MakeEmpty() {
  return new Element();
}
template <class Element>
Element* MakeWithFreshKey() {
  return new Element(Z_ZidFactory::GetNewZid());
}

/// Reports a child of a list's sequence that is no class item. Gives false.
VITREA_API bool ReportBadChild(Z_LStringW const& listName, Z_LStringW const& elementName, Z_FixedText text);

/// A dynamic_cast for loops. It remembers the last few classes that passed, since a list holds only a few.
template <class Element>
class Downcast {
 public:
  Element* operator()(Element* element) const { return element; }
  template <class Stored>
  Element* operator()(Stored* stored) {
    if (stored == nullptr) return nullptr;
    std::type_info const* type = &typeid(*stored);
    if (std::find(m_Known.begin(), m_Known.end(), type) == m_Known.end()) {
      if (dynamic_cast<Element*>(stored) == nullptr) return nullptr;
      m_Known[m_Next++ % m_Known.size()] = type;
    }
    return static_cast<Element*>(stored);
  }

 private:
  std::array<std::type_info const*, 8> m_Known = {};
  std::size_t m_Next = 0;
};

/// A list of Element, or of the kinds derived from it, with lookups and copies. Base is IGlasDataObjectListe or a
/// Z_PtrArray of Element.
template <class Element, class Base>
class ZRL_TEMPLATE TypedList : public Base {
 public:
  /// Null outside the list, for an empty slot and for an element of another class.
  Element* GetElementByIdx(int const& index) const { return dynamic_cast<Element*>(this->pElement(index)); }

 protected:
  using Stored = typename Base::Stored;
  static constexpr bool kIsCatalogue = std::is_same_v<Base, IGlasDataObjectListe>;

  /// The form must outlive the list.
  explicit TypedList(ListForm<Element> const& form) : m_Form(&form) { RestoreOrder(); }
  TypedList(TypedList const&) = default;
  /// The list gets complete copies of the source's elements. Its own sort settings stay, and its total becomes 0.
  TypedList& operator=(TypedList const& source) {
    if (this == &source) return *this;
    this->AssignElements(source);
    if constexpr (kIsCatalogue) this->SetGesamtAnzahl(0);
    if (GetForm().unsorting == Unsorting::kAlways) this->SetUnsorted();
    return *this;
  }

  ListForm<Element> const& GetForm() const { return *m_Form; }

  template <class Matches>
  Element* FindFirst(Matches matches) const {
    Downcast<Element> downcast;
    for (void* slot : this->Slots()) {
      Element* element = downcast(static_cast<Stored*>(slot));
      if (element != nullptr && matches(*element)) return element;
    }
    return nullptr;
  }
  template <class Getter, class Value>
  Element* FindBy(Getter getter, Value const& value) const {
    return FindFirst([&](Element const& element) { return std::invoke(getter, element) == value; });
  }
  template <class Getter>
  Element* FindIgnoringCase(Getter getter, Z_LStringW const& text) const {
    return FindFirst([&](Element const& element) { return std::invoke(getter, element).EqualsNoCase(text); });
  }
  template <class Getter>
  Element* FindNear(Getter getter, double value) const {
    return FindFirst([&](Element const& element) { return NearlyEqual(std::invoke(getter, element), value); });
  }
  /// By supplier key and short name, ignoring case.
  Element* FindOfSupplier(Z_ID const& supplier, Z_LStringW const& name) const {
    return FindFirst(
        [&](auto const& entry) { return entry.GetIDLieferant() == supplier && entry.GetKurzBez().EqualsNoCase(name); });
  }
  template <class Visit>
  void ForEach(Visit visit) const {
    FindFirst([&](Element& element) { return visit(element), false; });
  }
  /// The position of an element of this list; the reset position for null.
  Z_ListPos PositionOf(Element const* element) const {
    auto const slots = this->Slots();
    auto const found = std::find(slots.begin(), slots.end(), static_cast<Stored const*>(element));
    return element != nullptr && found != slots.end() ? Z_ListPos(static_cast<int>(found - slots.begin()))
                                                      : Z_ListPos();
  }

  /// Deletes an element of this list. False for null.
  bool RemoveElement(Element const* element) {
    this->RemoveAt(PositionOf(element));
    return element != nullptr;
  }

  /// The body of a row list's CompareElements. An empty slot is equal to everything.
  template <class Getter>
  static AT_Ordnung CompareRowsBy(void const* first, void const* second, Getter getter) {
    if (first == nullptr || second == nullptr) return ORD_Equal;
    return Order(std::invoke(getter, *static_cast<Stored const*>(first)),
                 std::invoke(getter, *static_cast<Stored const*>(second)));
  }

  /// The body of CopyDataTo: empties the target and gives it what `copy` makes of each element. False for null.
  template <class Copy>
  bool CopyEachTo(TypedList* target, Copy copy) const {
    if (target == nullptr || target == this) return target != nullptr;
    target->Clear(false);
    ForEach([&](Element const& element) { target->AddTail(std::invoke(copy, element)); });
    target->RestoreOrder();
    return true;
  }
  bool CopyEachTo(TypedList* target) const {
    return CopyEachTo(target, [](auto const& element) { return element.CreateCopy(); });
  }
  /// The body of CreateCopy: a new List, filled by CopyEachTo.
  template <class List>
  static List* CopyEachToNew(List const& source) {
    auto copy = std::make_unique<List>();
    source.CopyEachTo(copy.get());
    return copy.release();
  }

  /// Empties the list before it is filled again.
  void Clear(bool fromItem) {
    this->RemoveAll();
    Unsorting const rule = GetForm().unsorting;
    if (rule == Unsorting::kAlways || (rule == Unsorting::kUsual && kIsCatalogue && fromItem)) this->SetUnsorted();
  }
  /// One stable sort gives the order of inserting each element at its place, without the quadratic cost.
  void RestoreOrder() {
    if (GetForm().keptSorted) Z_List::Sort(ST_Ascending);
  }
  bool HasEmptySlots() const { return std::ranges::find(this->Slots(), nullptr) != this->Slots().end(); }

 private:
  ListForm<Element> const* m_Form;
};

/// Adds the archive record: a version byte, the count, and each element's record.
template <class Element, class Base>
class ZRL_TEMPLATE ArchivedList : public TypedList<Element, Base> {
 public:
  int GetArchiveSize(Z_ArchiveInfo* info) const {
    RecordSizer sizer(info);
    Describe(sizer);
    return sizer.Size();
  }
  int ArchiveSize(Z_ArchiveInfo* info) const override { return GetArchiveSize(info); }

  /// A list with empty slots fails the archive: half a catalogue must not pass for a whole one.
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override {
    if (this->HasEmptySlots()) return archive.Fail(this->ClassName() + u" has empty slots"_text);
    RecordWriter writer(archive, info);
    Describe(writer);
  }

  /// Replaces the elements. When the archive fails, those that were read whole stay.
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override {
    if (archive.HasFailed()) return;
    this->Clear(false);
    RecordReader reader(archive, info);
    reader.Version(this->ClassName(), this->GetForm().source, 1);
    Z_LStringW tag;
    for (int left = archive.LoadCount(); left > 0 && !archive.HasFailed(); --left) {
      if (IsTagged() && !archive.LoadText(tag)) break;
      std::unique_ptr<Element> element(MakeForRecord(tag));
      if (!element) {
        FailForTag(archive, this->ClassName(), tag);
        break;
      }
      reader(*element);
      if (!archive.HasFailed() && KeepsStored(*element)) this->AddTail(element.release());
    }
    this->RestoreOrder();
  }

 protected:
  using TypedList<Element, Base>::TypedList;
  using typename TypedList<Element, Base>::Stored;

  bool IsTagged() const { return this->GetForm().makeByTag != nullptr; }

  /// A new element for the reader, or null. The tag is empty in a list without tags.
  virtual Element* MakeForRecord(Z_LStringW const& tag) const {
    return IsTagged() ? this->GetForm().makeByTag(tag) : this->GetForm().make();
  }
  /// Whether an element that was read from an archive is added.
  virtual bool KeepsStored(Element const&) const { return true; }

 private:
  template <class Form>
  void Describe(Form& form) const {
    form.BlobVersion(1);
    form.Skip(this->Anzahl());
    for (void const* slot : this->Slots()) {
      auto const* element = static_cast<Stored const*>(slot);
      if (element == nullptr) continue;
      if constexpr (requires { element->GetClassNameW(); }) {
        if (IsTagged()) form.Skip(element->GetClassNameW());
      }
      form(*element);
    }
  }
};

/// Adds the exchange item: one sequence with a class item for each element, and no version entry.
template <class Element, class Base>
class ZRL_TEMPLATE ExchangedList : public ArchivedList<Element, Base> {
 public:
  /// False, with nothing added, when an element cannot be written or a slot is empty.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
    auto const& form = this->GetForm();
    if (item == nullptr) return ReportNoItem(this->ClassName(), Either(form.noItemToWrite, form.noItem));
    if (this->HasEmptySlots()) return Report(this->ClassName() + u" has empty slots"_text);
    auto sequence = std::make_unique<Z_ExchangeItemSequence>(form.sequence);
    for (Stored const* element : *this) {
      auto child = std::make_unique<Z_ExchangeItemClass>(ItemNameOf(*element));
      if (!element->ToExchangeItem(child.get(), info)) return false;
      sequence->AddItem(std::move(child));
    }
    item->AddItem(std::move(sequence));
    return true;
  }

  /// Replaces the elements; an item without the sequence leaves none. False at the first child that cannot be read,
  /// also for lack of memory; the elements before it stay.
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
    if (item == nullptr) return ReportNoItem(this->ClassName(), this->GetForm().noItem);
    return FromSequence(SequenceOf(*item), info);
  }

  /// FromExchangeItem for an owner that finds the sequence itself.
  bool FromSequence(Z_ExchangeItemSequence const* sequence, Z_ExchangeContainerInfo* info) {
    return zrl::UnlessOutOfMemory([&] {
      this->Clear(true);
      bool const complete = sequence == nullptr || ReadRows(*sequence, 0, this->GetForm().badChild, info);
      this->RestoreOrder();
      return complete;
    });
  }

 protected:
  using ArchivedList<Element, Base>::ArchivedList;
  using typename ArchivedList<Element, Base>::Stored;

  virtual Element* MakeForItem(Z_LStringW const& tag) const { return this->MakeForRecord(tag); }
  virtual Z_LStringW ItemNameOf(Stored const& element) const { return element.LowerClassName(); }

  static Z_FixedText Either(Z_FixedText own, Z_FixedText shared) { return own.IsEmpty() ? shared : own; }

  /// The last child named for the list's sequence, when it is a sequence. A child of another kind there stands for
  /// no sequence at all, even when an earlier child of the name is one.
  Z_ExchangeItemSequence const* SequenceOf(Z_ExchangeItemClass const& item) const {
    Z_ExchangeItem const* child = item.GetItem(this->GetForm().sequence);
    return child != nullptr ? child->GetExchangeItemSequence() : nullptr;
  }

  /// Reads the children into the rows from `firstRow` on. A row that holds an element keeps it.
  bool ReadRows(Z_ExchangeItemSequence const& sequence, int firstRow, Z_FixedText badChild,
                Z_ExchangeContainerInfo* info) {
    Z_LStringW tag;  // stays in force for children that have none
    for (int index = 0; index < sequence.GetCount(); ++index) {
      Z_ExchangeItemClass const* child = sequence.GetItemByIdx(index)->GetExchangeItemClass();
      if (child == nullptr) return ReportBadChild(this->ClassName(), Element::StaticClassName(), badChild);
      if (this->GetElementByIdx(firstRow + index) != nullptr) continue;
      if (this->IsTagged()) tag = TextOr(*child, u"classname"_text, tag);
      std::unique_ptr<Element> element(MakeForItem(tag));
      if (!element || !element->FromExchangeItem(child, info)) return false;
      this->UpdateAtGrow(firstRow + index, element.release());
    }
    return true;
  }
};

/// A catalogue list that a host can also fill page by page. Rows that have not arrived yet are empty slots.
template <class Element>
class ZRL_TEMPLATE PagedList : public ExchangedList<Element, IGlasDataObjectListe> {
  using Base = ExchangedList<Element, IGlasDataObjectListe>;

 public:
  /// The number of rows that a host asks its source for at a time.
  static int GetVirtualTransportSize() { return 50; }

  /// Adds one page: the rows of "liste" from row "startidx" on, and the total "anzahl". A row that is loaded already
  /// is not read again. A page without "liste" empties the list.
  virtual bool AddFromExchangeItem(Z_ExchangeItemClass const* page, Z_ExchangeContainerInfo* info) {
    constexpr int kLastStartRow = 10'000'000;
    auto const& form = this->GetForm();
    if (page == nullptr) return ReportNoItem(this->ClassName(), Base::Either(form.noPage, form.noItem));
    Z_ExchangeValue const* start = page->GetItemValueNotNull(u"startidx"_text);
    int const firstRow = start != nullptr ? start->GetInt32Value() : 0;
    if (firstRow < 0 || firstRow > kLastStartRow) {
      return Report(this->ClassName() + u": a page cannot start at row "_text + MakeString(firstRow));
    }
    this->SetUnsorted();
    Z_ExchangeItemSequence const* rows = this->SequenceOf(*page);
    if (rows == nullptr) return this->FromSequence(nullptr, info);
    if (auto const* total = page->GetItemValueNotNull(u"anzahl"_text)) this->SetGesamtAnzahl(total->GetInt32Value());
    return zrl::UnlessOutOfMemory([&] {
      if (firstRow > this->Anzahl()) this->UpdateAtGrow(firstRow - 1, nullptr);
      return this->ReadRows(*rows, firstRow, Base::Either(form.badPageChild, form.badChild), info);
    });
  }

  /// Whether the row has still to be fetched. `startRow` receives the row at which that page should start: ten rows
  /// earlier when that one is missing too.
  bool HasItemItemToBeLoaded(int const& row, int& startRow) const {
    constexpr int kLookBack = 10;
    int const wanted = startRow = row;
    if (wanted < 0) return false;
    if (wanted >= this->Anzahl()) return wanted < this->GetGesamtAnzahl();
    if (this->GetElementByIdx(wanted) != nullptr) return false;
    if (wanted >= kLookBack && this->GetElementByIdx(wanted - kLookBack) == nullptr) startRow = wanted - kLookBack;
    return true;
  }

  bool IsListCompletlyLoaded() const { return this->Anzahl() >= this->GetGesamtAnzahl() && !this->HasEmptySlots(); }

  /// Later pages are placed by row number, so a list that is not completely loaded reports and stays as it is.
  void Sort(IGlasDataObjectListe::CompareFunction compare, bool ascending) override {
    if (compare != nullptr && MayReorder()) Base::Sort(compare, ascending);
  }
  void Sort(AT_SortTyp sortTyp) override {
    if (MayReorder()) Base::Sort(sortTyp);
  }

 protected:
  using Base::Base;
  PagedList(PagedList const&) = default;
  /// Also takes over the total, so that the copy of a half-loaded list does not pass for complete.
  PagedList& operator=(PagedList const& source) {
    Base::operator=(source);
    this->SetGesamtAnzahl(source.GetGesamtAnzahl());
    return *this;
  }

 private:
  bool MayReorder() const {
    return IsListCompletlyLoaded() ||
           Report(this->ClassName() + u" cannot be sorted before it is completely loaded"_text);
  }
};

/// A list of catalogue entries.
template <class Element>
using CatalogueList = ExchangedList<Element, IGlasDataObjectListe>;
/// A list of plain rows, with both forms or with the archive record only.
template <class Row, class Kind = Z_ListGrundTyp>
using RowList = ExchangedList<Row, Z_PtrArray<Row, Kind>>;
template <class Row>
using ArchivedRowList = ArchivedList<Row, Z_PtrArray<Row, Z_ListGrundTyp>>;

}  // namespace vitrea
