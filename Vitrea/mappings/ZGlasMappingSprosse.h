// The mapping from a muntin number of the window side to a muntin and up to three of its colours, and the list that
// owns such mappings.
#pragma once

#include "Vitrea/mappings/MappingEntry.h"

class VITREA_API Z_GlasMapping_Sprosse : public vitrea::MappingEntry {
  VITREA_CLASS(Z_GlasMapping_Sprosse);

 public:
  Z_GlasMapping_Sprosse() = default;
  explicit Z_GlasMapping_Sprosse(Z_ID zid) : MappingEntry(zid) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_GLASMAPPING_SPROSSE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key, the keys of the muntin and of the general colour, and the display texts.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasMapping_Sprosse* target) const;

  /// The window side's number and its text.
  int GetSprossennummer() const { return m_Sprossennummer; }
  void SetSprossennummer(int const& value) { m_Sprossennummer = value; }
  Z_LStringW GetSprossennummerBez() const { return m_SprossennummerBez; }
  void SetSprossennummerBez(Z_LStringW const& text) { m_SprossennummerBez = text; }
  /// The mapped muntin.
  Z_ID GetIdSprosse() const { return m_IdSprosse; }
  void SetIdSprosse(Z_ID const& zid) { m_IdSprosse = zid; }
  /// The mapped colours: general, inside and outside.
  Z_ID GetIdSprossenFarbe() const { return m_IdSprossenFarbe; }
  void SetIdSprossenFarbe(Z_ID const& zid) { m_IdSprossenFarbe = zid; }
  Z_ID GetIdSprossenFarbeInnen() const { return m_IdSprossenFarbeInnen; }
  void SetIdSprossenFarbeInnen(Z_ID const& zid) { m_IdSprossenFarbeInnen = zid; }
  Z_ID GetIdSprossenFarbeAussen() const { return m_IdSprossenFarbeAussen; }
  void SetIdSprossenFarbeAussen(Z_ID const& zid) { m_IdSprossenFarbeAussen = zid; }
  /// The display texts: the muntin's key text, name and colour.
  Z_LStringW GetSprosseKey() const { return m_SprosseKey; }
  void SetSprosse(Z_LStringW const& text) { m_SprosseKey = text; }
  Z_LStringW GetSprosseBez() const { return m_SprosseBez; }
  void SetSprosseBez(Z_LStringW const& text) { m_SprosseBez = text; }
  Z_LStringW GetSprosseFarbtext() const { return m_SprosseFarbtext; }
  void SetSprosseFarbtext(Z_LStringW const& text) { m_SprosseFarbtext = text; }

  static AT_Ordnung CompareBySprossennummer(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareBySprossennummerBez(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByBemerkung(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareBySprosse(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareBySprosseBez(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareBySprossseFarbe(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { ReadBareBlob(blob); }

 private:
  int m_Sprossennummer = 0;
  Z_LStringW m_SprossennummerBez;
  Z_ID m_IdSprosse;
  Z_ID m_IdSprossenFarbe;
  Z_ID m_IdSprossenFarbeInnen;
  Z_ID m_IdSprossenFarbeAussen;
  Z_LStringW m_SprosseKey;
  Z_LStringW m_SprosseBez;
  Z_LStringW m_SprosseFarbtext;
};

class VITREA_API Z_GlasMapping_SprosseListe : public vitrea::CatalogueList<Z_GlasMapping_Sprosse> {
  VITREA_CLASS(Z_GlasMapping_SprosseListe);

 public:
  Z_GlasMapping_SprosseListe();

  Z_GlasMapping_Sprosse* GetElementByZid(Z_ID const& zid) const;
};
