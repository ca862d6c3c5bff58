#include "Vitrea/products/ZGlasProduktgruppe.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasProduktgruppe";
constexpr ListForm<Z_GlasProduktgruppe> kList{.source = kSource, .make = MakeEmpty};

/// The path before its last separator. A path that begins with one has no parent.
Z_LStringW ParentPathOf(Z_LStringW const& path) {
  std::size_t const last = path.View().rfind(u'\\');
  return last == std::u16string_view::npos || path.GetAt(0) == u'\\' ? Z_LStringW() : path.Left(static_cast<int>(last));
}

int DepthOf(Z_TList_Node const* node) {
  int depth = 0;
  for (; node != nullptr; node = node->GetParent()) ++depth;
  return depth;
}

}  // namespace

template <class Form, class Self>
void Z_GlasProduktgruppe::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zid, self.m_ParentId, self.m_TreeText, self.m_TreePath, self.m_SystemItem, self.m_Rang);
}

void Z_GlasProduktgruppe::SetEmpty() {
  m_TreeText = m_TreePath = Z_LStringW();
  m_SystemItem = m_Rang = 0;
}

Z_GlasProduktgruppe* Z_GlasProduktgruppe::CreateCopy() const {
  Z_GlasProduktgruppe* copy = CopyOf(*this);
  copy->m_Zid = Z_ZidFactory::GetNewZid();
  return copy;
}

Z_LStringW Z_GlasProduktgruppe::GetTTreePath(Z_LStringW const& rootText) const {
  int const separator = m_TreePath.Find(GetTreePathSeparator());
  Z_LStringW const head = separator < 0 ? m_TreePath : m_TreePath.Left(separator);
  bool const isRootKey = head == GetRootGlasProduktZid().ToString() || head == GetRootStandardProduktZid().ToString();
  return isRootKey && !rootText.IsEmpty() ? rootText + m_TreePath.Mid(head.GetLength()) : m_TreePath;
}

int Z_GlasProduktgruppe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktgruppe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktgruppe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

// Z_GlasProduktgruppeListe

Z_GlasProduktgruppeListe::Z_GlasProduktgruppeListe() : ArchivedList(kList) {}

Z_GlasProduktgruppe* Z_GlasProduktgruppeListe::GetElement(Z_ID const& zid, Z_ListPos& pos) const {
  pos = PositionOf(FindBy(&Z_GlasProduktgruppe::GetZid, zid));
  return pCurr(pos);
}

// Z_GlasProduktgruppenTree

/// For each node in walk order: the number of its children, and its record. LoadSubtree is the reader.
template <class Form, class Self>
void Z_GlasProduktgruppenTree::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form.Skip(self.Anzahl());
  Z_TList_Node* root = self.FirstRoot().GetNode();
  Z_GlasProduktgruppe const empty;
  for (Z_TList_Node* node = root; node != nullptr; node = node->GetNextBelow(root)) {
    if constexpr (std::is_same_v<Form, RecordWriter>) {
      if (!form.Archive().HasFailed()) form.Archive().CheckDepth(DepthOf(node));
    }
    Z_GlasProduktgruppe const* group = self.pCurr(Z_TListPos(node));
    form.Skip(node->ChildCount());
    form(group != nullptr ? *group : empty);
  }
}

template <class Matches>
Z_GlasProduktgruppe* Z_GlasProduktgruppenTree::FindFirst(Z_TListPos& pos, Matches matches) const {
  for (pos = FirstRoot(); IsValid(pos); pNext(pos)) {
    if (Z_GlasProduktgruppe* group = pCurr(pos); group != nullptr && matches(*group)) return group;
  }
  return nullptr;
}

template <class Visit>
void Z_GlasProduktgruppenTree::ForEach(Visit visit) const {
  Z_TListPos pos;
  FindFirst(pos, [&](Z_GlasProduktgruppe& group) { return visit(group), false; });
}

Z_TListPos Z_GlasProduktgruppenTree::FirstRoot() const {
  Z_TListPos pos;
  pNext(pos);
  return pos;
}

void Z_GlasProduktgruppenTree::Init(bool standardProdukte, Z_LStringW const& rootText) {
  auto root = std::make_unique<Z_GlasProduktgruppe>(standardProdukte ? Z_GlasProduktgruppe::GetRootStandardProduktZid()
                                                                     : Z_GlasProduktgruppe::GetRootGlasProduktZid());
  root->SetTreeText(rootText);
  root->SetTreePath(root->GetZid().ToString());
  root->SetSystemItem(true);
  AddRoot(root.release());
}

Z_GlasProduktgruppe* Z_GlasProduktgruppenTree::pFindKey(Z_ID const& zid, Z_TListPos& pos) const {
  return FindFirst(pos, [&](auto const& group) { return group.GetZid() == zid; });
}

