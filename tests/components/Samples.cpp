/*
 * Sets fixed values on one object of each component type and lists these types for the shared
 * contract tests. A Fill first runs the helpers for what several types have in common, then sets
 * its own fields and adds filled rows to its lists, so that filling a muntin also fills its
 * colours, its thicknesses and their prices. The component tests spell out the same values in the
 * records, dumps and blobs that they expect, so a change here has to be made there too. Many
 * values differ from those of a new or emptied object, so that a lost field shows.
 */
#include "tests/components/Samples.h"

using namespace test;

namespace {

void FillComponent(vitrea::SupplierComponent& component) {
  FillEntry(component);
  component.SetAktiv(true);
  // Not 0, which is what an article's record from before this field loads as.
  component.SetLieferzeit(14);
  FillTexts(component.GetLangTexteForChange(), L"text");
}

// A template, since it needs just the two setters: three articles and the colour price of a spacer
// use it.
template <class Owner>
void FillSurchargeAndCode(Owner& owner) {
  // The surcharge ends with this function, so the owner has to keep a copy and not the pointer.
  Z_GlasZuschlag const surcharge = Surcharge(GZA_Preisliste);
  owner.SetGlasZuschlag(&surcharge);
  owner.SetBestellcode(L"code");
}

void FillColour(vitrea::ComponentColour& colour) {
  // The spacer, the muntin and their price rows all refer to a colour by this key.
  colour.SetZid(Z_ID(4));
  colour.SetFarbText(L"GRAU");
  colour.SetBezeichnung(L"name");
  colour.SetBezeichnungT(L"bez");
  colour.SetRALFarbe(L"7035");
  colour.SetRGBFarbe({1, 2, 3, 4});
  colour.SetStandardFarbe(true);
  colour.SetIdFarbPreisgruppe(Z_ID(7));
  FillTexts(colour.GetLangTexteForChange(), L"text");
}

void FillMuntinPrice(Z_GlasInSprossenFarbPreis& price) {
  price.SetIdGlasSprossenFarbe(Z_ID(4));
  price.SetIdRabattgruppe(Z_ID(8));
  price.SetBestellcode(L"code");
  price.SetLieferzeit(9);
  // Has to be false: a record from before the flag loads as active, and true would hide that.
  price.SetAktiv(false);
}

// The amounts 1 to 7 follow the order of the record, and each is different, so that two swapped
// fields change the bytes.
void FillJoints(vitrea::MuntinJointPrices& prices) {
  prices.SetAnschlusspreis_Gerade(Z_Currency(1));
  prices.SetAnschlusspreis_Schraeg(Z_Currency(2));
  prices.SetAnschlusspreis_Rund(Z_Currency(3));
  prices.SetKreuzpreis_Gerade(Z_Currency(4));
  prices.SetKreuzpreis_Ungerade(Z_Currency(5));
  prices.SetTVerbinderpreis_Gerade(Z_Currency(6));
  prices.SetTVerbinderpreis_Ungerade(Z_Currency(7));
}

/// For the kinds whose message names the class with its prefix.
template <class Kind>
Subject KindWithPrefix(std::string const& source) {
  // The expected message begins with the class name that the kind itself reports.
  return SubjectOf<Kind>({source, Kind::StaticClassName().ToUtf8() + "-ExchangeClass invalid!"});
}

}  // namespace

// Gives the texts of a filled component as a map by itself, so that tests can pack them into the
// records they expect.
Z_GlasIsoCodeTextMap test::ComponentTexts() {
  Z_GlasIsoCodeTextMap texts(10);
  FillTexts(texts, L"text");
  return texts;
}

void Fill(Z_GlasKomponentenBasis& kind) {
  kind.SetZid(Z_ID(1));
  kind.SetBasisKey(L"KEY");
  kind.SetKurzBez(L"kurz");
  kind.SetLangBez(L"lang");
  kind.SetBezeichnungT(L"bez");
  kind.SetSystemEntry(true);
  kind.SetLangTexte(ComponentTexts());
  // The variant and the width are set through the base on every kind, though only some store them:
  // the spacer and the seal the variant, the muntin the width.
  kind.SetVariante(true);
  kind.SetBreite(26.0);
  // The cast gives null for every other kind. The positions 3 and 7 differ from 1, to which an
  // emptied or unknown position falls back.
  if (auto* parameters = dynamic_cast<Z_GlasSprossenParamBasis*>(&kind)) {
    parameters->SetAbstandsMass(2.5);
    parameters->SetLageInDreifachGlas(AT_SprossenParamDef{3});
    parameters->SetLageInVierfachGlas(AT_SprossenParamDef{7});
  }
}

