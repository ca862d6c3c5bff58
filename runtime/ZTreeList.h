// The untyped tree under the typed trees. It owns its nodes and, when built owning, their elements; it takes over
// every element that it is given a place for. A walk visits a node and then the subtrees of its children in order.
// Nothing here recurses, so a tree may be of any depth.
#pragma once

#include <vector>

#include "runtime/ZID.h"

/// A node owns the nodes below it, but never an element.
class ZRL_API Z_TList_Node : public IObject {
 public:
  Z_TList_Node() = default;
  Z_TList_Node(Z_TList_Node const&) = delete;
  Z_TList_Node& operator=(Z_TList_Node const&) = delete;
  ~Z_TList_Node() override;

  void* GetElement() const { return m_Element; }
  /// Replaces the element without deleting the old one.
  void SetData(void* element) { m_Element = element; }
  /// Null for a root.
  Z_TList_Node* GetParent() const { return m_Above != nullptr && m_Above->m_Above != nullptr ? m_Above : nullptr; }
  bool HasChilds() const { return !m_Children.empty(); }
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  /// Null outside the children.
  Z_TList_Node* GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children.begin()[index] : nullptr;
  }
  /// The node after this one in a walk over the subtree of `top`, or null at its end.
  Z_TList_Node* GetNextBelow(Z_TList_Node const* top) const;

 private:
  friend class Z_Tree_ListV;

  /// Makes sure that one InsertChild cannot fail.
  void ReserveChild();
  void InsertChild(int index, Z_TList_Node* child);
  /// Detaches the child, which is then the caller's.
  void RemoveChild(Z_TList_Node* child);
  void ReleaseChilds();
  void Renumber(int first);
  Z_TList_Node* GetLastBelow() const;

  void* m_Element = nullptr;
  Z_TList_Node* m_Above = nullptr;
  int m_Index = 0;
  std::vector<Z_TList_Node*> m_Children;
};

/// Designates one node of a tree, until that node is removed, or none.
class Z_TListPos {
 public:
  Z_TListPos() = default;
  explicit Z_TListPos(Z_TList_Node* node) : m_Node(node) {}
  Z_TList_Node* GetNode() const { return m_Node; }
  bool operator==(Z_TListPos const&) const = default;

 private:
  Z_TList_Node* m_Node = nullptr;
};

class ZRL_API Z_Tree_ListV : public Z_Basis {
 public:
  Z_Tree_ListV(Z_Tree_ListV const&) = delete;

  /// The number of nodes, counted by a walk.
  int Anzahl() const;
  bool IsEmpty() const { return !m_Roots.HasChilds(); }
  /// Whether the tree owns its elements.
  bool Deep() const { return m_Deep; }

  // The walk. From a position without a node pNextV steps to the first node and pPrevV to the last.
  void Reset(Z_TListPos& pos) const { pos = Z_TListPos(); }
  bool IsValid(Z_TListPos const& pos) const { return pos.GetNode() != nullptr; }
  void* pCurrV(Z_TListPos const& pos) const { return IsValid(pos) ? pos.GetNode()->GetElement() : nullptr; }
  void* pNextV(Z_TListPos& pos) const;
  void* pPrevV(Z_TListPos& pos) const;
  void* pRootV() const { return pCurrV(Z_TListPos(m_Roots.GetChild(0))); }
  void* pFirstV() const { return pRootV(); }
  void* pLastV() const;

  // The family of a node. A position without a node has none.
  bool HasChilds(Z_TListPos const& pos) const { return ChildCount(pos) > 0; }
  int ChildCount(Z_TListPos const& pos) const { return IsValid(pos) ? pos.GetNode()->ChildCount() : 0; }
  void* pChildV(Z_TListPos const& pos, int index) const;
  void* pChildV(Z_TListPos const& pos, int index, Z_TListPos& childPos) const;
  void* pParentV(Z_TListPos const& pos) const;
  void* pParentV(Z_TListPos const& pos, Z_TListPos& parentPos) const;

  /// The first element in a walk whose ElementKey or ElementString is the given one; else null and a reset position.
  void* FindKeyV(Z_ID const& key, Z_TListPos& pos) const;
  void* FindStringV(Z_LStringW const& text, Z_TListPos& pos) const;

  /// Adds a root, after any that is there.
  Z_TListPos AddRootV(void* element) { return Insert(m_Roots, m_Roots.ChildCount(), element); }
  /// Adds the last child of the node. Without a node nothing is added and the element stays the caller's.
  Z_TListPos AddChildV(Z_TListPos const& parent, void* element);
  /// Adds the next sibling of the node; without a node, a root.
  Z_TListPos AddV(Z_TListPos const& pos, void* element);
  /// Makes a node, with all below it, the last child of another. Nothing happens if that other lies below it.
  void MoveV(Z_TListPos const& pos, Z_TListPos const& newParent);
  /// Swaps a node with the sibling before it (`up`) or after it. False when there is none.
  bool MoveChildPositionV(Z_TListPos const& pos, bool up);

  virtual void RemoveAll();

  // The element hooks.
  virtual Z_ID ElementKey(Z_TList_Node* node) const = 0;
  virtual Z_LStringW ElementString(Z_TList_Node* node) const = 0;
  virtual void DeleteElement(void* element) const = 0;
  virtual void* pCreateElementCopy(void const* element) const = 0;

 protected:
  explicit Z_Tree_ListV(bool deep) : m_Deep(deep) {}
  /// Gives this tree the other's shape and, when it owns its elements, copies of the other's.
  Z_Tree_ListV& operator=(Z_Tree_ListV const& other);

  /// Deletes the node and those below it, but no element. The position steps back one node.
  void RemoveNodes(Z_TListPos& pos);
  /// Discards the elements of all nodes below the node, and deletes those nodes.
  void RemoveBelow(Z_TList_Node& node);
  /// Deletes the element when the tree owns its elements.
  void Discard(void* element) const;

 private:
  Z_TListPos Insert(Z_TList_Node& above, int index, void* element);

  /// Holds the roots as its children, so that every real node has one above it.
  Z_TList_Node m_Roots;
  bool m_Deep;
};
