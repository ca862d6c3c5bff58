// The untyped pointer list under all typed lists. It knows its elements only through the hooks that a typed list
// fills in. An owning list deletes the elements that it removes, and takes over every pointer that it is given, also
// when adding it fails for lack of memory. A slot may be empty (null).
//
// Reading, replacing, swapping or removing outside the list touches nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/ZArchive.h"

enum AT_SortTyp : std::int32_t { ST_Unsorted = 0, ST_Ascending = 1 };
enum AT_CopyMode : std::int32_t { CM_Deep = 0 };

/// A place in a list. A new position is reset: it stands before the first element.
class Z_ListPos {
 public:
  constexpr Z_ListPos() = default;
  constexpr explicit Z_ListPos(int index) : m_Index(index) {}
  constexpr int GetIndex() const { return m_Index; }
  constexpr bool operator==(Z_ListPos const&) const = default;

 private:
  int m_Index = -1;
};

class ZRL_API Z_List : public Z_RefBasis {
 public:
  /// The number of slots, empty ones included.
  int Anzahl() const { return static_cast<int>(m_Slots.size()); }
  bool IsEmpty() const { return m_Slots.empty(); }
  /// Whether the list owns its elements.
  bool Deep() const { return m_Deep; }
  /// A mark for the host: whether the elements may be of several declared types.
  bool IsMultiTyp() const { return m_MultiTyp; }
  void SetMultiTyp(bool multiTyp) { m_MultiTyp = multiTyp; }
  /// Reserves room for that many elements.
  void SetMemoryTo(int count);

  // Positions. From the reset position pNextV steps to the first element and pPrevV to the last.
  void Reset(Z_ListPos& pos) const { pos = Z_ListPos(); }
  bool IsValid(Z_ListPos const& pos) const { return Has(pos.GetIndex()); }
  Z_ListPos GetListPos(int index) const { return Z_ListPos(index); }
  Z_ListPos GetBeforeBeginPos() const { return {}; }
  Z_ListPos GetAfterLastPos() const { return Z_ListPos(Anzahl()); }
  void* pElementV(int index) const { return Has(index) ? m_Slots.begin()[index] : nullptr; }
  void* pFirstV() const { return pElementV(0); }
  void* pLastV() const { return pElementV(Anzahl() - 1); }
  void* pCurrV(Z_ListPos const& pos) const { return pElementV(pos.GetIndex()); }
  void* pNextV(Z_ListPos& pos) const;
  void* pPrevV(Z_ListPos& pos) const;
  /// Like pNextV and pPrevV, but they wrap around at the ends.
  void* pCycleFV(Z_ListPos& pos) const;
  void* pCycleBV(Z_ListPos& pos) const;

  // Adding. Each gives the position of the new element. An insert beyond an end goes to that end.
  Z_ListPos AddTailV(void* element) { return Insert(Anzahl(), element); }
  Z_ListPos AddHeadV(void* element) { return Insert(0, element); }
  Z_ListPos InsertBeforeV(Z_ListPos const& pos, void* element) { return Insert(pos.GetIndex(), element); }
  Z_ListPos InsertAfterV(Z_ListPos const& pos, void* element);
  /// Inserts by CompareElements, after the elements that are equal.
  Z_ListPos AddSortiertV(void* element);
  /// Inserts by order while the list is marked sorted, and appends otherwise.
  Z_ListPos AddElementV(void* element) { return IsSorted() ? AddSortiertV(element) : AddTailV(element); }
  /// Inserts the other list's elements by order: copies of them when this list owns its elements.
  void AddListSortiertV(Z_List const& other);

  /// Replaces the element. Outside the list the new one stays the caller's and the result is false.
  bool UpdateAtV(Z_ListPos const& pos, void* element);
  /// The same, after adding empty slots to reach a position beyond the end.
  bool UpdateAtGrowV(Z_ListPos const& pos, void* element);
  virtual void SwapElements(Z_ListPos first, Z_ListPos second);

  void RemoveAt(Z_ListPos const& pos) { Discard(ExtractAliveAtV(pos)); }
  virtual void RemoveAll();
  /// Removes the element and hands it to the caller.
  void* ExtractAliveAtV(Z_ListPos const& pos);
  void* PopAliveV() { return ExtractAliveAtV(Z_ListPos(Anzahl() - 1)); }