void Fill(Z_GlasPSIWert& value) {
  value.SetMaterialArt(AT_MaterialArtDef{5});
  value.SetProduktAufbauArt(PAA_Dreifach);
  value.SetPSIWert(0.04);
}

void Fill(Z_GlasSZRFarbPreis& row) {
  row.SetIdGlasSZRFarbe(Z_ID(4));
  FillSurchargeAndCode(row);
  row.SetLieferzeit(9);
  row.SetAktiv(false);
}

void Fill(Z_GlasSZRDicke& width) {
  // Agrees with the /16/ in the spacer's thickness text, which is set separately there.
  width.SetDicke(16.0);
  width.SetDruckausgleichPreis(Z_Currency(4.5));
  AddFilled<Z_GlasSZRFarbPreis>(*width.GetGlasSZRFarbPreisListeForChange());
}

void Fill(Z_GlasSZRFarbe& colour) {
  FillColour(colour);
  colour.SetAbstandshalterFarbe(Z_ID(6));
}

void Fill(Z_GlasAbstandshalter& spacer) {
  FillComponent(spacer);
  spacer.SetIDAbstHalterBasis(Z_ID(3));
  spacer.SetIDAbstHalterStandardFarbe(Z_ID(4));
  spacer.SetKeyAbstHalterStandardFarbe(L"GRAU");
  spacer.SetHoehe(6.5);
  spacer.SetDruckausgleichAktiv(true);
  spacer.SetDickenText(L"/16/");
  spacer.SetGlasPreisBezug(AT_GlasPreisBezugDef{4});
  AddFilled<Z_GlasSZRDicke>(*spacer.GetGlasSZRDickeListeForChange());
  AddFilled<Z_GlasSZRFarbe>(*spacer.GetGlasSZRFarbeListeForChange());
  // Removes whatever the spacer's list holds beforehand, so that the sample row is the only one.
  spacer.GetGlasPSIWertListeForChange()->RemoveAll();
  AddFilled<Z_GlasPSIWert>(*spacer.GetGlasPSIWertListeForChange());
}

void Fill(Z_GlasSekundaerDichtung& seal) {
  FillComponent(seal);
  seal.SetIDDichtungBasis(Z_ID(3));
  // The sample row below does not have this key, so the standard surcharge finds nothing until the
  // seal test adds a row with 4.
  seal.SetIDStandardDichtungZuschlag(Z_ID(4));
  seal.SetKeyStandardDichtungZuschlag(L"KEY");
  seal.SetUVSchutz(true);
  seal.SetIdPreisfindungsgruppe(Z_ID(5));
  seal.SetZulGasartenListe({Z_ID(6), Z_ID(7)});
  AddFilled<Z_GlasDichtungZuschlag>(*seal.GetGlasDichtungZuschlagListeForChange());
}

void Fill(Z_GlasGasFuellung& gas) {
  FillComponent(gas);
  FillSurchargeAndCode(gas);
  gas.SetIDGasartBasis(Z_ID(3));
  gas.SetFuellgrad(90.0);
  gas.SetIdPreisfindungsgruppe(Z_ID(5));
  // Not 1, which a new or emptied filling has.
  gas.SetGlasPreisBezug(AT_GlasPreisBezugDef{2});
}

void Fill(Z_GlasRandeinfaerbungen& colouring) {
  FillComponent(colouring);
  FillSurchargeAndCode(colouring);
  colouring.SetZugabeMass(1.5);
  colouring.SetGlasPreisBezug(AT_GlasPreisBezugDef{2});
  colouring.SetRAL_Farbe(L"9005");
  colouring.SetRGB_Farbe({1, 2, 3, 4});
  // A new colouring lists five glass kinds, but the sample is to have a single one.
  colouring.GetGlasBasisGlasArtListeForChange()->RemoveAll();
  colouring.GetGlasBasisGlasArtListeForChange()->AddTail(new Z_GlasBasisGlasArt(BGA_Sandwich));
}

void Fill(Z_GlasKantenbearbeitungen& processing) {
  FillComponent(processing);
  FillSurchargeAndCode(processing);
}

