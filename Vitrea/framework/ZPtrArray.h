// The typed face of the runtime's pointer array, under every list of the library. An owning array (the default)
// takes over the pointers that it is given and deletes what it removes; given a reference, it adds a copy. See
// runtime/ZList.h for the positions and the untyped operations.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>

#include "runtime/ZList.h"

/// The list kinds: one that never creates an element itself, and one of a single concrete class that does.
struct ZRL_TEMPLATE Z_ListGrundTyp {};
// A mere tag that pCreateElement tests at compile time. With it T needs a default constructor and
// must not be abstract.
struct ZRL_TEMPLATE Z_ListSingleTyp {};

namespace vitrea {

/// A list and a position in it. It yields the pointer there, which is null for an empty slot and outside the list.
template <class T, bool Reverse>
class ListIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T*;
  using difference_type = std::ptrdiff_t;
  using pointer = T*;
  using reference = T*;

  // Stepping, dereferencing and the conversion below go through m_List, so they need an iterator
  // that was given a list.
  ListIterator() = default;
  // The list is only borrowed and has to outlive the iterator.
  ListIterator(Z_List const& list, Z_ListPos pos) : m_List(&list), m_Pos(pos) {}
  // Lets an iterator go where one to const elements is expected; list and position carry over.
  operator ListIterator<T const, Reverse>() const { return {*m_List, m_Pos}; }

  Z_ListPos& GetPos() { return m_Pos; }
  Z_ListPos const& GetPos() const { return m_Pos; }
  bool IsValid() const { return m_List != nullptr && m_List->IsValid(m_Pos); }

  T* operator*() const { return static_cast<T*>(m_List->pCurrV(m_Pos)); }
  T* operator->() const { return **this; }
  // The pointer that the step returns is dropped. A loop therefore ends by comparing positions and
  // runs on past an empty slot, where its body gets null.
  ListIterator& operator++() {
    Reverse ? m_List->pPrevV(m_Pos) : m_List->pNextV(m_Pos);
    return *this;
  }
  ListIterator operator++(int) {
    ListIterator const before = *this;
    ++*this;
    return before;
  }
  // Compares the address of the list as well as the position, so iterators of two lists are never
  // equal.
  bool operator==(ListIterator const&) const = default;

 private:
  Z_List const* m_List = nullptr;
  Z_ListPos m_Pos;
};

}  // namespace vitrea

template <class T>
using Z_ListIterator = vitrea::ListIterator<T, false>;
template <class T>
using Z_ConstListIterator = vitrea::ListIterator<T const, false>;
template <class T>
using Z_ReverseListIterator = vitrea::ListIterator<T, true>;
template <class T>
using Z_ConstReverseListIterator = vitrea::ListIterator<T const, true>;

// The base class stores untyped pointers; this class casts them and supplies the hooks that
// create, copy and delete elements. T needs a Clone for the copies, and L matters only to
// pCreateElement.
template <class T, class L = Z_ListGrundTyp>
class ZRL_TEMPLATE Z_PtrArray : public Z_PtrArrayV {
 public:
  /// The class that the slots point to.
  using Stored = T;

  explicit Z_PtrArray(bool deep = true) : Z_PtrArray(ST_Unsorted, deep) {}
  explicit Z_PtrArray(AT_SortTyp sortTyp, bool deep = true) : Z_PtrArray(sortTyp, 0, 1, deep) {}
  Z_PtrArray(int capacity, unsigned short growth, bool deep = true) : Z_PtrArray(ST_Unsorted, capacity, growth, deep) {}
  Z_PtrArray(AT_SortTyp sortTyp, int capacity, unsigned short growth, bool deep = true)
      : Z_PtrArrayV(sortTyp, capacity, growth, deep) {
    // Every constructor except copy and move delegates to this one, so this setting holds for all
    // of them.
    SetMultiTyp(false);
  }
  Z_PtrArray(std::initializer_list<T*> elements, unsigned short growth = 1, bool deep = true)
      : Z_PtrArray(static_cast<int>(elements.size()), growth, deep) {
    // The capacity already equals the number of pointers: three elements start with room for 3. An
    // owning array takes over each of them.
    for (T* element : elements) AddTailV(element);
  }
  Z_PtrArray(Z_PtrArray const&) = default;
  Z_PtrArray(Z_PtrArray&&) noexcept = default;
  Z_PtrArray& operator=(Z_PtrArray const&) = default;
  Z_PtrArray& operator=(Z_PtrArray&&) noexcept = default;
  // The elements must go here, while the virtual DeleteElement still reaches this class; in the
  // base destructor it no longer would. A derived class with its own DeleteElement has to call
  // RemoveAll in its own destructor for the same reason.
  ~Z_PtrArray() override { Z_List::RemoveAll(); }

  // The number is the same for every T and L, so IsKindOf does not tell what the elements are.
  static int StaticTyp() { return 17; }
  static Z_LStringW StaticClassString() { return MakeString(StaticTyp()); }
  int Typ() const override { return StaticTyp(); }
  bool IsKindOf(int typ) const override { return typ == StaticTyp() || Z_PtrArrayV::IsKindOf(typ); }

