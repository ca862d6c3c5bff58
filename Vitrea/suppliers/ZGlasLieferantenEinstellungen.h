// The settings that the host's price evaluation applies to one supplier's glass, and the list that owns those of all
// suppliers. The settings own four surcharge tables and a tree of product groups. The library computes nothing from
// them, and the values of the enumerations have the meanings that the host gives them.
#pragma once

#include "Vitrea/prices/ZGlasFlaechenVerhaeltnisZuschlag.h"
#include "Vitrea/prices/ZGlasModellZuschlag.h"
#include "Vitrea/prices/ZGlasSprFlaechenZuschlag.h"
#include "Vitrea/products/ZGlasProduktgruppe.h"

/// The kind of the component surcharge or of the sandwich surcharge: 0 to 2.
enum AT_GlasKomponentenZuschlagDef : std::int32_t {};
/// How muntins are evaluated: 1 to 4.
enum AT_SprossenAuswertArtDef : std::int32_t {};
/// What muntins are costed by: 1 to 6.
enum AT_SprossenKalkBasisDef : std::int32_t {};
/// What the area surcharge or the aspect-ratio surcharge is based on: 0 to 4.
enum AT_GlasZuschlagBasisDef : std::int32_t {};

namespace vitrea {

/// What any number outside 0 to 2 becomes when it is read.
inline constexpr AT_GlasKomponentenZuschlagDef kUnknownKomponentenZuschlag{0};
/// The component surcharge of new settings, and of a record written before it existed.
inline constexpr AT_GlasKomponentenZuschlagDef kNewKomponentenZuschlagArt{0};
/// The sandwich surcharge of new settings, and of a record written before it existed.
inline constexpr AT_GlasKomponentenZuschlagDef kNewSandwichZuschlagArt{1};

constexpr AT_GlasKomponentenZuschlagDef ToGlasKomponentenZuschlag(std::int32_t number) {
  return InRangeOr<AT_GlasKomponentenZuschlagDef>(number, 0, 2, kUnknownKomponentenZuschlag);
}
template <>
inline constexpr auto kNormaliser<AT_GlasKomponentenZuschlagDef> = ToGlasKomponentenZuschlag;

constexpr AT_SprossenAuswertArtDef ToSprossenAuswertArt(std::int32_t number) {
  return InRangeOr<AT_SprossenAuswertArtDef>(number, 1, 4, 1);
}
template <>
inline constexpr auto kNormaliser<AT_SprossenAuswertArtDef> = ToSprossenAuswertArt;

/// What new settings cost muntins by. Any number outside 1 to 6 that is read becomes it too.
inline constexpr AT_SprossenKalkBasisDef kDefaultSprossenKalkBasis{2};

constexpr AT_SprossenKalkBasisDef ToSprossenKalkBasis(std::int32_t number) {
  return InRangeOr<AT_SprossenKalkBasisDef>(number, 1, 6, kDefaultSprossenKalkBasis);
}
template <>
inline constexpr auto kNormaliser<AT_SprossenKalkBasisDef> = ToSprossenKalkBasis;

constexpr AT_GlasZuschlagBasisDef ToGlasZuschlagBasis(std::int32_t number) {
  return InRangeOr<AT_GlasZuschlagBasisDef>(number, 0, 4, 0);
}
template <>
inline constexpr auto kNormaliser<AT_GlasZuschlagBasisDef> = ToGlasZuschlagBasis;

}  // namespace vitrea

class VITREA_API Z_GlasLieferantenEinstellungen : public IGlasDataObject {
  VITREA_CLASS(Z_GlasLieferantenEinstellungen);

 public:
  /// With a tree that has no root.
  Z_GlasLieferantenEinstellungen();
  /// With a tree whose root has that text and stands for the standard products or for the glass products.
  Z_GlasLieferantenEinstellungen(Z_ID zid, Z_ID supplier, bool standardProdukte, Z_LStringW const& rootText);
  Z_GlasLieferantenEinstellungen(Z_ID zid, bool standardProdukte, Z_LStringW const& rootText)
      : Z_GlasLieferantenEinstellungen(zid, Z_ID(), standardProdukte, rootText) {}