void Fill(Z_GlasInSprossenFeldProfilPreis& price) {
  FillMuntinPrice(price);
  FillJoints(price);
  // These five values run from 11 to 15, apart from the joint prices 1 to 7, so that no number
  // occurs twice among the kind's fields.
  price.SetFeldpreis(Z_Currency(11));
  price.SetMinAnzahlFelder(12);
  price.SetMinFeldpreis(Z_Currency(13));
  price.SetProfilpreis(Z_Currency(14));
  price.SetMinProfillaenge(15.0);
}

void Fill(Z_GlasInSprossenZuschlagPreis& price) {
  FillMuntinPrice(price);
  FillJoints(price);
}

void Fill(Z_GlasInSprossenZuschlagSatz& price) {
  FillMuntinPrice(price);
  // The same numbers in the same order as the joint prices, but as plain doubles instead of
  // currency amounts.
  price.SetAnschlussSatz_Gerade(1.0);
  price.SetAnschlussSatz_Schraeg(2.0);
  price.SetAnschlussSatz_Rund(3.0);
  price.SetKreuzSatz_Gerade(4.0);
  price.SetKreuzSatz_Ungerade(5.0);
  price.SetTVerbinderSatz_Gerade(6.0);
  price.SetTVerbinderSatz_Ungerade(7.0);
}

void Fill(Z_GlasInSprossenDicke& thickness) {
  thickness.SetDicke(8.0);
  thickness.SetMinSZR(12.0);
  thickness.SetMaxSZR(20.0);
  // One row of each kind. The price test picks them by position, so their order matters.
  AddFilled<Z_GlasInSprossenFeldProfilPreis, Z_GlasInSprossenZuschlagPreis, Z_GlasInSprossenZuschlagSatz>(
      *thickness.GetGlasSprossenFarbPreisListeForChange());
}

void Fill(Z_GlasInSprossenFarbe& colour) {
  FillColour(colour);
  colour.SetIdSprossenFarbe(Z_ID(6));
  colour.SetZweifarbig(true);
  // The inner colour differs from the outer one in its RAL text and in all four RGBA values, so
  // that a mix-up shows.
  colour.SetRALFarbeInnen(L"9016");
  colour.SetRGBFarbeInnen({5, 6, 7, 8});
}

void Fill(Z_GlasInSprosse& muntin) {
  FillComponent(muntin);
  muntin.SetIDSprossenBasis(Z_ID(3));
  muntin.SetIDSprossenParam(Z_ID(5));
  // The id and the key name the same colour, the only one in the list below. In the same way /8/
  // is the only thickness.
  muntin.SetIDStandardFarbe(Z_ID(4));
  muntin.SetKeyStandardFarbe(L"GRAU");
  muntin.SetBreite(26.0);
  muntin.SetDickenText(L"/8/");
  AddFilled<Z_GlasInSprossenFarbe>(*muntin.GetGlasSprossenFarbeListeForChange());
  AddFilled<Z_GlasInSprossenDicke>(*muntin.GetGlasSprossenDickeListeForChange());
}

