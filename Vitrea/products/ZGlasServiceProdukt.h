// A product while it is being configured: the working product, the product that it started from, and the edge-seal
// values that a product does not carry itself. It owns copies of both products; either may be missing. The list owns
// its service products.
#pragma once

#include "Vitrea/products/ZGlasProdukt.h"

class VITREA_API Z_GlasServiceProdukt : public IGlasDataObject, public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasServiceProdukt);

 public:
  /// Without products.
  Z_GlasServiceProdukt() = default;
  Z_GlasServiceProdukt(Z_GlasProdukt const* ursprung, Z_GlasProdukt const* arbeit);

  static Z_LStringW GetClassNameDef() { return u"GLAS_SERVICEPRODUKT"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the two keys and both products.
  virtual void SetEmpty();
  /// The copy's products have the keys that their own CreateCopy gives.
  Z_GlasServiceProdukt* CreateCopy() const;

  /// The working product and the product that it started from. Null when missing.
  Z_GlasProdukt const* GetArbeitsProdukt() const { return m_ArbeitsProdukt.Get(); }
  Z_GlasProdukt* GetArbeitsProduktForChange() { return m_ArbeitsProdukt.Get(); }
  Z_GlasProdukt const* GetUrsprungsProdukt() const { return m_UrsprungsProdukt.Get(); }
  Z_GlasProdukt* GetUrsprungsProduktForChange() { return m_UrsprungsProdukt.Get(); }
  /// Holds copies of both with their keys. Without `arbeit` both are copies of `ursprung`; without `ursprung` nothing
  /// changes.
  void SetDataByGlasProdukt(Z_GlasProdukt const* ursprung, Z_GlasProdukt const* arbeit);
  /// Holds a copy with the same key. Null changes nothing.
  void SetArbeitsProdukt(Z_GlasProdukt const* arbeit);

  /// The keys of the spacer colour and of the seal design.
  Z_ID GetAbstandshalterFarbe_Zid() const { return m_ZidAbstandshalterFarbe; }
  void SetZidAbstandshalterFarbe(Z_ID const& zid) { m_ZidAbstandshalterFarbe = zid; }
  Z_ID GetDichtungsAusfuehrung_Zid() const { return m_ZidDichtungsAusfuehrung; }
  void SetZidDichtungsAusfuehrung(Z_ID const& zid) { m_ZidDichtungsAusfuehrung = zid; }
  /// The key texts of seven components.
  Z_LStringW GetAbstandshalter_Key() const { return m_KeyAbstandshalter; }
  void SetKeyAbstandshalter(Z_LStringW const& text) { m_KeyAbstandshalter = text; }
  Z_LStringW GetAbstandshalterFarbe_Key() const { return m_KeyAbstandshalterFarbe; }
  void SetKeyAbstandshalterFarbe(Z_LStringW const& text) { m_KeyAbstandshalterFarbe = text; }
  Z_LStringW GetSekundaerdichtung_Key() const { return m_KeySekundaerDichtung; }
  void SetKeySekundaerDichtung(Z_LStringW const& text) { m_KeySekundaerDichtung = text; }
  Z_LStringW GetDichtungsAusfuehrung_Key() const { return m_KeyDichtungsAusfuehrung; }
  void SetKeyDichtungsAusfuehrung(Z_LStringW const& text) { m_KeyDichtungsAusfuehrung = text; }
  Z_LStringW GetGlasStufenVerbund_Key() const { return m_KeyGlasStufenVerbund; }
  void SetKeyGlasStufenVerbund(Z_LStringW const& text) { m_KeyGlasStufenVerbund = text; }
  Z_LStringW GetRandeinfaerbung_Key() const { return m_KeyRandeinfaerbung; }
  void SetKeyRandeinfaerbung(Z_LStringW const& text) { m_KeyRandeinfaerbung = text; }
  Z_LStringW GetKantenbearbeitung_Key() const { return m_KeyKantenbearbeitung; }
  void SetKeyKantenbearbeitung(Z_LStringW const& text) { m_KeyKantenbearbeitung = text; }
  /// Whether a pressure-equalisation valve is fitted.
  bool HasDruckausgleichsVentil() const { return m_DruckausgleichsVentil; }
  void SetDruckausgleichsVentil(bool value) { m_DruckausgleichsVentil = value; }
  double GetPSIWert() const { return m_PSIWert; }
  void SetPSIWert(double value) { m_PSIWert = value; }

  // These reach through to the working product. While that is missing they give empty values and change nothing.
  Z_ID GetIDLieferant() const { return Working().GetIDLieferant(); }
  Z_LStringW GetKurzBez() const { return Working().GetKurzBez(); }
  Z_LStringW GetLangBez() const { return Working().GetLangBez(); }
  AT_ProduktAufbauArtDef GetProduktAufbauArt() const { return Working().GetProduktAufbauArt(); }
  Z_Zid_Array GetZidProduktRegeln() const { return Working().GetZidProduktRegeln(); }
  Z_ID GetZidAbstandshalter() const { return Working().GetZidAbstandshalter(); }
  void SetZidAbstandshalter(Z_ID const& zid) { Working().SetZidAbstandshalter(zid); }
  Z_ID GetZidSekundaerDichtung() const { return Working().GetZidSekundaerDichtung(); }
  void SetZidSekundaerDichtung(Z_ID const& zid) { Working().SetZidSekundaerDichtung(zid); }
  Z_ID GetZidGlasStufenVerbund() const { return Working().GetZidGlasStufenVerbund(); }
  void SetZidGlasStufenVerbund(Z_ID const& zid) { Working().SetZidGlasStufenVerbund(zid); }
  Z_ID GetZidRandeinfaerbung() const { return Working().GetZidRandeinfaerbung(); }
  void SetZidRandeinfaerbung(Z_ID const& zid) { Working().SetZidRandeinfaerbung(zid); }
  Z_ID GetZidKantenbearbeitung() const { return Working().GetZidKantenbearbeitung(); }
  void SetZidKantenbearbeitung(Z_ID const& zid) { Working().SetZidKantenbearbeitung(zid); }
  /// Derived anew from the working product's layers, and kept there.
  double GetGesamtDicke() const { return Working().GetRefreshedGesamtDicke(); }
  void SetGesamtDicke(double value) { Working().SetGesamtDicke(value); }
  void SetProduktAufbau(Z_LStringW const& text) { Working().SetProduktAufbau(text); }
  Z_GlasProduktEigenschaften const& GetEigenschaften() const { return Working().GetEigenschaften(); }
  Z_GlasProduktEigenschaften& GetEigenschaftenForChange() { return Working().GetEigenschaftenForChange(); }
  Z_GlasTechnischeWerte const& GetTechnischeWerte() const { return Working().GetTechnischeWerte(); }
  Z_GlasTechnischeWerte& GetTechnischeWerteForChange() { return Working().GetTechnischeWerteForChange(); }
  Z_GlasProduktScheibe const& GetGlasProduktScheibe1() const { return Working().GetGlasProduktScheibe1(); }
  Z_GlasProduktScheibe& GetGlasProduktScheibe1ForChange() { return Working().GetGlasProduktScheibe1ForChange(); }
  Z_GlasProduktScheibe const& GetGlasProduktScheibe2() const { return Working().GetGlasProduktScheibe2(); }
  Z_GlasProduktScheibe& GetGlasProduktScheibe2ForChange() { return Working().GetGlasProduktScheibe2ForChange(); }
  Z_GlasProduktScheibe const& GetGlasProduktScheibe3() const { return Working().GetGlasProduktScheibe3(); }
  Z_GlasProduktScheibe& GetGlasProduktScheibe3ForChange() { return Working().GetGlasProduktScheibe3ForChange(); }
  Z_GlasProduktScheibe const& GetGlasProduktScheibe4() const { return Working().GetGlasProduktScheibe4(); }
  Z_GlasProduktScheibe& GetGlasProduktScheibe4ForChange() { return Working().GetGlasProduktScheibe4ForChange(); }
  Z_GlasProduktSZR const& GetGlasProduktSZR1() const { return Working().GetGlasProduktSZR1(); }
  Z_GlasProduktSZR& GetGlasProduktSZR1ForChange() { return Working().GetGlasProduktSZR1ForChange(); }
  Z_GlasProduktSZR const& GetGlasProduktSZR2() const { return Working().GetGlasProduktSZR2(); }
  Z_GlasProduktSZR& GetGlasProduktSZR2ForChange() { return Working().GetGlasProduktSZR2ForChange(); }
  Z_GlasProduktSZR const& GetGlasProduktSZR3() const { return Working().GetGlasProduktSZR3(); }
  Z_GlasProduktSZR& GetGlasProduktSZR3ForChange() { return Working().GetGlasProduktSZR3ForChange(); }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  using Product = vitrea::Owned<Z_GlasProdukt>;

  /// The working product, or an emptied stand-in.
  Z_GlasProdukt& Working() const;
  template <class Form>
  static void ProductRecord(Form& form, Product const& product);
  static void ProductRecord(vitrea::RecordReader& form, Product& product);

  Z_ID m_ZidAbstandshalterFarbe;
  Z_ID m_ZidDichtungsAusfuehrung;
  Z_LStringW m_KeyAbstandshalter;
  Z_LStringW m_KeyAbstandshalterFarbe;
  Z_LStringW m_KeySekundaerDichtung;
  Z_LStringW m_KeyDichtungsAusfuehrung;
  Z_LStringW m_KeyGlasStufenVerbund;
  Z_LStringW m_KeyRandeinfaerbung;
  Z_LStringW m_KeyKantenbearbeitung;
  bool m_DruckausgleichsVentil = false;
  double m_PSIWert = 0.0;
  Product m_ArbeitsProdukt;
  Product m_UrsprungsProdukt;
  mutable vitrea::Owned<Z_GlasProduktVorlage> m_StandIn;
};

class VITREA_API Z_GlasServiceProduktListe : public vitrea::CatalogueList<Z_GlasServiceProdukt> {
  VITREA_CLASS(Z_GlasServiceProduktListe);

 public:
  Z_GlasServiceProduktListe();
};
