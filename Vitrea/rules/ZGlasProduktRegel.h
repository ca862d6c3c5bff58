// A product rule: the limitations and validators that the host applies to one supplier's products with a given number
// of panes. The rule owns its three lists; the catalogue list owns its rules.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/SupplierEntry.h"
#include "Vitrea/products/ZGlasProduktElement.h"
#include "Vitrea/rules/ZGlasProduktLimitation.h"
#include "Vitrea/rules/ZGlasProduktValidator.h"

class VITREA_API Z_GlasProduktRegel : public vitrea::SupplierEntry, public vitrea::EntryOrders<Z_GlasProduktRegel> {
  VITREA_CLASS(Z_GlasProduktRegel);

 public:
  Z_GlasProduktRegel() : Z_GlasProduktRegel(Z_ID()) {}
  explicit Z_GlasProduktRegel(Z_ID zid, Z_ID supplier = Z_ID()) : SupplierEntry(zid, supplier) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_PRODUKTREGEL"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the two keys.
  virtual void SetEmpty();
  /// Copies all but the key and the conditions' comparators. False for null.
  bool CopyDataTo(Z_GlasProduktRegel* target) const;

  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }
  /// The number of panes.
  AT_ProduktAufbauArtDef GetAufbauart() const { return m_Aufbauart; }
  void SetAufbauart(AT_ProduktAufbauArtDef const& value) { m_Aufbauart = value; }
  Z_GlasProduktLimitationListe const& GetLimitationListe() const { return m_LimitationListe; }
  Z_GlasProduktLimitationListe& GetLimitationListeForChange() { return m_LimitationListe; }
  /// The validators for a product's build-up, and those for its evaluation.
  Z_GlasProduktValidatorListe const& GetAufbauValidatorListe() const { return m_AufbauValidatorListe; }
  Z_GlasProduktValidatorListe& GetAufbauValidatorListeForChange() { return m_AufbauValidatorListe; }
  Z_GlasProduktValidatorListe const& GetAuswertungsValidatorListe() const { return m_AuswertungsValidatorListe; }
  Z_GlasProduktValidatorListe& GetAuswertungsValidatorListeForChange() { return m_AuswertungsValidatorListe; }

  static AT_Ordnung CompareByAufbauart(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the three lists from an "archiv" blob.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self) {
    return vitrea::BlobOf(1, self.m_LimitationListe, self.m_AufbauValidatorListe, self.m_AuswertungsValidatorListe);
  }

  bool m_Aktiv = false;
  AT_ProduktAufbauArtDef m_Aufbauart = PAA_Zweifach;
  Z_GlasProduktLimitationListe m_LimitationListe;
  Z_GlasProduktValidatorListe m_AufbauValidatorListe;
  Z_GlasProduktValidatorListe m_AuswertungsValidatorListe;
};

class VITREA_API Z_GlasProduktRegelListe : public vitrea::CatalogueList<Z_GlasProduktRegel> {
  VITREA_CLASS(Z_GlasProduktRegelListe);

 public:
  Z_GlasProduktRegelListe();

  Z_GlasProduktRegel* GetElementByZid(Z_ID const& zid) const;
  /// The short name compares without regard to case.
  Z_GlasProduktRegel* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;

 protected:
  Z_GlasProduktRegel* MakeForItem(Z_LStringW const& tag) const override;
};
