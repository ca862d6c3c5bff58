/*
 * Builds one known sample of each price type and lists the types as subjects for the shared
 * contract tests. The Fill overloads nest: a scheme fills its size rows and price bands, a band
 * fills its price table, and the table fills its grids and cells. Owners of a surcharge get theirs
 * from Surcharge, which fills whichever price record the requested kind brings along. The layout
 * and item tests spell out the same numbers and texts, so a value changed here must be changed
 * there too.
 */
#include "tests/prices/Samples.h"

using namespace test;

void test::FillEntry(vitrea::SupplierEntry& entry) {
  entry.SetZid(Z_ID(1));
  entry.SetIDLieferant(Z_ID(2));
  entry.SetKurzBez(L"kurz");
  entry.SetLangBez(L"lang");
  entry.SetBezeichnungT(L"bez");
}

// The constructor picks the price record from the kind, and this function only fills what it
// finds. GZA_Prozentsatz, for instance, brings a single price, while GZA_Stueckliste brings no
// record at all.
Z_GlasZuschlag test::Surcharge(AT_GlasZuschlagArtDef kind) {
  Z_GlasZuschlag surcharge(kind, AT_GlasPreisBezugDef{4});
  surcharge.SetZuschlagSatz(7.5);
  surcharge.SetPreisgruppe(Z_ID(31));
  surcharge.SetMindestZuschlagPreis(Z_Currency(3.25));
  Z_GlasPreis* price = surcharge.GetGlasPreisForChange();
  // At most one of the three casts succeeds. For a kind without a record the pointer is null, a
  // dynamic_cast of null gives null, and all three steps are skipped.
  if (auto* single = dynamic_cast<Z_GlasPreis_EinzelPreis*>(price)) Fill(*single);
  if (auto* list = dynamic_cast<Z_GlasPreis_PreisListe*>(price)) Fill(*list);
  if (auto* table = dynamic_cast<Z_GlasPreis_PreisTabelle*>(price)) Fill(*table);
  return surcharge;
}

void Fill(Z_GlasStaffelpreis& tier) { tier = Z_GlasStaffelpreis(1.5, Z_Currency(40.0)); }

void Fill(Z_GlasTabellenRaster& step) { step.SetRaster(500.0); }

void Fill(Z_GlasTabellenValue& cell) { cell.SetPresi(Z_Currency(99.9)); }

// The three price records carry the keys 21, 22 and 23, so a mixed-up record shows in the packed
// bytes.
void Fill(Z_GlasPreis_EinzelPreis& price) {
  price.SetZid(Z_ID(21));
  price.SetPreisValue(Z_Currency(12.5));
}

void Fill(Z_GlasPreis_PreisListe& price) {
  price.SetZid(Z_ID(22));
  AddFilled<Z_GlasStaffelpreis>(*price.GetGlasStaffelpreisListeForChange());
}

// One width step, one height step and one cell make the smallest complete table.
void Fill(Z_GlasPreis_PreisTabelle& price) {
  price.SetZid(Z_ID(23));
  AddFilled<Z_GlasTabellenRaster>(*price.GetGlasBreitenRaster());
  // The height step is added by hand because the Fill for a step would give 500 again. With 500
  // for the width and 800 for the height, exchanged grids show up in a comparison.
  price.GetGlasHoehenRaster()->AddTail(Z_GlasTabellenRaster(800.0));
  AddFilled<Z_GlasTabellenValue>(*price.GetGlasTabellenValues());
}

void Fill(Z_GlasZuschlag& surcharge) { surcharge = Surcharge(GZA_Preisliste); }

void Fill(Z_GlasDichtungZuschlag& row) {
  row.SetZid(Z_ID(1));
  row.SetKeyDichtungsAusf(L"KEY");
  row.SetZidDichtungsAusf(Z_ID(2));
  row.SetBezDichtungsAusf(L"ausf");
  row.SetBezeichnungT(L"bez");
  row.SetHoehe(3.0);
  row.SetMinSZRMass(8.0);
  row.SetMaxSZRMass(20.0);
  row.SetBestellcode(L"code");
  row.SetStandardDichtungZuschlag(true);
  // Fills the surcharge that the row already owns, which gives it a price list.
  Fill(*row.GetGlasZuschlag());
}

