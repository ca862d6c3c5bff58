// The mapping from an edge-seal profile number of the window side to a spacer, and the list that owns such mappings.
#pragma once

#include "Vitrea/mappings/MappingEntry.h"

class VITREA_API Z_GlasMapping_Abstandhalter : public vitrea::MappingEntry {
  VITREA_CLASS(Z_GlasMapping_Abstandhalter);

 public:
  Z_GlasMapping_Abstandhalter() = default;
  explicit Z_GlasMapping_Abstandhalter(Z_ID zid) : MappingEntry(zid) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_GLASMAPPING_ABSTANDHALTER"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key, the spacer's key and the display texts.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasMapping_Abstandhalter* target) const;

  /// The window side's number and its text.
  int GetRandverbundprofil() const { return m_Randverbundprofil; }
  void SetRandverbundprofil(int const& value) { m_Randverbundprofil = value; }
  Z_LStringW GetRandverbundprofilBez() const { return m_RandverbundprofilBez; }
  void SetRandverbundprofilBez(Z_LStringW const& text) { m_RandverbundprofilBez = text; }
  /// The mapped spacer.
  Z_ID GetIdAbstandhalter() const { return m_IdAbstandhalter; }
  void SetIdAbstandhalter(Z_ID const& zid) { m_IdAbstandhalter = zid; }
  /// The display texts: the spacer's key text and name.
  Z_LStringW GetAbstandhalterKey() const { return m_AbstandhalterKey; }
  void SetAbstandhalterKey(Z_LStringW const& text) { m_AbstandhalterKey = text; }
  Z_LStringW GetAbstandhalterBez() const { return m_AbstandhalterBez; }
  void SetAbstandhalterBez(Z_LStringW const& text) { m_AbstandhalterBez = text; }

  static AT_Ordnung CompareByRandverbundprofil(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByRandprofilBez(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByBemerkung(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByAbstandshalterKey(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByAbstandshalterBez(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { ReadBareBlob(blob); }

 private:
  int m_Randverbundprofil = 0;
  Z_LStringW m_RandverbundprofilBez;
  Z_ID m_IdAbstandhalter;
  Z_LStringW m_AbstandhalterKey;
  Z_LStringW m_AbstandhalterBez;
};

class VITREA_API Z_GlasMapping_AbstandhalterListe : public vitrea::CatalogueList<Z_GlasMapping_Abstandhalter> {
  VITREA_CLASS(Z_GlasMapping_AbstandhalterListe);

 public:
  Z_GlasMapping_AbstandhalterListe();

  Z_GlasMapping_Abstandhalter* GetElementByZid(Z_ID const& zid) const;
};