  /// The key of the user's own settings, as opposed to a supplier's.
  static Z_ID GetGlasLEAnwenderZid() { return Z_ID(500); }
  static Z_LStringW GetClassNameDef() { return u"GLAS_LIEFERANTENEINSTELLUNGEN"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Resets only the two amounts and the six enumerations.
  virtual void SetEmpty();
  /// Resets all values but the keys, and gives an empty model table its rows. The other parts stay.
  void SetDefaultValues();
  /// The copy keeps both keys, while its product groups get fresh ones. The caller owns it.
  Z_GlasLieferantenEinstellungen* CreateCopy() const;
  /// Takes the other's values and table rows, and adds the product groups that are missing here. Both keys stay.
  /// False for null.
  bool CopyDataAndMergeTree(Z_GlasLieferantenEinstellungen const* other);

  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  Z_ID GetIDLieferant() const { return m_IDLieferant; }
  void SetIDLieferant(Z_ID const& zid) { m_IDLieferant = zid; }
  /// The toll surcharge and the energy surcharge.
  Z_Currency GetPreisZuschlag_Maut() const { return m_PreisZuschlag_Maut; }
  void SetPreisZuschlag_Maut(Z_Currency const& amount) { m_PreisZuschlag_Maut = amount; }
  Z_Currency GetPreisZuschlag_Energie() const { return m_PreisZuschlag_Energie; }
  void SetPreisZuschlag_Energie(Z_Currency const& amount) { m_PreisZuschlag_Energie = amount; }
  /// Whether an exchange of the glass, the spacer, the secondary seal or the gas fill is evaluated.
  bool IstAustauschauswertung_Glas() const { return m_Austauschauswertung_Glas; }
  void SetAustauschauswertung_Glas(bool value) { m_Austauschauswertung_Glas = value; }
  bool IstAustauschauswertung_Abstandshalter() const { return m_Austauschauswertung_Abstandshalter; }
  void SetAustauschauswertung_Abstandshalter(bool value) { m_Austauschauswertung_Abstandshalter = value; }
  bool IstAustauschauswertung_Sekundaerdichtung() const { return m_Austauschauswertung_Sekundaerdichtung; }
  void SetAustauschauswertung_Sekundaerdichtung(bool value) { m_Austauschauswertung_Sekundaerdichtung = value; }
  bool IstAustauschauswertung_Gasfuellung() const { return m_Austauschauswertung_Gasfuellung; }
  void SetAustauschauswertung_Gasfuellung(bool value) { m_Austauschauswertung_Gasfuellung = value; }
  /// Whether the spacer is evaluated.
  bool GetAbstandshalterAuswertung() const { return m_AbstandshalterAuswertung; }
  void SetAbstandshalterAuswertung(bool value) { m_AbstandshalterAuswertung = value; }
  /// The grid step.
  int GetRastersprung() const { return m_Rastersprung; }
  void SetRastersprung(int const& value) { m_Rastersprung = value; }
  /// The separator in texts.
  Z_LStringW GetTextTrennzeichen() const { return m_TextTrennzeichen; }
  void SetTextTrennzeichen(Z_LStringW const& text) { m_TextTrennzeichen = text; }
  /// Whether muntins take the glass discount, the minimum size applies to each, and their sizes are rounded.
  bool IstSprossenMitGlasRabatt() const { return m_SprossenMitGlasRabatt; }
  void SetSprossenMitGlasRabatt(bool value) { m_SprossenMitGlasRabatt = value; }
  bool IstMindestmassJeSprosse() const { return m_MindestmassJeSprosse; }
  void SetMindestmassJeSprosse(bool value) { m_MindestmassJeSprosse = value; }
  bool IstSprossenMassRunden() const { return m_SprossenMassRunden; }
  void SetSprossenMassRunden(bool value) { m_SprossenMassRunden = value; }

  AT_GlasKomponentenZuschlagDef GetKomponentenZuschlagArt() const { return m_KomponentenZuschlagArt; }
  void SetKomponentenZuschlagArt(AT_GlasKomponentenZuschlagDef const& value) { m_KomponentenZuschlagArt = value; }
  AT_GlasKomponentenZuschlagDef GetSandwichZuschlagArt() const { return m_SandwichZuschlagArt; }
  void SetSandwichZuschlagArt(AT_GlasKomponentenZuschlagDef const& value) { m_SandwichZuschlagArt = value; }
  AT_SprossenAuswertArtDef GetSprossenAuswertArt() const { return m_SprossenAuswertArt; }
  void SetSprossenAuswertArt(AT_SprossenAuswertArtDef const& value) { m_SprossenAuswertArt = value; }
  AT_SprossenKalkBasisDef GetSprossenKalkBasis() const { return m_SprossenKalkBasis; }
  void SetSprossenKalkBasis(AT_SprossenKalkBasisDef const& value) { m_SprossenKalkBasis = value; }
  AT_GlasZuschlagBasisDef GetGlasFlaechenZuschlag() const { return m_GlasFlaechenZuschlag; }
  void SetGlasFlaechenZuschlag(AT_GlasZuschlagBasisDef const& value) { m_GlasFlaechenZuschlag = value; }
  AT_GlasZuschlagBasisDef GetVerhaeltnisZuschlag() const { return m_VerhaeltnisZuschlag; }
  void SetVerhaeltnisZuschlag(AT_GlasZuschlagBasisDef const& value) { m_VerhaeltnisZuschlag = value; }

  // The five parts. Each setter takes its part over. The one before it is not deleted: that is up to the caller, who
  // fetches it beforehand. Null changes nothing.

  /// The surcharges by shape model.
  Z_GlasModellZuschlagListe const* GetGlasModellZuschlagListe() const { return m_Modelle.Get(); }
  Z_GlasModellZuschlagListe* GetGlasModellZuschlagListeForChange() { return m_Modelle.Get(); }
  void SetGlasModellZuschlagListe(Z_GlasModellZuschlagListe* part) { TakeOver(m_Modelle, part); }
  /// The product groups.
  Z_GlasProduktgruppenTree const* GetGlasProduktgruppenTree() const { return m_Produktgruppen.Get(); }
  Z_GlasProduktgruppenTree* GetGlasProduktgruppenTreeForChange() { return m_Produktgruppen.Get(); }
  void SetGlasProduktgruppenTree(Z_GlasProduktgruppenTree* part) { TakeOver(m_Produktgruppen, part); }
  /// The surcharges by number of muntin fields.
  Z_GlasSprFlaechenZuschlagListe const* GetGlasSprFlaechenZuschlagListe() const { return m_Sprossenfelder.Get(); }
  Z_GlasSprFlaechenZuschlagListe* GetGlasSprFlaechenZuschlagListeForChange() { return m_Sprossenfelder.Get(); }
  void SetGlasSprFlaechenZuschlagListe(Z_GlasSprFlaechenZuschlagListe* part) { TakeOver(m_Sprossenfelder, part); }
  /// The surcharges by area.
  Z_GlasFlaechenVerhaeltnisZuschlagListe const* GetGlasFlaechenZuschlagListe() const { return m_Flaechen.Get(); }
  Z_GlasFlaechenVerhaeltnisZuschlagListe* GetGlasFlaechenZuschlagListeForChange() { return m_Flaechen.Get(); }
  void SetGlasFlaechenZuschlagListe(Z_GlasFlaechenVerhaeltnisZuschlagListe* part) { TakeOver(m_Flaechen, part); }
  /// The surcharges by aspect ratio.
  Z_GlasFlaechenVerhaeltnisZuschlagListe const* GetVerhaeltnisZuschlagListe() const { return m_Verhaeltnisse.Get(); }
  Z_GlasFlaechenVerhaeltnisZuschlagListe* GetVerhaeltnisZuschlagListeForChange() { return m_Verhaeltnisse.Get(); }
  void SetVerhaeltnisZuschlagListe(Z_GlasFlaechenVerhaeltnisZuschlagListe* part) { TakeOver(m_Verhaeltnisse, part); }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the "archiv" blob: the five parts and the two surcharge bases.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self);
  template <class Part>
  static void TakeOver(vitrea::Owned<Part>& held, Part* part) {
    if (part != nullptr) held.ResetWithoutDeleting(part);
  }
  /// Copies all but the two keys and the tree.
  void CopyValuesAndRows(Z_GlasLieferantenEinstellungen const& source);