// Uses a single price, where the seal row has a price list and the step row a table, so the three
// owners between them cover the three record classes.
void Fill(Z_GlasGroessenZuschlag& row) {
  row.SetBreiteBis(1000.0);
  row.SetHoeheBis(2000.0);
  *row.GetGlasZuschlag() = Surcharge(GZA_EinzelPreis);
}

// The two designations differ, "bezT" and "bez", so that a reader that swaps them is noticed.
void Fill(Z_GlasStufenZuschlag& row) {
  row.SetStufenZuschlag(AT_GlasStufenFormDef{20});
  row.SetMaxStufenBreite1(1.0);
  row.SetMaxStufenBreite2(2.0);
  row.SetMaxStufenBreite3(3.0);
  *row.GetGlasZuschlag() = Surcharge(GZA_Preistabelle);
  row.SetBestellcode(L"code");
  row.SetLieferzeit(14);
  row.SetBezeichnungT(L"bezT");
  row.SetBezeichnung(L"bez");
  FillTexts(row.GetLangTexteForChange(), L"Stufe");
}

void Fill(Z_GlasFlaechenVerhaeltnisZuschlag& row) {
  row.SetFlaecheAb(2.5);
  row.SetVerhaeltnisB(1);
  row.SetVerhaeltnisH(6);
  row.SetZuschlagSatz(15.0);
}

void Fill(Z_GlasModellZuschlag& row) { row = Z_GlasModellZuschlag(31, 1.0, 2.0, 3.0); }

void Fill(Z_GlasSprFlaechenZuschlag& row) { row = Z_GlasSprFlaechenZuschlag(4, Z_Currency(8.5)); }

void Fill(Z_GlasPreisermittlung& band) {
  // Has to come before the last step: a new band has no price, and this call gives it one. The
  // record is a price table although the band's tag then reads GLASPREISLISTE.
  band.CreateGlasPreisliste();
  band.SetPreisBezug(AT_GlasPreisBezugDef{2});
  band.SetFlaecheBis(2.0);
  band.SetGroessenZuschlagAktiv(true);
  // The cast to a reference throws std::bad_cast if the band holds another price class, so a
  // change in what the band creates stops the test here.
  Fill(dynamic_cast<Z_GlasPreis_PreisTabelle&>(*band.GetGlasPreisForChange()));
}

void Fill(Z_GlasGrundPreisErmittlung& scheme) {
  // Sets the keys and names shared with the two group types; the fields below belong to the scheme
  // alone.
  FillEntry(scheme);
  scheme.SetAktiv(true);
  scheme.SetRastersprung(30);
  scheme.SetGroessenZuschlagBerechnung(AT_GroessenZuschlagBerechnungDef{2});
  AddFilled<Z_GlasGroessenZuschlag>(*scheme.GetGlasGrossenZuschlagListeForChange());
  AddFilled<Z_GlasPreisermittlung>(*scheme.GetGlasPreisErmittlungListeForChange());
}

void Fill(Z_GlasPreisgruppe& group) {
  FillEntry(group);
  group.SetPreis(Z_Currency(19.99));
}

void Fill(Z_GlasRabattgruppe& group) {
  FillEntry(group);
  group.SetRabattsatz(0.15);
}

