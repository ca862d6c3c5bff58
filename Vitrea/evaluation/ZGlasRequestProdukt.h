// A product request: one configured glass product on its way to the host's evaluation and back, with the requested
// size, the chosen components and what was changed. It embeds its layers and value parts, and owns a service product
// that holds copies of the working product and of the product that it started from.
#pragma once

#include "Vitrea/components/ZGlasPSIWert.h"
#include "Vitrea/products/ZGlasMultiRandverbund.h"
#include "Vitrea/products/ZGlasServiceProdukt.h"

class VITREA_API Z_GlasRequestProdukt : public IGlasDataObject,
                                        public vitrea::ProductLayers,
                                        public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasRequestProdukt);

 public:
  /// Its service product holds no products until a reader brings them.
  Z_GlasRequestProdukt() : Z_GlasRequestProdukt(nullptr, nullptr) {}
  /// Both products stay the caller's. Without `arbeit` the working product is a copy of `ursprung` too.
  Z_GlasRequestProdukt(Z_GlasProdukt const* ursprung, Z_GlasProdukt const* arbeit);
  Z_GlasRequestProdukt(Z_GlasRequestProdukt const&) = default;
  Z_GlasRequestProdukt& operator=(Z_GlasRequestProdukt const&) = default;

  static Z_LStringW GetClassNameDef() { return u"GLAS_REQUESTPRODUKT"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the seven component keys, and whatever each part's own SetEmpty keeps.
  virtual void SetEmpty();
  /// The value parts are copied by their CopyData and the service product by its CreateCopy. The caller owns the copy.
  Z_GlasRequestProdukt* CreateCopy() const;

  /// Width and height in millimetres and the area in square metres. Each of the three setters derives the area anew;
  /// the readers take it as it comes.
  double GetBreite() const { return m_Breite; }
  void SetBreite(double value);
  double GetHoehe() const { return m_Hoehe; }
  void SetHoehe(double value);
  double GetFlaeche() const { return m_Flaeche; }
  void SetFlaeche();
  /// The exact area and weight, which the host works out.
  double GetFlaecheExakt() const { return m_FlaecheExakt; }
  void SetFlaecheExakt(double value) { m_FlaecheExakt = value; }
  double GetGewichtExakt() const { return m_GewichtExakt; }
  void SetGewichtExakt(double value) { m_GewichtExakt = value; }
  /// The model shape.
  int GetModellForm() const { return m_ModellForm; }
  void SetModellForm(int value) { m_ModellForm = value; }
  AT_MaterialArtDef GetMaterialart() const { return m_Materialart; }
  void SetMaterialart(AT_MaterialArtDef const& value) { m_Materialart = value; }
  /// Whether width and height are turned.
  bool GetMasseGedreht() const { return m_MasseGedreht; }
  void SetMasseGedreht(bool value) { m_MasseGedreht = value; }

  /// Who granted a special permission, and when. There is one when both are given.
  Z_LStringW GetPermittedBy() const { return m_PermittedBy; }
  void SetPermittedBy(Z_LStringW const& text) { m_PermittedBy = text; }
  Z_LStringW GetPermittedAt() const { return m_PermittedAt; }
  void SetPermittedAt(Z_LStringW const& text) { m_PermittedAt = text; }
  bool HasSondererlaubnis() const { return !m_PermittedBy.IsEmpty() && !m_PermittedAt.IsEmpty(); }

  /// The call mode. "2" and "3" are calls from the construction.
  Z_LStringW GetAufrufModus() const { return m_AufrufModus; }
  void SetAufrufModus(Z_LStringW const& text) { m_AufrufModus = text; }
  bool IstAufrufAusKonstruktion() const { return m_AufrufModus == u"2"_text || m_AufrufModus == u"3"_text; }
  /// Whether the call comes from the evaluation.
  bool IstAufrufAusAuswertung() const { return m_AufrufAusAuswertung; }
  void SetAufrufAusAuswertung(bool value) { m_AufrufAusAuswertung = value; }
  bool IstSingle2DConfiguration() const { return m_Single2DConfiguration; }
  void SetSingle2DConfiguration(bool value) { m_Single2DConfiguration = value; }
  /// The two print-text languages, and whether the print text for order entry is to be built.
  Z_LStringW GetDrucktextSprache1() const { return m_DrucktextSprache1; }
  void SetDrucktextSprache1(Z_LStringW const& text) { m_DrucktextSprache1 = text; }
  Z_LStringW GetDrucktextSprache2() const { return m_DrucktextSprache2; }
  void SetDrucktextSprache2(Z_LStringW const& text) { m_DrucktextSprache2 = text; }
  bool BuildErfassungsDrucktext() const { return m_BuildErfassungsDrucktext; }
  void SetBuildErfassungsDrucktext(bool value) { m_BuildErfassungsDrucktext = value; }

  /// Whether the edge seal, the build-up, the technical values and the stepped glass were changed.
  bool IstRandverbundChanged() const { return m_RandverbundChanged; }
  void SetRandverbundChanged(bool value) { m_RandverbundChanged = value; }
  bool IstScheibenaufbauChanged() const { return m_ScheibenaufbauChanged; }
  void SetScheibenaufbauChanged(bool value) { m_ScheibenaufbauChanged = value; }
  bool IstTechnischeWerteChanged() const { return m_TechnischeWerteChanged; }
  void SetTechnischeWerteChanged(bool value) { m_TechnischeWerteChanged = value; }
  bool IstStufenglasChanged() const { return m_StufenglasChanged; }
  void SetStufenglasChanged(bool value) { m_StufenglasChanged = value; }

  /// Whether there is a follow-up product, and whether there are several.
  bool HasFolgeProdukt() const { return m_FolgeProdukt; }
  void SetFolgeProdukt(bool value) { m_FolgeProdukt = value; }
  bool IstMultiFolgeprodukt() const { return m_MultiFolgeprodukt; }
  void SetMultiFolgeprodukt(bool value) { m_MultiFolgeprodukt = value; }
  /// What was changed in the follow-up product, as twelve bits. The setter adds bits and clears none of the twelve.
  int GetFolgeProduktChangedState() const { return m_FolgeProduktChangedState & kChangedBits; }
  void SetFolgeProduktChangedState(int bits) {
    m_FolgeProduktChangedState = (m_FolgeProduktChangedState | bits) & kChangedBits;
  }
  bool GetFolgeProduktChangedState_Abstandshalter() const { return HasChanged(0); }
  bool GetFolgeProduktChangedState_Sekundaerdichtung() const { return HasChanged(1); }
  bool GetFolgeProduktChangedState_Glas1() const { return HasChanged(2); }
  bool GetFolgeProduktChangedState_Glas2() const { return HasChanged(3); }
  bool GetFolgeProduktChangedState_Glas3() const { return HasChanged(4); }
  bool GetFolgeProduktChangedState_Glas4() const { return HasChanged(5); }
  bool GetFolgeProduktChangedState_Gasfuellung() const { return HasChanged(6); }
  bool GetFolgeProduktChangedState_AbstandshalterFarbe() const { return HasChanged(7); }
  bool GetFolgeProduktChangedState_GlasStufenVerbund() const { return HasChanged(8); }
  bool GetFolgeProduktChangedState_Kantenbearbeitung() const { return HasChanged(9); }
  bool GetFolgeProduktChangedState_Randeinfaerbung() const { return HasChanged(10); }
  bool GetFolgeProduktChangedState_Rueckenabdeckung() const { return HasChanged(11); }

  /// The edge seal: key and key text of spacer, spacer colour, secondary seal and seal design, and the
  /// pressure-equalisation valve.
  Z_ID GetZidAbstandshalter() const { return m_ZidAbstandshalter; }
  void SetZidAbstandshalter(Z_ID const& zid) { m_ZidAbstandshalter = zid; }
  Z_LStringW GetKeyAbstandshalter() const { return m_KeyAbstandshalter; }
  void SetKeyAbstandshalter(Z_LStringW const& text) { m_KeyAbstandshalter = text; }
  Z_ID GetZidAbstandshalterFarbe() const { return m_ZidAbstandshalterFarbe; }
  void SetZidAbstandshalterFarbe(Z_ID const& zid) { m_ZidAbstandshalterFarbe = zid; }
  Z_LStringW GetKeyAbstandshalterFarbe() const { return m_KeyAbstandshalterFarbe; }
  void SetKeyAbstandshalterFarbe(Z_LStringW const& text) { m_KeyAbstandshalterFarbe = text; }
  Z_ID GetZidSekundaerDichtung() const { return m_ZidSekundaerDichtung; }
  void SetZidSekundaerDichtung(Z_ID const& zid) { m_ZidSekundaerDichtung = zid; }
  Z_LStringW GetKeySekundaerDichtung() const { return m_KeySekundaerDichtung; }
  void SetKeySekundaerDichtung(Z_LStringW const& text) { m_KeySekundaerDichtung = text; }
  Z_ID GetZidDichtungsAusfuehrung() const { return m_ZidDichtungsAusfuehrung; }
  void SetZidDichtungsAusfuehrung(Z_ID const& zid) { m_ZidDichtungsAusfuehrung = zid; }
  Z_LStringW GetKeyDichtungsAusfuehrung() const { return m_KeyDichtungsAusfuehrung; }
  void SetKeyDichtungsAusfuehrung(Z_LStringW const& text) { m_KeyDichtungsAusfuehrung = text; }
  bool HasDruckausgleichsVentil() const { return m_DruckausgleichsVentil; }
  void SetDruckausgleichsVentil(bool value) { m_DruckausgleichsVentil = value; }

  /// Stepped glass: the step form, and key and key text of stepped laminate, edge colouring and edge processing.
  bool IstStufenglas() const { return m_Stufenglas; }
  void SetStufenglas(bool value) { m_Stufenglas = value; }
  int GetStufenForm() const { return m_StufenForm; }
  void SetStufenForm(int value) { m_StufenForm = value; }
  Z_ID GetZidGlasStufenVerbund() const { return m_ZidGlasStufenVerbund; }
  void SetZidGlasStufenVerbund(Z_ID const& zid) { m_ZidGlasStufenVerbund = zid; }
  Z_LStringW GetKeyGlasStufenVerbund() const { return m_KeyGlasStufenVerbund; }
  void SetKeyGlasStufenVerbund(Z_LStringW const& text) { m_KeyGlasStufenVerbund = text; }
  Z_ID GetZidRandeinfaerbung() const { return m_ZidRandeinfaerbung; }
  void SetZidRandeinfaerbung(Z_ID const& zid) { m_ZidRandeinfaerbung = zid; }
  Z_LStringW GetKeyRandeinfaerbung() const { return m_KeyRandeinfaerbung; }
  void SetKeyRandeinfaerbung(Z_LStringW const& text) { m_KeyRandeinfaerbung = text; }
  Z_ID GetZidKantenbearbeitung() const { return m_ZidKantenbearbeitung; }
  void SetZidKantenbearbeitung(Z_ID const& zid) { m_ZidKantenbearbeitung = zid; }
  Z_LStringW GetKeyKantenbearbeitung() const { return m_KeyKantenbearbeitung; }
  void SetKeyKantenbearbeitung(Z_LStringW const& text) { m_KeyKantenbearbeitung = text; }

  Z_GlasTechnischeWerte const& GetTechnischeWerte() const { return m_TechnischeWerte; }
  Z_GlasTechnischeWerte& GetTechnischeWerteForChange() { return m_TechnischeWerte; }
  Z_GlasProduktEigenschaften const& GetEigenschaften() const { return m_Eigenschaften; }
  Z_GlasProduktEigenschaften& GetEigenschaftenForChange() { return m_Eigenschaften; }
  /// The edge-seal summary, and whether the host has filled it.
  Z_GlasMultiRandverbund const& GetMultiRandverbund() const { return m_MultiRandverbund; }
  Z_GlasMultiRandverbund& GetMultiRandverbundForChange() { return m_MultiRandverbund; }
  bool IstMultiRandverbundIncluded() const { return m_MultiRandverbundIncluded; }
  void SetMultiRandverbundIncluded(bool value) { m_MultiRandverbundIncluded = value; }
  /// Never null.
  Z_GlasServiceProdukt const* GetServiceProdukt() const { return m_ServiceProdukt.Get(); }
  Z_GlasServiceProdukt* GetServiceProduktForChange() { return m_ServiceProdukt.Get(); }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  /// Refuses a null item without a message.
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  /// The readers keep further bits and the writers pass them on, but no getter shows them.
  enum : int { kChangedBits = 0xFFF };
  bool HasChanged(int bit) const { return (m_FolgeProduktChangedState & (1 << bit)) != 0; }

  double m_Breite = 0.0;
  double m_Hoehe = 0.0;
  double m_Flaeche = 0.0;
  double m_FlaecheExakt = 0.0;
  double m_GewichtExakt = 0.0;
  int m_ModellForm = 0;
  AT_MaterialArtDef m_Materialart = vitrea::kNewMaterialArt;
  bool m_MasseGedreht = false;
  Z_LStringW m_PermittedBy;
  Z_LStringW m_PermittedAt;
  bool m_FolgeProdukt = false;
  Z_LStringW m_AufrufModus;
  Z_LStringW m_DrucktextSprache1;
  Z_LStringW m_DrucktextSprache2;
  bool m_BuildErfassungsDrucktext = false;
  bool m_AufrufAusAuswertung = false;
  bool m_Single2DConfiguration = false;
  bool m_RandverbundChanged = false;
  bool m_ScheibenaufbauChanged = false;
  bool m_TechnischeWerteChanged = false;
  bool m_MultiRandverbundIncluded = false;
  bool m_MultiFolgeprodukt = false;
  bool m_Stufenglas = false;
  bool m_StufenglasChanged = false;
  int m_FolgeProduktChangedState = 0;
  Z_ID m_ZidAbstandshalter;
  Z_ID m_ZidAbstandshalterFarbe;
  Z_ID m_ZidSekundaerDichtung;
  Z_ID m_ZidDichtungsAusfuehrung;
  Z_LStringW m_KeyAbstandshalter;
  Z_LStringW m_KeyAbstandshalterFarbe;
  Z_LStringW m_KeySekundaerDichtung;
  Z_LStringW m_KeyDichtungsAusfuehrung;
  bool m_DruckausgleichsVentil = false;
  int m_StufenForm = 0;
  Z_ID m_ZidGlasStufenVerbund;
  Z_ID m_ZidRandeinfaerbung;
  Z_ID m_ZidKantenbearbeitung;
  Z_LStringW m_KeyGlasStufenVerbund;
  Z_LStringW m_KeyRandeinfaerbung;
  Z_LStringW m_KeyKantenbearbeitung;
  Z_GlasTechnischeWerte m_TechnischeWerte;
  Z_GlasProduktEigenschaften m_Eigenschaften;
  Z_GlasMultiRandverbund m_MultiRandverbund;
  vitrea::Owned<Z_GlasServiceProdukt> m_ServiceProdukt;
};
