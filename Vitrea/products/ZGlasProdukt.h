// The configured glass product: up to four panes with the cavities between them, and all that a catalogue says about
// it. Its kinds are the template, the variant of a template, and the sandwich product.
//
// A product owns its surcharge and embeds its other parts; other catalogue entries it knows by key only. The list owns
// products of all kinds and can be filled page by page.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"
#include "Vitrea/prices/ZGlasZuschlag.h"
#include "Vitrea/products/ZGlasEigenschaften.h"
#include "Vitrea/products/ZGlasMassGrenzen.h"
#include "Vitrea/products/ZGlasProduktAenderbarFlags.h"
#include "Vitrea/products/ZGlasProduktElement.h"
#include "Vitrea/products/ZGlasTechnischeWerte.h"
#include "runtime/ZArray.h"

// The host gives the values of these three their meanings.
/// How the edge seal may be exchanged: 0 to 2.
enum AT_RandverbundAustauschDef : std::int32_t {};
/// How a sandwich product is evaluated: 1 or 2.
enum AT_SandwichAuswertungsArtDef : std::int32_t {};
/// The position text of a sandwich product: 0 or 10.
enum AT_SandwichPostextArtDef : std::int32_t {};

namespace vitrea {

constexpr AT_RandverbundAustauschDef ToRandverbundAustausch(std::int32_t number) {
  return InRangeOr<AT_RandverbundAustauschDef>(number, 0, 2, 0);
}
template <>
inline constexpr auto kNormaliser<AT_RandverbundAustauschDef> = ToRandverbundAustausch;

/// What any number but 1 and 2 becomes when it is read.
inline constexpr AT_SandwichAuswertungsArtDef kUnknownSandwichAuswertungsArt{1};
/// What a new sandwich product starts with.
inline constexpr AT_SandwichAuswertungsArtDef kNewSandwichAuswertungsArt{2};

constexpr AT_SandwichAuswertungsArtDef ToSandwichAuswertungsArt(std::int32_t number) {
  return InRangeOr<AT_SandwichAuswertungsArtDef>(number, 1, 2, kUnknownSandwichAuswertungsArt);
}
template <>
inline constexpr auto kNormaliser<AT_SandwichAuswertungsArtDef> = ToSandwichAuswertungsArt;

/// What any number but 0 and 10 becomes when it is read.
inline constexpr AT_SandwichPostextArtDef kUnknownSandwichPostextArt{0};
/// What a new sandwich product starts with, and what a record written before the mode existed gives.
inline constexpr AT_SandwichPostextArtDef kNewSandwichPostextArt{10};

constexpr AT_SandwichPostextArtDef ToSandwichPostextArt(std::int32_t number) {
  return OneOfOr<AT_SandwichPostextArtDef>(number, {0, 10}, kUnknownSandwichPostextArt);
}
template <>
inline constexpr auto kNormaliser<AT_SandwichPostextArtDef> = ToSandwichPostextArt;

}  // namespace vitrea