  // The mode is ignored; the copy constructor decides what is copied. A derived list has to
  // override this, or its copy is a plain Z_PtrArray.
  Z_PtrArray* pCreateCopy(AT_CopyMode) const override {
    return zrl::UnlessOutOfMemory([this] { return new Z_PtrArray(*this); });
  }
  // The new list is unsorted and owning, whatever this one is.
  Z_PtrArray* pCreateNew() const override { return new (std::nothrow) Z_PtrArray; }

  // Access. Each gives null where there is no element.
  T* operator[](int index) const { return pElement(index); }
  T* pElement(int index) const { return Typed(pElementV(index)); }
  T* pFirst() const { return Typed(pFirstV()); }
  T* pLast() const { return Typed(pLastV()); }
  T* pCurr(Z_ListPos const& pos) const { return Typed(pCurrV(pos)); }
  T* pNext(Z_ListPos& pos) const { return Typed(pNextV(pos)); }
  T* pPrev(Z_ListPos& pos) const { return Typed(pPrevV(pos)); }
  T* pCycleF(Z_ListPos& pos) const { return Typed(pCycleFV(pos)); }
  T* pCycleB(Z_ListPos& pos) const { return Typed(pCycleBV(pos)); }

  // Iterators. It() and before_begin() stand at the reset position.
  Z_ListIterator<T> It() { return {*this, Z_ListPos()}; }
  Z_ListIterator<T> before_begin() { return It(); }
  // One step on from the reset position. For an empty list the loop relies on that step arriving
  // at the position that end() gives.
  Z_ListIterator<T> begin() { return ++It(); }
  Z_ListIterator<T> end() { return {*this, GetAfterLastPos()}; }
  // For a reverse iterator ++ calls pPrevV, so this relies on the step back from before the first
  // element leading to the last one.
  Z_ReverseListIterator<T> rbegin() { return ++rend(); }
  Z_ReverseListIterator<T> rend() { return {*this, GetBeforeBeginPos()}; }
  Z_ConstListIterator<T> cIt() const { return {*this, Z_ListPos()}; }
  Z_ConstListIterator<T> cbefore_begin() const { return cIt(); }
  Z_ConstListIterator<T> cbegin() const { return ++cIt(); }
  Z_ConstListIterator<T> cend() const { return {*this, GetAfterLastPos()}; }
  // A range-for over a const list therefore yields pointers to const elements.
  Z_ConstListIterator<T> begin() const { return cbegin(); }
  Z_ConstListIterator<T> end() const { return cend(); }
  Z_ConstReverseListIterator<T> crbegin() const { return ++crend(); }
  Z_ConstReverseListIterator<T> crend() const { return {*this, GetBeforeBeginPos()}; }

  // Adding and replacing by pointer.
  void AddTail(T* element) { AddTailV(element); }
  void AddHead(T* element) { AddHeadV(element); }
  void Push(T* element) { AddTailV(element); }
  Z_ListPos InsertAfter(Z_ListPos const& pos, T* element) { return InsertAfterV(pos, element); }
  Z_ListPos InsertBefore(Z_ListPos const& pos, T* element) { return InsertBeforeV(pos, element); }
  Z_ListPos AddSortiert(T* element) { return AddSortiertV(element); }
  // Does the same as AddSortiert but wraps the position in an iterator.
  Z_ListIterator<T> AddSorted(T* element) { return {*this, AddSortiertV(element)}; }
  Z_ListIterator<T> AddElement(T* element) { return {*this, AddElementV(element)}; }
  void AddElement(T* element, Z_ListPos& pos) { pos = AddElementV(element); }
  /// At a position that cannot be reached the element stays the caller's.
  void UpdateAt(Z_ListPos const& pos, T* element) { UpdateAtV(pos, element); }
  void UpdateAtGrow(Z_ListPos const& pos, T* element) { UpdateAtGrowV(pos, element); }
  void UpdateAtGrow(int index, T* element) { UpdateAtGrowV(GetListPos(index), element); }
  void AddListSortiert(Z_List const& other) { AddListSortiertV(other); }

  // The same with a copy of the element.
  void AddTail(T const& element) { AddTail(Copy(element)); }
  // The copy is complete before the list is touched. The caller keeps the original.
  void AddHead(T const& element) { AddHead(Copy(element)); }
  void Push(T const& element) { Push(Copy(element)); }
  Z_ListPos InsertAfter(Z_ListPos const& pos, T const& element) { return InsertAfter(pos, Copy(element)); }
  Z_ListPos InsertBefore(Z_ListPos const& pos, T const& element) { return InsertBefore(pos, Copy(element)); }
  Z_ListPos AddSortiert(T const& element) { return AddSortiert(Copy(element)); }
  Z_ListIterator<T> AddSorted(T const& element) { return AddSorted(Copy(element)); }
  Z_ListIterator<T> AddElement(T const& element) { return AddElement(Copy(element)); }
  void AddElement(T const& element, Z_ListPos& pos) { AddElement(Copy(element), pos); }
  void UpdateAt(Z_ListPos const& pos, T const& element) {
    // Tested before copying: UpdateAt does not take an element at an unreachable position, and
    // nobody would then own the copy.
    if (IsValid(pos)) UpdateAt(pos, Copy(element));
  }
  void UpdateAtGrow(Z_ListPos const& pos, T const& element) {
    // The list grows to reach any index from 0 upwards, so only a negative one is refused, again
    // before a copy is made.
    if (pos.GetIndex() >= 0) UpdateAtGrow(pos, Copy(element));
  }
  // Goes through the overload above so that its test covers indexes too.
  void UpdateAtGrow(int index, T const& element) { UpdateAtGrow(GetListPos(index), element); }