// The types come by themselves and as lists. The types after the list type are its rows: naming
// one twice gives a list of two, and the lists of kinds and of muntin prices name every class that
// they can mix. The first text is the source and the second a message. The muntin types spell
// their messages out because these use names that differ from the class names, such as
// GlasSprossenDicke for Z_GlasInSprossenDicke.
Subjects test::ComponentSubjects() {
  return {
      SubjectOf<Z_GlasOrnamentBasis>({"ZGlasKomponentenBasis"}),
      KindWithPrefix<Z_GlasGasartBasis>("ZGlasKomponentenBasis"),
      KindWithPrefix<Z_GlasAbstandshalterBasis>("ZGlasKomponentenBasis"),
      KindWithPrefix<Z_GlasDichtungBasis>("ZGlasKomponentenBasis"),
      KindWithPrefix<Z_GlasDichtungAusfBasis>("ZGlasKomponentenBasis"),
      KindWithPrefix<Z_GlasSprossenBasis>("ZGlasKomponentenBasis"),
      KindWithPrefix<Z_GlasSprossenParamBasis>("ZGlasKomponentenBasis"),
      ListOf<Z_GlasKomponentenBasisListe, Z_GlasOrnamentBasis, Z_GlasGasartBasis, Z_GlasAbstandshalterBasis,
             Z_GlasDichtungBasis, Z_GlasDichtungAusfBasis, Z_GlasSprossenBasis, Z_GlasSprossenParamBasis>(
          {"ZGlasKomponentenBasis"}),
      SubjectOf<Z_GlasPSIWert>({"ZGlasPSIWert"}),
      ListOf<Z_GlasPSIWertListe, Z_GlasPSIWert, Z_GlasPSIWert>({"ZGlasPSIWert"}),
      SubjectOf<Z_GlasSZRFarbPreis>({"ZGlasSZRFarbPreis"}),
      ListOf<Z_GlasSZRFarbPreisListe, Z_GlasSZRFarbPreis>({"ZGlasSZRFarbPreis"}),
      SubjectOf<Z_GlasSZRDicke>({"ZGlasSZRDicke"}),
      ListOf<Z_GlasSZRDickeListe, Z_GlasSZRDicke>({"ZGlasSZRDicke"}),
      SubjectOf<Z_GlasSZRFarbe>({.source = "ZGlasSZRFarbe", .formsDiffer = true}),
      ListOf<Z_GlasSZRFarbeListe, Z_GlasSZRFarbe>({.source = "ZGlasSZRFarbe", .formsDiffer = true}),
      SubjectOf<Z_GlasAbstandshalter>({"ZGlasAbstandshalter"}),
      ListOf<Z_GlasAbstandshalterListe, Z_GlasAbstandshalter, Z_GlasAbstandshalter>({"ZGlasAbstandshalter"}),
      SubjectOf<Z_GlasSekundaerDichtung>({"ZGlasSekundaerDichtung"}),
      ListOf<Z_GlasSekundaerDichtungListe, Z_GlasSekundaerDichtung>({"ZGlasSekundaerDichtung"}),
      SubjectOf<Z_GlasGasFuellung>({"ZGlasGasFuellung"}),
      ListOf<Z_GlasGasFuellungListe, Z_GlasGasFuellung>({"ZGlasGasFuellung"}),
      SubjectOf<Z_GlasRandeinfaerbungen>({"ZGlasRandeinfaerbungen"}),
      ListOf<Z_GlasRandeinfaerbungenListe, Z_GlasRandeinfaerbungen>({"ZGlasRandeinfaerbungen"}),
      SubjectOf<Z_GlasKantenbearbeitungen>({"ZGlasKantenbearbeitungen"}),
      ListOf<Z_GlasKantenbearbeitungenListe, Z_GlasKantenbearbeitungen>({"ZGlasKantenbearbeitungen"}),
      KindWithPrefix<Z_GlasInSprossenFeldProfilPreis>("ZGlasInSprossenFarbPreis"),
      KindWithPrefix<Z_GlasInSprossenZuschlagPreis>("ZGlasInSprossenFarbPreis"),
      KindWithPrefix<Z_GlasInSprossenZuschlagSatz>("ZGlasInSprossenFarbPreis"),
      ListOf<Z_GlasInSprossenFarbPreisListe, Z_GlasInSprossenFeldProfilPreis, Z_GlasInSprossenZuschlagPreis,
             Z_GlasInSprossenZuschlagSatz>({
          .source = "ZGlasInSprossenFarbPreis",
          .noItem = "GlasSprossenFarbPreisListe-ExchangeClass invalid!",
          .badChild = "GlasSprossenFarbPreisListe: GlasSprossenFarbPreis-Class invalid!",
      }),
      SubjectOf<Z_GlasInSprossenDicke>({"ZGlasInSprossenDicke", "GlasSprossenDicke-ExchangeClass invalid!"}),
      ListOf<Z_GlasInSprossenDickeListe, Z_GlasInSprossenDicke>({
          .source = "ZGlasInSprossenDicke",
          .noItem = "GlasSprossenDickeListe-ExchangeClass invalid!",
          .badChild = "GlasSprossenDickeListe: GlasSprossenDicke-Class invalid!",
      }),
      SubjectOf<Z_GlasInSprossenFarbe>({"ZGlasInSprossenFarbe", "GlasSprossenFarbe-ExchangeClass invalid!"}),
      ListOf<Z_GlasInSprossenFarbeListe, Z_GlasInSprossenFarbe>({
          .source = "ZGlasInSprossenFarbe",
          .noItem = "GlasSprossenFarbeListe-ExchangeClass invalid!",
          .badChild = "GlasSprossenFarbeListe: GlasSprossenFarbe-Class invalid!",
      }),
      SubjectOf<Z_GlasInSprosse>({"ZGlasInSprosse", "GlasSprosse-ExchangeClass invalid!"}),
      ListOf<Z_GlasInSprosseListe, Z_GlasInSprosse>({
          .source = "ZGlasInSprosse",
          .noItem = "GlasSprossenListe-ExchangeClass invalid!",
          .badChild = "GlasSprossenListe: GlasSprossen-Class invalid!",
      }),
  };
}