// The contract suite in the surcharge tests runs once for each entry, so a type added here is
// covered there without further code. A list usually expects the same source text as its row type;
// the list of Z_GlasFlaechenVerhaeltnisZuschlag also has texts of its own for a missing item and a
// wrong child.
Subjects test::PriceSubjects() {
  return {
      SubjectOf<Z_GlasStaffelpreis>({"ZGlasStaffelpreis"}),
      ListOf<Z_GlasStaffelpreisListe, Z_GlasStaffelpreis, Z_GlasStaffelpreis>({"ZGlasStaffelpreis"}),
      SubjectOf<Z_GlasTabellenRaster>({"ZGlasTabellenRaster"}),
      ListOf<Z_GlasTabellenRasterListe, Z_GlasTabellenRaster>({"ZGlasTabellenRaster"}),
      SubjectOf<Z_GlasTabellenValue>({"ZGlasTabellenValue"}),
      ListOf<Z_GlasTabellenValueListe, Z_GlasTabellenValue>({"ZGlasTabellenValue"}),
      SubjectOf<Z_GlasPreis_EinzelPreis>({"ZGlasPreis", "Z_GlasPreis_EinzelPreis-ExchangeClass invalid!"}),
      SubjectOf<Z_GlasPreis_PreisListe>({"ZGlasPreis", "Z_GlasPreis_PreisListe-ExchangeClass invalid!"}),
      SubjectOf<Z_GlasPreis_PreisTabelle>({"ZGlasPreis", "Z_GlasPreis_PreisTabelle-ExchangeClass invalid!"}),
      SubjectOf<Z_GlasZuschlag>({"ZGlasZuschlag"}),
      SubjectOf<Z_GlasDichtungZuschlag>({"ZGlasDichtungZuschlag"}),
      ListOf<Z_GlasDichtungZuschlagListe, Z_GlasDichtungZuschlag>({"ZGlasDichtungZuschlag"}),
      SubjectOf<Z_GlasGroessenZuschlag>({"ZGlasGroessenZuschlagListe"}),
      ListOf<Z_GlasGroessenZuschlagListe, Z_GlasGroessenZuschlag>({"ZGlasGroessenZuschlagListe"}),
      SubjectOf<Z_GlasStufenZuschlag>({"ZGlasStufenZuschlag"}),
      ListOf<Z_GlasStufenZuschlagListe, Z_GlasStufenZuschlag>({"ZGlasStufenZuschlag"}),
      SubjectOf<Z_GlasFlaechenVerhaeltnisZuschlag>(
          {"ZGlasFlaechenVerhaeltnisZuschlag", "Z_GlasFlaechenVerhaeltnisZuschlag-ExchangeClass invalid!"}),
      ListOf<Z_GlasFlaechenVerhaeltnisZuschlagListe, Z_GlasFlaechenVerhaeltnisZuschlag>({
          .source = "ZGlasFlaechenVerhaeltnisZuschlag",
          .noItem = "Z_GlasFlaechenVerhaeltnisZuschlagListe-ExchangeClass invalid!",
          .badChild = "Z_GlasFlaechenVerhaeltnisZuschlagListe: Z_GlasFlaechenVerhaeltnisZuschlag-Class invalid!",
      }),
      SubjectOf<Z_GlasModellZuschlag>({"ZGlasModellZuschlag"}),
      ListOf<Z_GlasModellZuschlagListe, Z_GlasModellZuschlag>({"ZGlasModellZuschlag"}),
      SubjectOf<Z_GlasSprFlaechenZuschlag>({"ZGlasSprFlaechenZuschlag"}),
      ListOf<Z_GlasSprFlaechenZuschlagListe, Z_GlasSprFlaechenZuschlag>({"ZGlasSprFlaechenZuschlag"}),
      SubjectOf<Z_GlasPreisermittlung>({"ZGlasPreisermittlungListe"}),
      ListOf<Z_GlasPreisermittlungListe, Z_GlasPreisermittlung>({"ZGlasPreisermittlungListe"}),
      SubjectOf<Z_GlasGrundPreisErmittlung>({"ZGlasGrundPreisErmittlung"}),
      ListOf<Z_GlasGrundPreisErmittlungListe, Z_GlasGrundPreisErmittlung>({"ZGlasGrundPreisErmittlung"}),
      SubjectOf<Z_GlasPreisgruppe>({"ZGlasPreisgruppe"}),
      ListOf<Z_GlasPreisgruppenListe, Z_GlasPreisgruppe, Z_GlasPreisgruppe>({"ZGlasPreisgruppe"}),
      SubjectOf<Z_GlasRabattgruppe>({"ZGlasRabattgruppe"}),
      ListOf<Z_GlasRabattgruppenListe, Z_GlasRabattgruppe>({"ZGlasRabattgruppe"}),
  };
}
