/*
 * Keeps elements in an ordered tree and walks it with each parent before its children. Top-level
 * nodes hang below m_Roots, which the walks leave out, so they are inserted and moved like the
 * others. A node knows the one above it and its own index there, which lets a walk run without a
 * stack; whatever changes a child list has to keep both right. With m_Deep set, assignment copies
 * the elements and Discard deletes them.
 */
#include "runtime/ZTreeList.h"

#include <algorithm>
#include <memory>
#include <utility>

// Z_TList_Node

Z_TList_Node::~Z_TList_Node() { ReleaseChilds(); }

// Goes down to the first child, or else climbs until some node on the way has a next sibling. The
// climb stops at top, which keeps the walk inside that subtree. If top holds A with child A1, and
// then B, the order is A, A1, B, null.
Z_TList_Node* Z_TList_Node::GetNextBelow(Z_TList_Node const* top) const {
  if (HasChilds()) return m_Children.front();
  for (Z_TList_Node const* node = this; node != top && node->m_Above != nullptr; node = node->m_Above) {
    if (Z_TList_Node* sibling = node->m_Above->GetChild(node->m_Index + 1)) return sibling;
  }
  return nullptr;
}

// Growing ahead leaves InsertChild nothing to allocate, so it cannot fail halfway. The requested
// capacities run 1, 3, 7, which keeps repeated appends cheap.
void Z_TList_Node::ReserveChild() {
  if (m_Children.size() == m_Children.capacity()) m_Children.reserve(2 * m_Children.size() + 1);
}

void Z_TList_Node::InsertChild(int index, Z_TList_Node* child) {
  m_Children.insert(m_Children.begin() + index, child);
  child->m_Above = this;
  Renumber(index);
}

void Z_TList_Node::RemoveChild(Z_TList_Node* child) {
  m_Children.erase(m_Children.begin() + child->m_Index);
  child->m_Above = nullptr;
  // The removed child still has its old index, and that is where the shifted siblings begin.
  Renumber(child->m_Index);
}

/// Deletes the nodes below, leaves first.
void Z_TList_Node::ReleaseChilds() {
  // A loop in place of nested destructors, so a deep tree costs no stack. The leaf is the last
  // child of its parent at every turn, which is why pop_back takes out the right one. A parent
  // left childless is the next leaf.
  for (Z_TList_Node* node = this; HasChilds();) {
    Z_TList_Node* leaf = node->HasChilds() ? node->GetLastBelow() : node;
    node = leaf->m_Above;
    node->m_Children.pop_back();
    delete leaf;
  }
}

void Z_TList_Node::Renumber(int first) {
  for (int index = first; index < ChildCount(); ++index) GetChild(index)->m_Index = index;
}

/// The last node of a walk below this one; null without children.
Z_TList_Node* Z_TList_Node::GetLastBelow() const {
  Z_TList_Node* last = GetChild(ChildCount() - 1);
  while (last != nullptr && last->HasChilds()) last = last->m_Children.back();
  return last;
}

// Z_Tree_ListV

Z_Tree_ListV& Z_Tree_ListV::operator=(Z_Tree_ListV const& other) {
  // RemoveAll would otherwise empty the source as well.
  if (this == &other) return *this;
  RemoveAll();
  Z_TList_Node const* source = &other.m_Roots;
  Z_TList_Node* copy = &m_Roots;
  while (Z_TList_Node const* next = source->GetNextBelow(&other.m_Roots)) {
    // Source and copy climb in step until both stand at the parent of the next node. After A and
    // its child A1, a following top-level B takes two steps up.
    for (; source != next->m_Above; source = source->m_Above) copy = copy->m_Above;
    copy = Insert(*copy, copy->ChildCount(), m_Deep ? pCreateElementCopy(next->m_Element) : next->m_Element).GetNode();
    source = next;
  }
  return *this;
}

int Z_Tree_ListV::Anzahl() const {
  int count = 0;
  // There is no stored count, so the cost grows with the size of the tree.
  for (auto const* node = m_Roots.GetChild(0); node != nullptr; node = node->GetNextBelow(&m_Roots)) ++count;
  return count;
}

void* Z_Tree_ListV::pNextV(Z_TListPos& pos) const {
  // An invalid position starts at m_Roots, whose next node is the first of the tree. After the
  // last node the position is invalid again, so one more call starts over.
  pos = Z_TListPos((IsValid(pos) ? *pos.GetNode() : m_Roots).GetNextBelow(&m_Roots));
  return pCurrV(pos);
}

void* Z_Tree_ListV::pPrevV(Z_TListPos& pos) const {
  Z_TList_Node const* node = pos.GetNode();
  if (node == nullptr) {
    pos = Z_TListPos(m_Roots.GetLastBelow());
  } else if (Z_TList_Node* sibling = node->m_Above->GetChild(node->m_Index - 1)) {
    // In walk order a node follows everything below its previous sibling, so the step back lands
    // on the last node down there. A first child follows its parent directly.
    pos = Z_TListPos(sibling->HasChilds() ? sibling->GetLastBelow() : sibling);
  } else {
    pos = Z_TListPos(node->GetParent());
  }
  return pCurrV(pos);
}

