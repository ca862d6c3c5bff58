// A supplier's gas fill for the cavity of an insulating-glass unit. It owns its surcharge; the catalogue list owns
// its gas fills.
#pragma once

#include "Vitrea/components/SupplierComponent.h"
#include "Vitrea/prices/ZGlasZuschlag.h"

class VITREA_API Z_GlasGasFuellung : public vitrea::SupplierComponent,
                                     public vitrea::SurchargeOwner,
                                     public vitrea::EntryOrders<Z_GlasGasFuellung> {
  VITREA_CLASS(Z_GlasGasFuellung);

 public:
  /// Without `init` the gas fill has no surcharge; it is then meant as the target of CopyDataTo.
  explicit Z_GlasGasFuellung(bool init = true);
  explicit Z_GlasGasFuellung(Z_ID zid, Z_ID supplier = Z_ID());

  static Z_LStringW GetClassNameDef() { return u"GLAS_GASFUELLUNG"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Gives the gas fill a new surcharge and empties it.
  void Init();
  /// Keeps the keys, the display text and the active flag.
  virtual void SetEmpty();
  /// Copies all but the key and the display text, and merges the long texts into the target's. False for null.
  bool CopyDataTo(Z_GlasGasFuellung* target) const;

  /// The key of the gas kind, and that kind's short name for display, which is neither stored nor exchanged.
  Z_ID GetIDGasartBasis() const { return m_IDGasartBasis; }
  void SetIDGasartBasis(Z_ID const& zid) { m_IDGasartBasis = zid; }
  Z_LStringW GetGasartBasisKurzBez() const { return m_GasartBasisKurzBez; }
  void SetGasartBasisKurzBez(Z_LStringW const& text) { m_GasartBasisKurzBez = text; }
  /// The fill degree.
  double GetFuellgrad() const { return m_Fuellgrad; }
  void SetFuellgrad(double value) { m_Fuellgrad = value; }
  Z_LStringW GetBestellcode() const { return m_Bestellcode; }
  void SetBestellcode(Z_LStringW const& text) { m_Bestellcode = text; }
  /// The gas fill's own price-finding group and price reference. Its surcharge has another of each.
  Z_ID GetIdPreisfindungsgruppe() const { return m_IdPreisfindungsgruppe; }
  void SetIdPreisfindungsgruppe(Z_ID const& zid) { m_IdPreisfindungsgruppe = zid; }
  AT_GlasPreisBezugDef GetGlasPreisBezug() const { return m_GlasPreisBezug; }
  void SetGlasPreisBezug(AT_GlasPreisBezugDef const& value) { m_GlasPreisBezug = value; }

  static AT_Ordnung CompareByBestellcode(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByFuellgrad(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByGasartBasis(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByLieferzeit(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the item's "archiv" blob: the surcharge, the long texts and the price reference.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self);

  Z_ID m_IDGasartBasis;
  double m_Fuellgrad = 0.0;
  Z_LStringW m_Bestellcode;
  Z_ID m_IdPreisfindungsgruppe;
  AT_GlasPreisBezugDef m_GlasPreisBezug = vitrea::kUnknownPreisBezug;
  Z_LStringW m_GasartBasisKurzBez;
};

class VITREA_API Z_GlasGasFuellungListe : public vitrea::CatalogueList<Z_GlasGasFuellung> {
  VITREA_CLASS(Z_GlasGasFuellungListe);

 public:
  Z_GlasGasFuellungListe();

  Z_GlasGasFuellung* GetElementByZid(Z_ID const& zid) const;
  /// The short name compares without regard to case.
  Z_GlasGasFuellung* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
};
