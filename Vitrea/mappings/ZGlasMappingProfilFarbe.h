// The mapping from a profile-colour number of the window side to up to three profile colours, and the list that owns
// such mappings.
#pragma once

#include "Vitrea/mappings/MappingEntry.h"

class VITREA_API Z_GlasMapping_ProfilFarbe : public vitrea::MappingEntry {
  VITREA_CLASS(Z_GlasMapping_ProfilFarbe);

 public:
  Z_GlasMapping_ProfilFarbe() = default;
  explicit Z_GlasMapping_ProfilFarbe(Z_ID zid) : MappingEntry(zid) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_GLASMAPPING_PROFILFARBE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key, the general colour's key and the display texts.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasMapping_ProfilFarbe* target) const;

  /// The window side's number and its text.
  int GetRandProfilfarbe() const { return m_RandProfilfarbe; }
  void SetRandProfilfarbe(int const& value) { m_RandProfilfarbe = value; }
  Z_LStringW GetRandProfilfarbeBez() const { return m_RandProfilfarbeBez; }
  void SetRandProfilfarbeBez(Z_LStringW const& text) { m_RandProfilfarbeBez = text; }
  /// The mapped colours: general, inside and outside.
  Z_ID GetIdProfilFarbe() const { return m_IdProfilFarbe; }
  void SetIdProfilFarbe(Z_ID const& zid) { m_IdProfilFarbe = zid; }
  Z_ID GetIdProfilFarbeInnen() const { return m_IdProfilFarbeInnen; }
  void SetIdProfilFarbeInnen(Z_ID const& zid) { m_IdProfilFarbeInnen = zid; }
  Z_ID GetIdProfilFarbeAussen() const { return m_IdProfilFarbeAussen; }
  void SetIdProfilFarbeAussen(Z_ID const& zid) { m_IdProfilFarbeAussen = zid; }
  /// The display texts: the colour's key text and name.
  Z_LStringW GetProfilFarbeKey() const { return m_ProfilFarbeKey; }
  void SetProfilFarbeKey(Z_LStringW const& text) { m_ProfilFarbeKey = text; }
  Z_LStringW GetProfilFarbeBez() const { return m_ProfilFarbeBez; }
  void SetProfilFarbeBez(Z_LStringW const& text) { m_ProfilFarbeBez = text; }

  static AT_Ordnung CompareByRandProfilfarbe(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByRandprofilBez(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByBemerkung(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByProfilFarbeKey(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByProfilFarbeBez(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { ReadBareBlob(blob); }

 private:
  int m_RandProfilfarbe = 0;
  Z_LStringW m_RandProfilfarbeBez;
  Z_ID m_IdProfilFarbe;
  Z_ID m_IdProfilFarbeInnen;
  Z_ID m_IdProfilFarbeAussen;
  Z_LStringW m_ProfilFarbeKey;
  Z_LStringW m_ProfilFarbeBez;
};

class VITREA_API Z_GlasMapping_ProfilFarbeListe : public vitrea::CatalogueList<Z_GlasMapping_ProfilFarbe> {
  VITREA_CLASS(Z_GlasMapping_ProfilFarbeListe);

 public:
  Z_GlasMapping_ProfilFarbeListe();

  Z_GlasMapping_ProfilFarbe* GetElementByZid(Z_ID const& zid) const;
};