void* Z_Tree_ListV::pLastV() const { return pCurrV(Z_TListPos(m_Roots.GetLastBelow())); }

void* Z_Tree_ListV::pChildV(Z_TListPos const& pos, int index) const {
  Z_TListPos childPos;
  return pChildV(pos, index, childPos);
}

void* Z_Tree_ListV::pChildV(Z_TListPos const& pos, int index, Z_TListPos& childPos) const {
  childPos = Z_TListPos(IsValid(pos) ? pos.GetNode()->GetChild(index) : nullptr);
  return pCurrV(childPos);
}

void* Z_Tree_ListV::pParentV(Z_TListPos const& pos) const {
  Z_TListPos parentPos;
  return pParentV(pos, parentPos);
}

void* Z_Tree_ListV::pParentV(Z_TListPos const& pos, Z_TListPos& parentPos) const {
  parentPos = Z_TListPos(IsValid(pos) ? pos.GetNode()->GetParent() : nullptr);
  return pCurrV(parentPos);
}

void* Z_Tree_ListV::FindKeyV(Z_ID const& key, Z_TListPos& pos) const {
  Reset(pos);
  // Steps before it tests, because a reset position stands before the first node. The first match
  // in walk order wins; without one the position ends up invalid.
  do pNextV(pos);
  while (IsValid(pos) && ElementKey(pos.GetNode()) != key);
  return pCurrV(pos);
}

void* Z_Tree_ListV::FindStringV(Z_LStringW const& text, Z_TListPos& pos) const {
  Reset(pos);
  do pNextV(pos);
  while (IsValid(pos) && ElementString(pos.GetNode()) != text);
  return pCurrV(pos);
}

Z_TListPos Z_Tree_ListV::AddChildV(Z_TListPos const& parent, void* element) {
  return IsValid(parent) ? Insert(*parent.GetNode(), ChildCount(parent), element) : Z_TListPos();
}

Z_TListPos Z_Tree_ListV::AddV(Z_TListPos const& pos, void* element) {
  Z_TList_Node const* node = pos.GetNode();
  // The new node becomes the next sibling of the one at the position, not its child.
  return node != nullptr ? Insert(*node->m_Above, node->m_Index + 1, element) : AddRootV(element);
}

void Z_Tree_ListV::MoveV(Z_TListPos const& pos, Z_TListPos const& newParent) {
  Z_TList_Node* node = pos.GetNode();
  Z_TList_Node* parent = newParent.GetNode();
  if (node == nullptr || parent == nullptr) return;
  // Putting a node below itself or below one of its descendants would cut a ring off from the
  // tree, so such a call changes nothing.
  for (Z_TList_Node const* above = parent; above != nullptr; above = above->m_Above) {
    if (above == node) return;
  }
  // Memory is taken before the node is detached; if that throws, the node is still in its old
  // place.
  parent->ReserveChild();
  node->m_Above->RemoveChild(node);
  // The count is read after the removal, so a move under the same parent puts the node last.
  parent->InsertChild(parent->ChildCount(), node);
}

bool Z_Tree_ListV::MoveChildPositionV(Z_TListPos const& pos, bool up) {
  Z_TList_Node* node = pos.GetNode();
  Z_TList_Node* sibling = node != nullptr ? node->m_Above->GetChild(node->m_Index + (up ? -1 : 1)) : nullptr;
  if (sibling == nullptr) return false;
  auto const children = node->m_Above->m_Children.begin();
  // Only the pointers and the two indexes trade places; what hangs below each node goes with it.
  std::iter_swap(children + node->m_Index, children + sibling->m_Index);
  std::swap(node->m_Index, sibling->m_Index);
  return true;
}

void Z_Tree_ListV::RemoveAll() { RemoveBelow(m_Roots); }

void Z_Tree_ListV::RemoveNodes(Z_TListPos& pos) {
  std::unique_ptr<Z_TList_Node> const node(pos.GetNode());
  if (!node) return;
  // Has to come before the removal, since the step back reads the node's parent and index.
  pPrevV(pos);
  node->m_Above->RemoveChild(node.get());
}

void Z_Tree_ListV::RemoveBelow(Z_TList_Node& node) {
  // The elements go first, while the nodes that lead from one to the next still exist.
  for (auto const* below = node.GetChild(0); below != nullptr; below = below->GetNextBelow(&node)) {
    Discard(below->m_Element);
  }
  node.ReleaseChilds();
}

void Z_Tree_ListV::Discard(void* element) const {
  if (m_Deep && element != nullptr) DeleteElement(element);
}

Z_TListPos Z_Tree_ListV::Insert(Z_TList_Node& above, int index, void* element) {
  try {
    above.ReserveChild();
    above.InsertChild(index, new Z_TList_Node);
  } catch (...) {
    // The element was handed over with the call, so a deep list deletes it here when no node can
    // be made.
    Discard(element);
    throw;
  }
  above.GetChild(index)->SetData(element);
  return Z_TListPos(above.GetChild(index));
}