  /// Orders by CompareElements and marks the list sorted. It is stable, takes n log n comparisons and keeps every
  /// element whatever they answer.
  virtual void Sort(AT_SortTyp sortTyp);
  bool IsSorted() const { return m_SortTyp != ST_Unsorted; }
  void SetUnsorted() { m_SortTyp = ST_Unsorted; }

  // Searches. Each starts at `pos`, or at the front when that is reset, and moves it to the hit or resets it.
  void* pFindV(void const* like, Z_ListPos& pos) const;
  void* pFindNumberV(int number, Z_ListPos& pos) const;
  void* pFindTextV(wchar_t const* text, Z_ListPos& pos) const;
  void* pFindNCTextV(wchar_t const* text, Z_ListPos& pos) const;
  void* pFindStringV(Z_LStringW const& text, Z_ListPos& pos) const;
  void* pFindNCStringV(Z_LStringW const& text, Z_ListPos& pos) const;

  /// The count and then each element through the archive hooks. An element that they cannot store fails the archive.
  virtual int ArchiveSize(Z_ArchiveInfo* info) const;
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

  /// A new list with copies of the elements, and a new empty one. The caller owns them; null when memory is short.
  virtual Z_List* pCreateCopy(AT_CopyMode mode) const = 0;
  virtual Z_List* pCreateNew() const = 0;

  // The element hooks.
  /// By default an element equals only itself and none is greater than another, so sorting moves nothing.
  virtual AT_Ordnung CompareElements(void const* first, void const* second) const;
  virtual AT_Ordnung CompareElementsByMethod(void const* first, void const* second, int method) const;
  virtual int ElementNumber(void const* element) const;
  virtual wchar_t const* ElementText(void const* element) const;
  virtual Z_LStringW ElementString(void const* element) const;
  virtual int ElementTyp(void* element) const;
  virtual void* pCreateElement(int typ) const;
  virtual void* pCreateElement() const = 0;
  virtual void* pCreateElementCopy(void const* element) const = 0;
  virtual void StoreElementToArchive(void const* element, Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadElementFromArchive(void* element, Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual int ArchiveSizeElement(void const* element, Z_ArchiveInfo* info) const;
  virtual bool IsArchiveStorableElement(void const* element) const;
  virtual void AssumeElementRefCounts1() const;
  virtual void* pEditItemV(Z_ListPos const& pos);
  virtual void DeleteElement(void* element) const = 0;

 protected:
  Z_List(AT_SortTyp sortTyp, bool deep) : m_SortTyp(sortTyp), m_Deep(deep) {}
  /// The copy of an owning list gets elements of its own from the source's pCreateElementCopy.
  Z_List(Z_List const& other);
  Z_List(Z_List&& other) noexcept;
  Z_List& operator=(Z_List const& other);
  Z_List& operator=(Z_List&& other) noexcept;

  std::span<void* const> Slots() const { return m_Slots; }
  /// Replaces the elements by copies of the source's and leaves all settings alone. The source may be this list or
  /// lie inside one of its elements. When memory runs out the list is as it was.
  void AssignElements(Z_List const& source) { ReplaceSlots(source.CopySlots(m_Deep)); }
  /// A copy through pCreateElementCopy. Where the class offers none, that is reported and the result is null.
  void* CopyElement(void const* element) const;

 private:
  bool Has(int index) const { return index >= 0 && index < Anzahl(); }
  Z_ListPos Insert(int index, void* element);
  /// Makes room for `count` slots. When that fails, `element` is discarded.
  void MakeRoom(std::size_t count, void* element);
  void Discard(void* element) const;
  std::vector<void*> CopySlots(bool deep) const;
  void ReplaceSlots(std::vector<void*> slots) noexcept;
  template <class Matches>
  void* Search(Z_ListPos& pos, Matches matches) const;

  std::vector<void*> m_Slots;
  AT_SortTyp m_SortTyp;
  bool m_Deep;
  bool m_MultiTyp = true;
};

/// The list as an array that can start with a capacity. It grows by doubling, whatever growth step it is given.
class ZRL_API Z_PtrArrayV : public Z_List {
 public:
  explicit Z_PtrArrayV(bool deep = true) : Z_List(ST_Unsorted, deep) {}
  Z_PtrArrayV(AT_SortTyp sortTyp, int capacity, unsigned short /*growth*/, bool deep) : Z_List(sortTyp, deep) {
    SetMemoryTo(capacity);
  }
};