class VITREA_API Z_GlasProdukt : public IGlasDataObject,
                                 public vitrea::SurchargeOwner,
                                 public vitrea::ProductLayers,
                                 public vitrea::KeyAndTextLength,
                                 public vitrea::EntryOrders<Z_GlasProdukt> {
  VITREA_CLASS(Z_GlasProdukt);

 public:
  /// Without `init` the product has no surcharge until Init is called.
  explicit Z_GlasProdukt(bool init);
  explicit Z_GlasProdukt(Z_ID zid) : Z_GlasProdukt(zid, Z_ID(), Z_ID()) {}
  Z_GlasProdukt(Z_ID zid, Z_ID supplier, Z_ID group);

  /// Exactly one of the three is true; a sandwich product does not count as a template.
  virtual bool IstProduktVorlage() const = 0;
  virtual bool IstProduktVariante() const = 0;
  virtual bool IstSandwichProdukt() const = 0;

  virtual Z_ID GetZid() const { return m_Zid; }
  virtual Z_ID GetIDLieferant() const { return m_IDLieferant; }
  virtual Z_LStringW GetKurzBez() const { return m_KurzBez; }
  virtual Z_LStringW GetLangBez() const { return m_LangBez; }
  virtual Z_LStringW GetBezeichnungT() const { return m_BezeichnungT; }
  virtual bool IstAktiv() const { return m_Aktiv; }
  virtual AT_RandverbundAustauschDef GetRandverbundAustausch() const { return m_RandverbundAustausch; }
  virtual AT_ProduktAufbauArtDef GetProduktAufbauArt() const { return m_ProduktAufbauArt; }
  virtual Z_ID GetZidProduktgruppe() const { return m_ZidProduktgruppe; }
  /// The print-text layout.
  virtual Z_ID GetZidDruckTextAufbau() const { return m_ZidDruckTextAufbau; }
  /// The product rules that apply.
  virtual Z_Zid_Array GetZidProduktRegeln() const { return m_ZidProduktRegeln; }
  /// Spacer, secondary seal, stepped laminate, edge colouring, edge processing and discount group.
  virtual Z_ID GetZidAbstandshalter() const { return m_ZidAbstandshalter; }
  virtual Z_ID GetZidSekundaerDichtung() const { return m_ZidSekundaerDichtung; }
  virtual Z_ID GetZidGlasStufenVerbund() const { return m_ZidGlasStufenVerbund; }
  virtual Z_ID GetZidRandeinfaerbung() const { return m_ZidRandeinfaerbung; }
  virtual Z_ID GetZidKantenbearbeitung() const { return m_ZidKantenbearbeitung; }
  virtual Z_ID GetZidRabattgruppe() const { return m_ZidRabattgruppe; }
  /// The owned surcharge itself.
  virtual Z_GlasZuschlag* GetProduktZuschlag() const { return GetGlasZuschlag(); }
  virtual Z_LStringW GetBestellcode() const { return m_Bestellcode; }
  virtual int GetLieferZeit() const { return m_LieferZeit; }
  /// The successor product.
  virtual Z_ID GetZidFolgeProdukt() const { return m_ZidFolgeProdukt; }
  /// Price on request.
  virtual bool IstPreisAufAnfrage() const { return m_PreisAufAnfrage; }
  /// The test document.
  virtual Z_LStringW GetPruefDokument() const { return m_PruefDokument; }
  /// Editing is locked.
  virtual bool IstBearbeitungGesperrt() const { return m_BearbeitungGesperrt; }
  /// The mode flags for glass, glazing bead, glazing seal and filling.
  virtual bool IstBModusGlas() const { return m_BModusGlas; }
  virtual bool IstBModusGlasLeiste() const { return m_BModusGlasLeiste; }
  virtual bool IstBModusGlasDichtung() const { return m_BModusGlasDichtung; }
  virtual bool IstBModusFuellung() const { return m_BModusFuellung; }
  /// The total thickness and the build-up text ("4-16-4"): derived anew and kept, or as they were last kept.
  virtual double GetRefreshedGesamtDicke();
  virtual Z_LStringW GetRefreshedProduktAufbau();
  virtual double GetCachedGesamtDicke() const { return m_GesamtDicke; }
  virtual Z_LStringW GetCachedProduktAufbau() const { return m_ProduktAufbau; }
  virtual Z_LStringW GetSortierKennung() const { return m_SortierKennung; }
  /// The price-determination group, which is not the surcharge's price group.
  virtual Z_ID GetIdPreisfindungsgruppe() const { return m_IdPreisfindungsgruppe; }
  virtual bool IstFolgeglasInaktiv() const { return m_FolgeglasInaktiv; }

  virtual void SetZid(Z_ID const& zid) { m_Zid = zid; }
  virtual void SetIDLieferant(Z_ID const& zid) { m_IDLieferant = zid; }
  virtual void SetKurzBez(Z_LStringW const& text) { m_KurzBez = text; }
  virtual void SetLangBez(Z_LStringW const& text) { m_LangBez = text; }
  virtual void SetBezeichnungT(Z_LStringW const& text) { m_BezeichnungT = text; }
  virtual void SetAktiv(bool value) { m_Aktiv = value; }
  virtual void SetRandverbundAustausch(AT_RandverbundAustauschDef const& value) { m_RandverbundAustausch = value; }
  virtual void SetProduktAufbauArt(AT_ProduktAufbauArtDef const& value) { m_ProduktAufbauArt = value; }
  virtual void SetZidProduktgruppe(Z_ID const& zid) { m_ZidProduktgruppe = zid; }
  virtual void SetZidDruckTextAufbau(Z_ID const& zid) { m_ZidDruckTextAufbau = zid; }
  virtual Z_Zid_Array SetZidProduktRegeln(Z_Zid_Array const& rules) { return m_ZidProduktRegeln = rules; }
  virtual void SetZidAbstandshalter(Z_ID const& zid) { m_ZidAbstandshalter = zid; }
  virtual void SetZidSekundaerDichtung(Z_ID const& zid) { m_ZidSekundaerDichtung = zid; }
  virtual void SetZidGlasStufenVerbund(Z_ID const& zid) { m_ZidGlasStufenVerbund = zid; }
  virtual void SetZidRandeinfaerbung(Z_ID const& zid) { m_ZidRandeinfaerbung = zid; }
  virtual void SetZidKantenbearbeitung(Z_ID const& zid) { m_ZidKantenbearbeitung = zid; }
  virtual void SetZidRabattgruppe(Z_ID const& zid) { m_ZidRabattgruppe = zid; }
  /// Replaces the owned surcharge by a copy of this one.
  virtual void SetProduktZuschlag(Z_GlasZuschlag const* surcharge) { SetGlasZuschlag(surcharge); }
  virtual void SetBestellcode(Z_LStringW const& text) { m_Bestellcode = text; }
  virtual void SetLieferZeit(int value) { m_LieferZeit = value; }
  virtual void SetZidFolgeProdukt(Z_ID const& zid) { m_ZidFolgeProdukt = zid; }
  virtual void SetPreisAufAnfrage(bool value) { m_PreisAufAnfrage = value; }
  virtual void SetPruefDokument(Z_LStringW const& text) { m_PruefDokument = text; }
  virtual void SetBearbeitungGesperrt(bool value) { m_BearbeitungGesperrt = value; }
  virtual void SetBModusGlas(bool value) { m_BModusGlas = value; }
  virtual void SetBModusGlasLeiste(bool value) { m_BModusGlasLeiste = value; }
  virtual void SetBModusGlasDichtung(bool value) { m_BModusGlasDichtung = value; }
  virtual void SetBModusFuellung(bool value) { m_BModusFuellung = value; }
  virtual void SetGesamtDicke(double value) { m_GesamtDicke = value; }
  virtual void SetProduktAufbau(Z_LStringW const& text) { m_ProduktAufbau = text; }
  virtual void SetSortierKennung(Z_LStringW const& text) { m_SortierKennung = text; }
  virtual void SetIdPreisfindungsgruppe(Z_ID const& zid) { m_IdPreisfindungsgruppe = zid; }
  virtual void SetFolgeglasInaktiv(bool value) { m_FolgeglasInaktiv = value; }

  /// Each derives its value from the layers that the build-up kind uses. No setter or reader calls them.
  virtual void RefreshGesamtDicke();
  virtual void RefreshProduktAufbau();

  Z_GlasIsoCodeTextMap const& GetLangTexte() const { return m_LangTexte; }
  Z_GlasIsoCodeTextMap& GetLangTexteForChange() { return m_LangTexte; }
  void SetLangTexte(Z_GlasIsoCodeTextMap const& texts) { m_LangTexte = texts; }
  Z_GlasProduktEigenschaften const& GetEigenschaften() const { return m_Eigenschaften; }
  Z_GlasProduktEigenschaften& GetEigenschaftenForChange() { return m_Eigenschaften; }
  Z_GlasTechnischeWerte const& GetTechnischeWerte() const { return m_TechnischeWerte; }
  Z_GlasTechnischeWerte& GetTechnischeWerteForChange() { return m_TechnischeWerte; }
  Z_GlasMassGrenzen const& GetMassGrenzen() const { return m_MassGrenzen; }
  Z_GlasMassGrenzen& GetMassGrenzenForChange() { return m_MassGrenzen; }
  Z_GlasProduktAenderbarFlags const& GetAenderbarFlags() const { return m_AenderbarFlags; }
  Z_GlasProduktAenderbarFlags& GetAenderbarFlagsForChange() { return m_AenderbarFlags; }

  /// A new surcharge, one pane, and SetEmpty.
  void Init();
  /// Keeps the build-up kind and every single key.
  virtual void SetEmpty();

  /// A product of the same kind, filled by CopyDataTo; the caller owns it. It does not have this product's key.
  virtual Z_GlasProdukt* CreateCopy() const = 0;
  /// CopyBaseDataTo, and then those of the kind's own fields that the target has. False for null.
  virtual bool CopyDataTo(Z_GlasProdukt* target) const = 0;
  /// Copies what all kinds share, but not the key. The language texts are merged into the target's. Between a variant
  /// and another kind the successor is dropped. False for null.
  bool CopyBaseDataTo(Z_GlasProdukt* target) const;

  static AT_Ordnung CompareByProduktAufbau(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByProduktAufbauArt(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByGesamtDicke(IGlasDataObject* a, IGlasDataObject* b);
  /// Variants before templates before sandwich products.
  static AT_Ordnung CompareByProduktArt(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the item's "archiv" blob, for a host that holds it by itself.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 protected:
  Z_GlasProdukt(Z_GlasProdukt const&) = default;
  Z_GlasProdukt& operator=(Z_GlasProdukt const&) = default;

  /// The tag that the forms carry. It starts as the kind's type tag and then follows what was read.
  Z_LStringW m_Tag;

 private:
  // It tells the kinds of its stored products by this tag, so it has to put a wrong one right.
  friend class Z_GlasServiceProdukt;

  template <class Self>
  static auto Blob(Self& self);
  void MakeParts();

  Z_ID m_Zid;
  Z_ID m_IDLieferant;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_LStringW m_BezeichnungT;
  bool m_Aktiv = false;
  AT_RandverbundAustauschDef m_RandverbundAustausch{0};
  AT_ProduktAufbauArtDef m_ProduktAufbauArt = PAA_Einfach;
  Z_ID m_ZidProduktgruppe;
  Z_ID m_ZidDruckTextAufbau;
  Z_Zid_Array m_ZidProduktRegeln;
  Z_ID m_ZidAbstandshalter;
  Z_ID m_ZidSekundaerDichtung;
  Z_ID m_ZidGlasStufenVerbund;
  Z_ID m_ZidRandeinfaerbung;
  Z_ID m_ZidKantenbearbeitung;
  Z_ID m_ZidRabattgruppe;
  Z_LStringW m_Bestellcode;
  int m_LieferZeit = 0;
  Z_ID m_ZidFolgeProdukt;
  bool m_PreisAufAnfrage = false;
  Z_LStringW m_PruefDokument;
  bool m_BearbeitungGesperrt = false;
  bool m_BModusGlas = false;
  bool m_BModusGlasLeiste = false;
  bool m_BModusGlasDichtung = false;
  bool m_BModusFuellung = false;
  double m_GesamtDicke = 0.0;
  Z_LStringW m_ProduktAufbau;
  Z_LStringW m_SortierKennung;
  Z_ID m_IdPreisfindungsgruppe;
  bool m_FolgeglasInaktiv = false;
  Z_GlasIsoCodeTextMap m_LangTexte;
  Z_GlasProduktEigenschaften m_Eigenschaften;
  Z_GlasTechnischeWerte m_TechnischeWerte;
  Z_GlasMassGrenzen m_MassGrenzen;
  Z_GlasProduktAenderbarFlags m_AenderbarFlags;
};

/// A product template.
class VITREA_API Z_GlasProduktVorlage : public Z_GlasProdukt {
  VITREA_CLASS(Z_GlasProduktVorlage);

 public:
  Z_GlasProduktVorlage() : Z_GlasProduktVorlage(Z_ID()) {}
  explicit Z_GlasProduktVorlage(Z_ID zid) : Z_GlasProduktVorlage(zid, Z_ID(), Z_ID()) {}
  Z_GlasProduktVorlage(Z_ID zid, Z_ID supplier, Z_ID group);

  static Z_LStringW GetClassNameDef() { return u"PRODUKTVORLAGE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstProduktVorlage() const override { return true; }
  bool IstProduktVariante() const override { return false; }
  bool IstSandwichProdukt() const override { return false; }

  /// The keys of its two base-price schemes.
  virtual Z_ID GetZidGrundPreisErmittlung() const { return m_ZidGrundPreisErmittlung; }
  virtual Z_ID GetZidGrundPreisErmittlung_AM() const { return m_ZidGrundPreisErmittlung_AM; }
  void SetZidGrundPreisErmittlung(Z_ID const& zid) { m_ZidGrundPreisErmittlung = zid; }
  void SetZidGrundPreisErmittlung_AM(Z_ID const& zid) { m_ZidGrundPreisErmittlung_AM = zid; }

  /// The copy has the empty key.
  Z_GlasProdukt* CreateCopy() const override;
  bool CopyDataTo(Z_GlasProdukt* target) const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_ID m_ZidGrundPreisErmittlung;
  Z_ID m_ZidGrundPreisErmittlung_AM;
};

/// A product derived from a template.
class VITREA_API Z_GlasProduktVariante : public Z_GlasProdukt {
  VITREA_CLASS(Z_GlasProduktVariante);

 public:
  Z_GlasProduktVariante() : Z_GlasProduktVariante(Z_ID()) {}
  explicit Z_GlasProduktVariante(Z_ID zid) : Z_GlasProduktVariante(zid, Z_ID(), Z_ID()) {}
  Z_GlasProduktVariante(Z_ID zid, Z_ID supplier, Z_ID group);

  static Z_LStringW GetClassNameDef() { return u"PRODUKTVARIANTE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstProduktVorlage() const override { return false; }
  bool IstProduktVariante() const override { return true; }
  bool IstSandwichProdukt() const override { return false; }

  Z_ID GetZidProduktVorlage() const { return m_ZidProduktVorlage; }
  void SetZidProduktVorlage(Z_ID const& zid) { m_ZidProduktVorlage = zid; }

  /// The copy has a fresh key.
  Z_GlasProdukt* CreateCopy() const override;
  bool CopyDataTo(Z_GlasProdukt* target) const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_ID m_ZidProduktVorlage;
};

/// A template for a sandwich panel.
class VITREA_API Z_SandwichProdukt : public Z_GlasProduktVorlage {
  VITREA_CLASS(Z_SandwichProdukt);

 public:
  /// It has the key 1.
  Z_SandwichProdukt() : Z_SandwichProdukt(Z_ID(1)) {}
  explicit Z_SandwichProdukt(Z_ID zid) : Z_SandwichProdukt(zid, Z_ID(), Z_ID()) {}
  Z_SandwichProdukt(Z_ID zid, Z_ID supplier, Z_ID group);

  static Z_LStringW GetClassNameDef() { return u"SANDWICHPRODUKT"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstProduktVorlage() const override { return false; }
  bool IstProduktVariante() const override { return false; }
  bool IstSandwichProdukt() const override { return true; }

  AT_SandwichAuswertungsArtDef GetSandwichAuswertungsArt() const { return m_SandwichAuswertungsArt; }
  void SetSandwichAuswertungsArt(AT_SandwichAuswertungsArtDef const& value) { m_SandwichAuswertungsArt = value; }
  AT_SandwichPostextArtDef GetSandwichPostextArt() const { return m_SandwichPostextArt; }
  void SetSandwichPostextArt(AT_SandwichPostextArtDef const& value) { m_SandwichPostextArt = value; }

  void SetEmpty() override;
  /// The copy has the key 1.
  Z_GlasProdukt* CreateCopy() const override;
  bool CopyDataTo(Z_GlasProdukt* target) const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  AT_SandwichAuswertungsArtDef m_SandwichAuswertungsArt = vitrea::kNewSandwichAuswertungsArt;
  AT_SandwichPostextArtDef m_SandwichPostextArt = vitrea::kNewSandwichPostextArt;
};

namespace vitrea {
using ProductKinds = Kinds<Z_GlasProdukt, Z_GlasProduktVorlage, Z_GlasProduktVariante, Z_SandwichProdukt>;
}

class VITREA_API Z_GlasProduktListe : public vitrea::PagedList<Z_GlasProdukt> {
  VITREA_CLASS(Z_GlasProduktListe);

 public:
  Z_GlasProduktListe();

  /// A new product of the kind with that type tag and a fresh key, which the caller owns; or null.
  static Z_GlasProdukt* CreateItemByClassName(Z_LStringW const& tag);

  Z_GlasProdukt* GetElementByZid(Z_ID const& zid) const;
  /// By short name; case counts.
  Z_GlasProdukt* GetElementByKey(Z_LStringW const& name) const;
  /// The short name compares without regard to case.
  Z_GlasProdukt* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
};
