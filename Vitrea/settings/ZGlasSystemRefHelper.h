// A system reference: the link from an entry to the basis entry that it refers to. The list owns its links. They live
// in memory only, and are neither stored nor exchanged.
#pragma once

#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasSystemRefHelper : public IGlasDataObject {
  VITREA_CLASS(Z_GlasSystemRefHelper);

 public:
  /// The type tag is empty.
  static Z_LStringW GetClassNameDef() { return {}; }

  /// The key of the referring entry.
  Z_ID GetRefID() const { return m_RefID; }
  void SetRefID(Z_ID const& zid) { m_RefID = zid; }
  /// The key and the key text of the basis entry.
  Z_ID GetBasisID() const { return m_BasisID; }
  void SetBasisID(Z_ID const& zid) { m_BasisID = zid; }
  Z_LStringW GetBasisKey() const { return m_BasisKey; }
  void SetBasisKey(Z_LStringW const& text) { m_BasisKey = text; }

  int GetArchiveSize(Z_ArchiveInfo*) const override { return 0; }
  void StoreToArchive(Z_Archive&, Z_ArchiveInfo*) const override {}
  void LoadFromArchive(Z_Archive&, Z_ArchiveInfo*) override {}
  bool ToExchangeItem(Z_ExchangeItemClass*, Z_ExchangeContainerInfo*) const override { return false; }
  bool FromExchangeItem(Z_ExchangeItemClass const*, Z_ExchangeContainerInfo*) override { return false; }

 private:
  Z_ID m_RefID;
  Z_ID m_BasisID;
  Z_LStringW m_BasisKey;
};

class VITREA_API Z_GlasSystemRefHelperListe : public vitrea::TypedList<Z_GlasSystemRefHelper, IGlasDataObjectListe> {
  VITREA_CLASS(Z_GlasSystemRefHelperListe);

 public:
  Z_GlasSystemRefHelperListe();
  Z_GlasSystemRefHelperListe(Z_GlasSystemRefHelperListe const&) = default;
  /// Unlike a catalogue list, it also takes over the source's sort settings and total.
  Z_GlasSystemRefHelperListe& operator=(Z_GlasSystemRefHelperListe const& source);

  /// Appends a link, also where there is one for that entry already. Always true.
  bool AddSystemRef(Z_ID const& refId, Z_ID const& basisId, Z_LStringW const& basisKey);
  /// By the key of the referring entry.
  Z_GlasSystemRefHelper* GetElementByZid(Z_ID const& zid) const;

  virtual bool ToExchangeItem(Z_ExchangeItemClass*, Z_ExchangeContainerInfo*) const { return false; }
  virtual bool FromExchangeItem(Z_ExchangeItemClass const*, Z_ExchangeContainerInfo*) { return false; }
};