  /// Each removes an element and hands it to the caller.
  T* ExtractAliveAt(Z_ListPos const& pos) { return Typed(ExtractAliveAtV(pos)); }
  T* PopAlive() { return Typed(PopAliveV()); }

  // Searches through the element hooks: from a position, from an iterator, or from the front. A miss resets.
  T* pFind(T const& like, Z_ListPos& pos) const { return Typed(pFindV(&like, pos)); }
  T* pFindNumber(int number, Z_ListPos& pos) const { return Typed(pFindNumberV(number, pos)); }
  T* pFindText(wchar_t const* text, Z_ListPos& pos) const { return Typed(pFindTextV(text, pos)); }
  T* pFindNCText(wchar_t const* text, Z_ListPos& pos) const { return Typed(pFindNCTextV(text, pos)); }
  T* pFindString(Z_LStringW const& text, Z_ListPos& pos) const { return Typed(pFindStringV(text, pos)); }
  T* pFindNCString(Z_LStringW const& text, Z_ListPos& pos) const { return Typed(pFindNCStringV(text, pos)); }

  // GetPos gives a reference, so the search moves the iterator itself and a repeated call goes on
  // from there. The iterator should belong to this list, because it dereferences through its own.
  T* pFind(T const& like, Z_ListIterator<T>& it) const { return pFind(like, it.GetPos()); }
  T* pFindNumber(int number, Z_ListIterator<T>& it) const { return pFindNumber(number, it.GetPos()); }
  T* pFindText(wchar_t const* text, Z_ListIterator<T>& it) const { return pFindText(text, it.GetPos()); }
  T* pFindNCText(wchar_t const* text, Z_ListIterator<T>& it) const { return pFindNCText(text, it.GetPos()); }
  T* pFindString(Z_LStringW const& text, Z_ListIterator<T>& it) const { return pFindString(text, it.GetPos()); }
  T* pFindNCString(Z_LStringW const& text, Z_ListIterator<T>& it) const { return pFindNCString(text, it.GetPos()); }

  // A miss leaves the result at the reset position, which equals cbefore_begin() and not cend().
  Z_ConstListIterator<T> pFind(T const& like) const { return FromFront(&Z_List::pFindV, &like); }
  Z_ConstListIterator<T> pFindNumber(int number) const { return FromFront(&Z_List::pFindNumberV, number); }
  Z_ConstListIterator<T> pFindText(wchar_t const* text) const { return FromFront(&Z_List::pFindTextV, text); }
  Z_ConstListIterator<T> pFindNCText(wchar_t const* text) const { return FromFront(&Z_List::pFindNCTextV, text); }
  Z_ConstListIterator<T> pFindString(Z_LStringW const& text) const { return FromFront(&Z_List::pFindStringV, text); }
  Z_ConstListIterator<T> pFindNCString(Z_LStringW const& text) const {
    return FromFront(&Z_List::pFindNCStringV, text);
  }

  // The element hooks that depend on the type. All others are the runtime's.
  using Z_PtrArrayV::pCreateElement;
  void* pCreateElement() const override {
    // The branch not chosen is never instantiated, so T may be abstract in a list of the other
    // kind.
    if constexpr (std::is_same_v<L, Z_ListSingleTyp>) {
      return new (std::nothrow) T;
    } else {
      return nullptr;
    }
  }
  void* pCreateElementCopy(void const* element) const override {
    // Clone keeps the dynamic class of the element. The outer cast relies on the clone being a T
    // or derived from it.
    return element != nullptr ? static_cast<T*>(static_cast<T const*>(element)->Clone()) : nullptr;
  }
  // Deletes through a T pointer, so T needs a virtual destructor when the list holds derived
  // objects. Null is harmless.
  void DeleteElement(void* element) const override { delete Typed(element); }

 private:
  // The cast from void adjusts nothing. A pointer given to the untyped operations must have been a
  // T pointer before it became void, or a class with several bases comes back at the wrong
  // address.
  static T* Typed(void* element) { return static_cast<T*>(element); }
  T* Copy(T const& element) const { return Typed(CopyElement(&element)); }

  template <class Search, class Value>
  Z_ConstListIterator<T> FromFront(Search search, Value const& value) const {
    Z_ListPos pos;
    (this->*search)(value, pos);
    // The pointer that the search returned is not needed, since the position alone identifies the
    // hit.
    return {*this, pos};
  }
};
