// Product groups, which classify glass products and standard products: the group, a flat list of groups, and the tree
// of groups under one system root. List and tree own their groups. None of the three has an exchange form.
//
// A group's path is the root's key in decimal and then the text of each group on the way down, joined by backslashes.
#pragma once

#include "Vitrea/framework/Lists.h"
#include "Vitrea/framework/ZTreeList.h"

class VITREA_API Z_GlasProduktgruppe : public IObject {
  VITREA_CLASS(Z_GlasProduktgruppe);

 public:
  Z_GlasProduktgruppe() = default;
  explicit Z_GlasProduktgruppe(Z_ID zid) : m_Zid(zid) {}

  static Z_ID GetRootGlasProduktZid() { return Z_ID(550); }
  static Z_ID GetRootStandardProduktZid() { return Z_ID(450); }
  static Z_LStringW GetTreePathSeparator() { return u"\\"_text; }
  /// How long a host lets a group's text be.
  static int GetWertLength() { return 30; }

  /// Keeps the two keys.
  virtual void SetEmpty();
  static Z_LStringW GetClassNameDef() { return u"GLAS_PRODUKTGRUPPE"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  /// The copy has a fresh key.
  Z_GlasProduktgruppe* CreateCopy() const;

  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  Z_ID GetParentId() const { return m_ParentId; }
  void SetParentId(Z_ID const& zid) { m_ParentId = zid; }
  Z_LStringW GetTreeText() const { return m_TreeText; }
  void SetTreeText(Z_LStringW const& text) { m_TreeText = text; }
  Z_LStringW GetBezeichnung() const { return m_TreeText; }
  void SetBezeichnung(Z_LStringW const& text) { m_TreeText = text; }
  Z_LStringW GetTreePath() const { return m_TreePath; }
  void SetTreePath(Z_LStringW const& text) { m_TreePath = text; }
  Z_LStringW GetStringKey() const { return m_TreePath; }
  /// The path for display: a root key at its head is replaced by `rootText`, unless that is empty.
  Z_LStringW GetTTreePath(Z_LStringW const& rootText) const;
  /// Whether this is the root.
  bool IsSystemItem() const { return m_SystemItem == 1; }
  void SetSystemItem(bool system) { m_SystemItem = system ? 1 : 0; }
  /// The rank among its siblings.
  int GetRang() const { return m_Rang; }
  void SetRang(int const& value) { m_Rang = value; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass*, Z_ExchangeContainerInfo*) const { return true; }
  virtual bool FromExchangeItem(Z_ExchangeItemClass const*, Z_ExchangeContainerInfo*) { return true; }

 private:
  Z_ID m_Zid;
  Z_ID m_ParentId;
  Z_LStringW m_TreeText;
  Z_LStringW m_TreePath;
  int m_SystemItem = 0;
  int m_Rang = 0;
};

class VITREA_API Z_GlasProduktgruppeListe : public vitrea::ArchivedRowList<Z_GlasProduktgruppe> {
  VITREA_CLASS(Z_GlasProduktgruppeListe);

 public:
  Z_GlasProduktgruppeListe();

  /// The first group with that key, and its position; else null and the reset position.
  virtual Z_GlasProduktgruppe* GetElement(Z_ID const& zid, Z_ListPos& pos) const;
};

/// Copy construction and assignment keep the groups' keys; CreateCopy gives fresh ones.
class VITREA_API Z_GlasProduktgruppenTree : public Z_TreeList<Z_GlasProduktgruppe> {
  VITREA_CLASS(Z_GlasProduktgruppenTree);

 public:
  Z_GlasProduktgruppenTree() = default;
  Z_GlasProduktgruppenTree(bool standardProdukte, Z_LStringW const& rootText) { Init(standardProdukte, rootText); }

  /// Adds the system root for standard products or for glass products. It is meant for an empty tree.
  void Init(bool standardProdukte, Z_LStringW const& rootText);

  /// The first group in a walk with that key or exactly that path; else null and the reset position.
  Z_GlasProduktgruppe* pFindKey(Z_ID const& zid, Z_TListPos& pos) const;
  Z_GlasProduktgruppe* pFindPath(Z_LStringW const& path, Z_TListPos& pos) const;
  /// Both are false for the root.
  bool IsFirstChild(Z_TListPos const& pos) const;
  bool IsLastChild(Z_TListPos const& pos) const;

  /// Adds the other tree's groups whose paths this one lacks, with fresh keys and ranks after those that are here.
  void MergeTree(Z_GlasProduktgruppenTree const* other);
  /// Renames the root and puts that key at the head of every path. No group's key changes.
  void ReplaceRootText(Z_LStringW const& text, Z_ID const& zid);
  /// Makes the target a copy of this tree. Every group gets a fresh key; the parent keys stay the source's.
  void CreateCopy(Z_GlasProduktgruppenTree* target) const;

  /// The record holds the first root and all below it. A tree deeper than 256 levels fails the archive.
  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

 protected:
  /// The rank for a new child of that group.
  int GetNewHighestRang(Z_ID const& parent) const;
  /// Adds a new group with the item's text under the parent that the item's path names. False when there is none.
  bool InsertTreeItem(Z_GlasProduktgruppe const* item);

 private:
  template <class Matches>
  Z_GlasProduktgruppe* FindFirst(Z_TListPos& pos, Matches matches) const;
  template <class Visit>
  void ForEach(Visit visit) const;
  Z_TListPos FirstRoot() const;
  void LoadSubtree(Z_Archive& archive, Z_ArchiveInfo* info, Z_TListPos const& parent);
};
