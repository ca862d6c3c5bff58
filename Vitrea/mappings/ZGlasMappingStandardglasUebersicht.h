// A row in the host's overview of the standard-glass mappings: the mapping joined with the names of the supplier and of
// the mapped product. The list owns its rows and can be filled page by page.
#pragma once

#include "Vitrea/mappings/ZGlasMappingStandardglas.h"

class VITREA_API Z_GlasMappingStandardglasUebersicht : public vitrea::StandardGlassEntry {
  VITREA_CLASS(Z_GlasMappingStandardglasUebersicht);

 public:
  /// A new row is empty whatever the flag says.
  explicit Z_GlasMappingStandardglasUebersicht(bool /*setEmpty*/ = false) {}
  explicit Z_GlasMappingStandardglasUebersicht(Z_ID zid) : StandardGlassEntry(zid) {}

  /// Keeps the key and the product's key.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  virtual bool CopyDataTo(Z_GlasMappingStandardglasUebersicht* target) const;
  /// The copy has the empty key. The caller owns it.
  virtual Z_GlasMappingStandardglasUebersicht* CreateCopy() const;

  /// The supplier's short name, and the product's short and long name.
  Z_LStringW GetLieferantKurzBez() const { return m_LieferantKurzBez; }
  void SetLieferantKurzBez(Z_LStringW const& text) { m_LieferantKurzBez = text; }
  Z_LStringW GetProduktKurzBez() const { return m_ProduktKurzBez; }
  void SetProduktKurzBez(Z_LStringW const& text) { m_ProduktKurzBez = text; }
  Z_LStringW GetProduktLangBez() const { return m_ProduktLangBez; }
  void SetProduktLangBez(Z_LStringW const& text) { m_ProduktLangBez = text; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Only rewinds the blob.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { vitrea::Rewind(blob); }

 private:
  Z_LStringW m_LieferantKurzBez;
  Z_LStringW m_ProduktKurzBez;
  Z_LStringW m_ProduktLangBez;
};

class VITREA_API Z_GlasMappingStandardglasUebersichtListe
    : public vitrea::PagedList<Z_GlasMappingStandardglasUebersicht> {
  VITREA_CLASS(Z_GlasMappingStandardglasUebersichtListe);

 public:
  Z_GlasMappingStandardglasUebersichtListe();

  /// A new row with a fresh key. The caller owns it.
  static Z_GlasMappingStandardglasUebersicht* CreateItem() {
    return vitrea::MakeWithFreshKey<Z_GlasMappingStandardglasUebersicht>();
  }
  Z_GlasMappingStandardglasUebersicht* GetElementByZid(Z_ID const& zid) const;
};