  Z_ID m_Zid;
  Z_ID m_IDLieferant;
  Z_Currency m_PreisZuschlag_Maut;
  Z_Currency m_PreisZuschlag_Energie;
  bool m_Austauschauswertung_Glas = false;
  bool m_Austauschauswertung_Abstandshalter = false;
  bool m_Austauschauswertung_Sekundaerdichtung = false;
  bool m_Austauschauswertung_Gasfuellung = false;
  bool m_AbstandshalterAuswertung = false;
  int m_Rastersprung = 0;
  Z_LStringW m_TextTrennzeichen;
  bool m_SprossenMitGlasRabatt = false;
  bool m_MindestmassJeSprosse = false;
  bool m_SprossenMassRunden = false;
  AT_GlasKomponentenZuschlagDef m_KomponentenZuschlagArt = vitrea::kNewKomponentenZuschlagArt;
  AT_GlasKomponentenZuschlagDef m_SandwichZuschlagArt = vitrea::kNewSandwichZuschlagArt;
  AT_SprossenAuswertArtDef m_SprossenAuswertArt{1};
  AT_SprossenKalkBasisDef m_SprossenKalkBasis = vitrea::kDefaultSprossenKalkBasis;
  AT_GlasZuschlagBasisDef m_GlasFlaechenZuschlag{0};
  AT_GlasZuschlagBasisDef m_VerhaeltnisZuschlag{0};
  vitrea::Owned<Z_GlasModellZuschlagListe> m_Modelle;
  vitrea::Owned<Z_GlasProduktgruppenTree> m_Produktgruppen;
  vitrea::Owned<Z_GlasSprFlaechenZuschlagListe> m_Sprossenfelder;
  vitrea::Owned<Z_GlasFlaechenVerhaeltnisZuschlagListe> m_Flaechen;
  vitrea::Owned<Z_GlasFlaechenVerhaeltnisZuschlagListe> m_Verhaeltnisse;
};

class VITREA_API Z_GlasLieferantenEinstellungenListe : public vitrea::CatalogueList<Z_GlasLieferantenEinstellungen> {
  VITREA_CLASS(Z_GlasLieferantenEinstellungenListe);

 public:
  Z_GlasLieferantenEinstellungenListe();

  Z_GlasLieferantenEinstellungen* GetElementByZid(Z_ID const& zid) const;
  Z_GlasLieferantenEinstellungen* GetElementByLieferantId(Z_ID const& supplier) const;
};
