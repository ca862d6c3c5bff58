// The typed face of the runtime's tree. An owning tree takes over the elements that it is given and deletes those
// that it removes. See runtime/ZTreeList.h for the walk and the untyped operations.
#pragma once

#include "Vitrea/framework/ZPtrArray.h"
#include "runtime/ZError.h"
#include "runtime/ZTreeList.h"

template <class T>
class ZRL_TEMPLATE Z_TreeList : public Z_Tree_ListV {
 public:
  using Elements = Z_PtrArray<T, Z_ListGrundTyp>;

  explicit Z_TreeList(bool deep = true) : Z_Tree_ListV(deep) {}
  /// The copy of an owning tree has complete copies of the elements.
  Z_TreeList(Z_TreeList const& other) : Z_TreeList(other.Deep()) { *this = other; }
  Z_TreeList& operator=(Z_TreeList const&) = default;
  ~Z_TreeList() override { Z_Tree_ListV::RemoveAll(); }

  Z_TListPos AddRoot(T* element) { return AddRootV(element); }
  Z_TListPos AddChild(Z_TListPos const& parent, T* element) { return AddChildV(parent, element); }
  Z_TListPos Add(Z_TListPos const& pos, T* element) { return AddV(pos, element); }
  void Move(Z_TListPos const& pos, Z_TListPos const& newParent) { MoveV(pos, newParent); }
  bool MoveChildPosition(Z_TListPos const& pos, bool up) { return MoveChildPositionV(pos, up); }

  /// Every element has the empty key and the empty text, unless a derived tree overrides the two hooks.
  T* FindKey(Z_ID const& key, Z_TListPos& pos) const { return Typed(FindKeyV(key, pos)); }
  T* FindString(Z_LStringW const& text, Z_TListPos& pos) const { return Typed(FindStringV(text, pos)); }

  T* pRoot() const { return Typed(pRootV()); }
  T* pFirst() const { return Typed(pFirstV()); }
  T* pLast() const { return Typed(pLastV()); }
  T* pCurr(Z_TListPos const& pos) const { return Typed(pCurrV(pos)); }
  T* pNext(Z_TListPos& pos) const { return Typed(pNextV(pos)); }
  T* pPrev(Z_TListPos& pos) const { return Typed(pPrevV(pos)); }
  T* pParent(Z_TListPos const& pos) const { return Typed(pParentV(pos)); }
  T* pParent(Z_TListPos const& pos, Z_TListPos& parentPos) const { return Typed(pParentV(pos, parentPos)); }
  T* pChild(Z_TListPos const& pos, int index) const { return Typed(pChildV(pos, index)); }
  T* pChild(Z_TListPos const& pos, int index, Z_TListPos& childPos) const {
    return Typed(pChildV(pos, index, childPos));
  }

  // The three that remove nodes throw Z_NullPtrException, before anything changes, for a position without a node.

  /// Removes the node and all below it and appends their elements to the list, in walk order. The position steps
  /// back one node. Gives the list's first element.
  T* ExtractAliveAt(Z_TListPos& pos, Elements& extracted) {
    ExtractElementAliveAt(pos.GetNode(), extracted);
    RemoveNodes(pos);
    return extracted.pFirst();
  }

  /// Removes the node and all below it. The position steps back one node.
  void RemoveAt(Z_TListPos& pos) {
    Z_TList_Node& node = Required(pos.GetNode());
    RemoveBelow(node);
    Discard(node.GetElement());
    RemoveNodes(pos);
  }

  /// Puts the element in the node's place. The nodes below it stay only with `inPlace`, which does nothing for a
  /// position without a node.
  void UpdateAt(Z_TListPos& pos, T* element, bool inPlace) {
    if (inPlace && !IsValid(pos)) return;
    Z_TList_Node& node = Required(pos.GetNode());
    // The new element may be one of those that are about to go.
    for (Z_TList_Node* below = &node; below != nullptr; below = inPlace ? nullptr : below->GetNextBelow(&node)) {
      if (below->GetElement() == element) below->SetData(nullptr);
    }
    if (!inPlace) RemoveBelow(node);
    Discard(node.GetElement());
    node.SetData(element);
  }

  Z_ID ElementKey(Z_TList_Node*) const override { return {}; }
  Z_LStringW ElementString(Z_TList_Node*) const override { return {}; }
  void DeleteElement(void* element) const override { delete Typed(element); }
  void* pCreateElementCopy(void const* element) const override {
    return element != nullptr ? static_cast<T*>(static_cast<T const*>(element)->Clone()) : nullptr;
  }

 protected:
  /// Appends the elements of the node and of all below it to the list. The tree still holds them.
  void ExtractElementAliveAt(Z_TList_Node* top, Elements& extracted) {
    int count = 0;
    for (auto* node = &Required(top); node != nullptr; node = node->GetNextBelow(top)) ++count;
    extracted.SetMemoryTo(extracted.Anzahl() + count);  // no failure half way, when both would own an element
    for (auto* node = top; node != nullptr; node = node->GetNextBelow(top)) extracted.AddTailV(node->GetElement());
  }

 private:
  static T* Typed(void* element) { return static_cast<T*>(element); }
  static Z_TList_Node& Required(Z_TList_Node* node) {
    if (node == nullptr) throw Z_NullPtrException();
    return *node;
  }
};
