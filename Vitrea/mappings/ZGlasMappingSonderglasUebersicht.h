// A row in the host's overview of the special-glass mappings: the mapping joined with the names of the supplier and of
// the mapped glass. The list owns its rows and can be filled page by page.
#pragma once

#include "Vitrea/mappings/ZGlasMappingSonderglas.h"

class VITREA_API Z_GlasMappingSonderglasUebersicht : public vitrea::SpecialGlassEntry {
  VITREA_CLASS(Z_GlasMappingSonderglasUebersicht);

 public:
  /// A new row is empty whatever the flag says.
  explicit Z_GlasMappingSonderglasUebersicht(bool /*setEmpty*/ = false) {}
  explicit Z_GlasMappingSonderglasUebersicht(Z_ID zid) : SpecialGlassEntry(zid) {}

  /// Keeps the key and the glass's key.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  virtual bool CopyDataTo(Z_GlasMappingSonderglasUebersicht* target) const;
  /// The copy has the empty key. The caller owns it.
  virtual Z_GlasMappingSonderglasUebersicht* CreateCopy() const;

  /// The supplier's short name, and the glass's short and long name.
  Z_LStringW GetLieferantKurzBez() const { return m_LieferantKurzBez; }
  void SetLieferantKurzBez(Z_LStringW const& text) { m_LieferantKurzBez = text; }
  Z_LStringW GetGlasKurzBez() const { return m_GlasKurzBez; }
  void SetGlasKurzBez(Z_LStringW const& text) { m_GlasKurzBez = text; }
  Z_LStringW GetGlasLangBez() const { return m_GlasLangBez; }
  void SetGlasLangBez(Z_LStringW const& text) { m_GlasLangBez = text; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Only rewinds the blob.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { vitrea::Rewind(blob); }

 private:
  Z_LStringW m_LieferantKurzBez;
  Z_LStringW m_GlasKurzBez;
  Z_LStringW m_GlasLangBez;
};

class VITREA_API Z_GlasMappingSonderglasUebersichtListe : public vitrea::PagedList<Z_GlasMappingSonderglasUebersicht> {
  VITREA_CLASS(Z_GlasMappingSonderglasUebersichtListe);

 public:
  Z_GlasMappingSonderglasUebersichtListe();

  /// A new row with a fresh key. The caller owns it.
  static Z_GlasMappingSonderglasUebersicht* CreateItem() {
    return vitrea::MakeWithFreshKey<Z_GlasMappingSonderglasUebersicht>();
  }
  Z_GlasMappingSonderglasUebersicht* GetElementByZid(Z_ID const& zid) const;
};