Z_GlasProduktgruppe* Z_GlasProduktgruppenTree::pFindPath(Z_LStringW const& path, Z_TListPos& pos) const {
  return FindFirst(pos, [&](auto const& group) { return group.GetTreePath() == path; });
}

bool Z_GlasProduktgruppenTree::IsFirstChild(Z_TListPos const& pos) const {
  Z_TListPos parent;
  pParent(pos, parent);
  return pCurr(pos) != nullptr && pChild(parent, 0) == pCurr(pos);
}

bool Z_GlasProduktgruppenTree::IsLastChild(Z_TListPos const& pos) const {
  Z_TListPos parent;
  pParent(pos, parent);
  return pCurr(pos) != nullptr && pChild(parent, ChildCount(parent) - 1) == pCurr(pos);
}

int Z_GlasProduktgruppenTree::GetNewHighestRang(Z_ID const& parent) const {
  Z_TListPos pos;
  if (pFindKey(parent, pos) == nullptr || !HasChilds(pos)) return 0;
  int highest = 0;
  for (int index = 0; index < ChildCount(pos); ++index) {
    if (Z_GlasProduktgruppe const* child = pChild(pos, index)) highest = std::max(highest, child->GetRang());
  }
  return highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
}

bool Z_GlasProduktgruppenTree::InsertTreeItem(Z_GlasProduktgruppe const* item) {
  Z_TListPos pos;
  Z_GlasProduktgruppe const* parent = item != nullptr ? pFindPath(ParentPathOf(item->GetTreePath()), pos) : nullptr;
  if (parent == nullptr) return false;
  auto group = std::make_unique<Z_GlasProduktgruppe>(Z_ZidFactory::GetNewZid());
  group->SetTreeText(item->GetTreeText());
  group->SetTreePath(parent->GetTreePath() + Z_GlasProduktgruppe::GetTreePathSeparator() + item->GetTreeText());
  group->SetParentId(parent->GetZid());
  group->SetRang(GetNewHighestRang(parent->GetZid()));
  AddChild(pos, group.release());
  return true;
}

void Z_GlasProduktgruppenTree::MergeTree(Z_GlasProduktgruppenTree const* other) {
  if (other == nullptr || other == this) return;
  other->ForEach([this](Z_GlasProduktgruppe const& group) {
    Z_TListPos pos;
    if (!group.IsSystemItem() && pFindPath(group.GetTreePath(), pos) == nullptr) InsertTreeItem(&group);
  });
}

void Z_GlasProduktgruppenTree::ReplaceRootText(Z_LStringW const& text, Z_ID const& zid) {
  ForEach([&, head = zid.ToString()](Z_GlasProduktgruppe& group) {
    Z_LStringW const path = group.GetTreePath();
    if (group.IsSystemItem()) group.SetTreeText(text);
    group.SetTreePath(group.IsSystemItem() ? head
                                           : head + path.Mid(path.Find(Z_GlasProduktgruppe::GetTreePathSeparator())));
  });
}

void Z_GlasProduktgruppenTree::CreateCopy(Z_GlasProduktgruppenTree* target) const {
  if (target == nullptr || target == this) return;
  *target = *this;
  // Only the first root is copied. A further one follows the last node below the first.
  Z_TListPos const root = target->FirstRoot();
  for (Z_TListPos pos = root; target->IsValid(pos); target->pNext(pos)) {
    if (pos != root && pos.GetNode()->GetParent() == nullptr) target->RemoveAt(pos);
  }
  target->ForEach([](Z_GlasProduktgruppe& group) { group.SetZid(Z_ZidFactory::GetNewZid()); });
}

int Z_GlasProduktgruppenTree::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktgruppenTree::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktgruppenTree::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  if (archive.HasFailed()) return;
  RemoveAll();
  RecordReader(archive, info).Version(StaticClassName(), kSource, 1);
  // The count only says whether there is a root; it includes nodes under further roots, which are not stored.
  if (int count = 0; archive.LoadInt32(count) && count > 0) LoadSubtree(archive, info, Z_TListPos());
}

void Z_GlasProduktgruppenTree::LoadSubtree(Z_Archive& archive, Z_ArchiveInfo* info, Z_TListPos const& parent) {
  Z_Archive::Nesting const level(archive);
  int children = archive.LoadCount();
  auto group = std::make_unique<Z_GlasProduktgruppe>();
  group->LoadFromArchive(archive, info);
  if (archive.HasFailed()) return;
  Z_TListPos const pos = IsValid(parent) ? AddChild(parent, group.release()) : AddRoot(group.release());
  for (; children > 0 && !archive.HasFailed(); --children) LoadSubtree(archive, info, pos);
}
