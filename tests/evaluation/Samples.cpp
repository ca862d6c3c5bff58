/*
 * Supplies the evaluation tests with filled sample objects, with the bytes and exchange items
 * expected for them, and with the list of subjects to be checked. The input data and its parts are
 * only read by the library, so RecordOf and WriteInput rebuild their two forms from the getters,
 * and ReadOnly plugs those writers into a subject. InputRecord spells out the same record as
 * literals, and the input sample is loaded from it. The other samples are set field by field,
 * mostly with distinct values, so that a mixed-up field shows. Field order in the records and
 * names in the items must match what the library reads.
 */
#include "tests/evaluation/Samples.h"

using namespace test;

namespace {

// Fetches the new child by the last index, not by name, because siblings may share a name, as the
// panes in a build-up do. The parent keeps the item; the reference is for adding further children.
Z_ExchangeItemClass& AddClass(Z_ExchangeNode& parent, Z_LStringW const& name, std::initializer_list<Value> values) {
  parent.AddItem(MakeItem(0, values, name));
  return *parent.GetItemByIdx(parent.GetCount() - 1)->GetExchangeItemClass();
}

// Looks the new sequence up by name, so a parent must not already have one of that name, or the
// reference could be to the older one.
Z_ExchangeItemSequence& AddSequence(Z_ExchangeItemClass& parent, Z_LStringW const& name) {
  parent.AddItem(new Z_ExchangeItemSequence(name));
  return *parent.GetItemSequence(name);
}

// Interleaves panes and cavities from the outside in: the sample with three panes and two cavities
// gives A, 16, B, 12, C. Running to the larger count keeps surplus entries of either list.
void WriteBuildUp(Z_EvaluationInputDaten const& input, Z_ExchangeItemSequence& layers) {
  auto const& panes = *input.GetScheibenListe();
  auto const& cavities = input.GetSZRDickenListe();
  for (int i = 0; i < std::max(panes.Anzahl(), cavities.Anzahl()); ++i) {
    // With more cavities than panes the index passes the last pane; the null test then leaves out
    // the pane but still lets the cavity be written.
    if (Z_EvaluationScheibe const* pane = panes[i]) {
      AddClass(layers, L"scheibe",
               {{L"sckey", X_String(pane->GetKey())},
                {L"scdicke", X_Double(pane->GetDicke())},
                {L"struktur_szr", X_Bool(pane->GetStrukturSeiteInnen())}});
    }
    if (i < cavities.Anzahl()) {
      // The input has one gas key for the whole build-up, so it is repeated in each cavity.
      AddClass(layers, L"szr",
               {{L"szgaskey", X_String(input.GetGasFuellungKey())}, {L"szdicke", X_Double(cavities[i])}});
    }
  }
}

void WriteMuntin(Z_EvaluationSprosse const& muntin, Z_ExchangeItemSequence& muntins) {
  // Indexed by the number of thicknesses: none gives 0, one 1, two 4, three or more 7. The
  // std::min at the lookup caps the index at 3, the last entry. The sample muntin with 18.0 and
  // 26.0 gets 4.
  constexpr std::array kFirstCavities = {0, 1, 4, 7};
  auto const& thicknesses = muntin.GetDickenListe();
  // All three thickness fields are written however many the list holds, and a fourth thickness
  // would have no field. The flag tells how many of them count.
  auto& item = AddClass(muntins, L"sprosse",
                        {{L"sprkey", X_String(muntin.GetKey())},
                         {L"sprfarbekey", X_String(muntin.GetFarbKey())},
                         {L"sprresultflag", X_Int32(kFirstCavities.begin()[std::min(thicknesses.Anzahl(), 3)])},
                         {L"sprdickeszr1", X_Double(thicknesses[0])},
                         {L"sprdickeszr2", X_Double(thicknesses[1])},
                         {L"sprdickeszr3", X_Double(thicknesses[2])},
                         {L"anzfelder", X_Int32(muntin.GetAnzahlFelder())},
                         {L"anz_anschl_g", X_Int32(muntin.GetAnzAnschl_g())},
                         {L"anz_anschl_s", X_Int32(muntin.GetAnzAnschl_s())},
                         {L"anz_anschl_r", X_Int32(muntin.GetAnzAnschl_r())},
                         {L"anz_kreuze_g", X_Int32(muntin.GetAnzKreuz_g())},
                         {L"anz_kreuze_s", X_Int32(muntin.GetAnzKreuz_s())},
                         {L"anz_tverb_g", X_Int32(muntin.GetAnzTVerb_g())},
                         {L"anz_tverb_s", X_Int32(muntin.GetAnzTVerb_s())}});
  // The number of bar lengths varies, so they go into a sequence nested in this muntin's item, one
  // child per length, in list order.
  auto& bars = AddSequence(item, L"sprossenlaengen");
  for (double const length : muntin.GetEinzellaengen())
    AddClass(bars, L"laenge", {{L"einzellaenge", X_Double(length)}});
}

// Glass and muntin price changes share these four field names; only the name of the enclosing
// class tells them apart.
void WritePriceChange(Z_ExchangeItemClass& item, Z_LStringW const& name, int kind, Z_Currency amount, double rate,
                      double modelRate) {
  AddClass(item, name,
           {{L"art", X_Int32(kind)},
            {L"preiszuschlag", X_Currency(amount)},
            {L"zuschlagsatz", X_Double(rate)},
            {L"modellzuschlag", X_Double(modelRate)}});
}

/// Lends a class that only reads its record the caller's writer.
template <class T>
Subject ReadOnly(Subject subject = SubjectOf<T>({})) {
  // Panes, muntins, steps and their lists all get the input's name as source, not their own.
  subject.traits.source = "ZEvaluationInputDaten";
  // The size function goes together with the writer: the bytes stored below come from RecordOf,
  // which needs no size in advance.
  subject.size = nullptr;
  // T picks the RecordOf overload at compile time, and the static_cast does not check, so the
  // subject must be used with objects of type T only.
  subject.store = [](IObject const& object, Z_Archive& archive) {
    archive.StoreBytes(RecordOf(static_cast<T const&>(object)));
  };
  return subject;
}

template <class List, class Row>
Subject ReadOnlyList() {
  // ListOf builds the subject first, with size and store marked as inherited; ReadOnly then
  // overrides both slots, so the list is stored by the test's writer.
  return ReadOnly<List>(ListOf<List, Inherited(kSize | kStore, "the library never stores it"), Row, Row>({}));
}

Subject InputSubject() {
  using Input = Z_EvaluationInputDaten;
  // The two forms do not carry the same data: the record has IsRandEinfaerbUmlaufend, for which
  // WriteInput has no field, and the item has the sprresultflag derived in WriteMuntin.
  Subject subject = ReadOnly<Input>(SubjectOf<Input>({.noItem = "", .formsDiffer = true, .readerAppends = true}));
  // A null item is refused with false before WriteInput, which takes a reference and could not
  // check it.
  subject.write = [](IObject const& input, Z_ExchangeItemClass* item) {
    if (item != nullptr) WriteInput(static_cast<Input const&>(input), *item);
    return item != nullptr;
  };
  subject.read = [](IObject& input, Z_ExchangeItemClass const* item) {
    Z_Error error;
    // The null test must stay on the left, since the right side dereferences the item. The error
    // object only satisfies the call; the result is the return value alone.
    return item != nullptr && static_cast<Input&>(input).TakeExchangeItemData(*item, error);
  };
  return subject;
}

// Works on a copy and clears the load slot last, after SubjectOf or ListOf has filled it. It
// serves the article list and the muntin request.
Subject WithoutLoad(Subject subject) {
  subject.load = nullptr;
  return subject;
}

}  // namespace

// Builds the record from literals instead of RecordOf, so reader and writer can be held against
// something independent. Version 1 lacks the two keys after "ref" and the step list at the end;
// the fields between them are the same in both.
Bytes test::InputRecord(int version) {
  // The 3 is the number of panes that follow and has to change with them.
  Bytes const panes = Pack(V(1), 3, V(1), L"A", 4.0, true, V(1), L"B", 6.0, false, V(1), L"C", 8.0, false);
  // Two inner lists carry their own counts: the first 2 stands before the thicknesses 18.0 and
  // 26.0, the second before the lengths 800.0 and 450.0. The values 21 to 28 between them are
  // single fields.
  Bytes const muntins =
      Pack(V(1), 1, V(1), L"spr", L"weiss", 2, 18.0, 26.0, 21, 22, 23, 24, 25, 26, 27, 28, 2, 800.0, 450.0);
  Bytes const steps = Pack(V(1), 1, V(1), 31, 32.0, 33.0, 34.0, 35.0, 36.0);
  // PackIf adds nothing when its condition is false, so later fields move up without a gap. The
  // 2500.0 is the perimeter of 800.0 by 450.0, 2 * 1250.
  return Pack(V(version), L"li", L"pd", 3, panes, L"gas", 2, 16.0, 12.0, L"ah", L"af", L"sd", L"da", true, false,
              L"ref", PackIf(version >= 2, L"gsv", L"kab"), 800.0, 450.0, 2500.0, 5, 6, 7, 8, 9.5, true, 11, 12.25,
              13.0, 14.0, muntins, 15, 16.75, 17.0, 18.0, PackIf(version >= 2, steps));
}

// Key, thickness and structure flag stand in the same order as in the panes of InputRecord.
Bytes test::RecordOf(Z_EvaluationScheibe const& pane) {
  return Pack(V(1), pane.GetKey(), pane.GetDicke(), pane.GetStrukturSeiteInnen());
}

// The thickness and length lists are packed whole, in the places where InputRecord has a count
// followed by the values.
Bytes test::RecordOf(Z_EvaluationSprosse const& muntin) {
  return Pack(V(1), muntin.GetKey(), muntin.GetFarbKey(), muntin.GetDickenListe(), muntin.GetAnzahlFelder(),
              muntin.GetAnzAnschl_g(), muntin.GetAnzAnschl_s(), muntin.GetAnzAnschl_r(), muntin.GetAnzKreuz_g(),
              muntin.GetAnzKreuz_s(), muntin.GetAnzTVerb_g(), muntin.GetAnzTVerb_s(), muntin.GetEinzellaengen());
}

Bytes test::RecordOf(Z_EvaluationStufe const& step) {
  return Pack(V(1), step.GetStufenForm(), step.GetStufenLaenge(), step.GetStufenFlaeche(),
              step.GetRandEinfaebungLaenge(), step.GetRandEinfaebungFlaeche(), step.GetKantenBearbeitungLaenge());
}

Bytes test::RecordOf(Z_EvaluationInputDaten const& input) {
  return Pack(V(2), input.GetLieferantenKey(), input.GetProduktKey(), input.GetWaehrungsNKStellen(),
              RecordOf(*input.GetScheibenListe()), input.GetGasFuellungKey(), input.GetSZRDickenListe(),
              input.GetAbstandshalterKey(), input.GetAbstandshalterFarbeKey(), input.GetSekundaerDichtungKey(),
              input.GetDichtungsartKey(), input.WithDruckausgleich(), input.IsRandEinfaerbUmlaufend(),
              input.GetRandEinfaerbungKey(), input.GetGlasStufenVerbundKey(), input.GetKantenBearbeitungKey(),
              input.GetHoehe(), input.GetBreite(), input.GetKalkUmfang() * 1000, input.GetGlasForm(),
              input.GetMaterialart(), input.GetMontageart(), input.GetRahmenForm(), input.GetGlasGewicht(),
              input.GetFestImBldr(), input.GetGlaspreisAenderungArt(), input.GetGlaspreisZuschlag().ToDouble(),
              input.GetGlasZuschlagSatz(), input.GetGlasModellZuschlagSatz(), RecordOf(*input.GetSprossenListe()),
              input.GetSprossenpreisAenderungArt(), input.GetSprossenZuschlagPreis().ToDouble(),
              input.GetSprossenZuschlagSatz(), input.GetSprossenModellZuschlagSatz(),
              RecordOf(*input.GetStufenListe()));
}

// Expects an item without these children, since AddSequence finds its sequence by name. It covers
// the same data as RecordOf but groups it by name, so a new field has to be added in both.
void test::WriteInput(Z_EvaluationInputDaten const& input, Z_ExchangeItemClass& item) {
  item.AddItem(new Z_ExchangeValue(L"likey", X_String(input.GetLieferantenKey())));
  item.AddItem(new Z_ExchangeValue(L"pdkey", X_String(input.GetProduktKey())));
  item.AddItem(new Z_ExchangeValue(L"nkstellen", X_Int32(input.GetWaehrungsNKStellen())));
  WriteBuildUp(input, AddSequence(item, L"scheibenaufbau"));
  AddClass(item, L"randverbund",
           {{L"ahkey", X_String(input.GetAbstandshalterKey())},
            {L"afkey", X_String(input.GetAbstandshalterFarbeKey())},
            {L"sdkey", X_String(input.GetSekundaerDichtungKey())},
            {L"dakey", X_String(input.GetDichtungsartKey())},
            {L"druckausgleich", X_Bool(input.WithDruckausgleich())}});
  // The order here is gsv, ref, kab, whereas the record has ref, gsv, kab; do not copy one order
  // to the other.
  AddClass(item, L"stufenglas",
           {{L"gsvkey", X_String(input.GetGlasStufenVerbundKey())},
            {L"refkey", X_String(input.GetRandEinfaerbungKey())},
            {L"kabkey", X_String(input.GetKantenBearbeitungKey())}});
  // The perimeter needs the same factor of 1000 as in RecordOf, or the two forms would read back
  // as different inputs.
  AddClass(item, L"konstruktionsdaten",
           {{L"hoehe", X_Double(input.GetHoehe())},
            {L"breite", X_Double(input.GetBreite())},
            {L"umfang", X_Double(input.GetKalkUmfang() * 1000)},
            {L"form", X_Int32(input.GetGlasForm())},
            {L"matart", X_Int32(input.GetMaterialart())},
            {L"montageart", X_Int32(input.GetMontageart())},
            {L"rahmenform", X_Int32(input.GetRahmenForm())},
            {L"gewicht", X_Double(input.GetGlasGewicht())},
            {L"fib", X_Bool(input.GetFestImBldr())}});
  WritePriceChange(item, L"glaspreisaenderung", input.GetGlaspreisAenderungArt(), input.GetGlaspreisZuschlag(),
                   input.GetGlasZuschlagSatz(), input.GetGlasModellZuschlagSatz());
  auto& muntins = AddSequence(item, L"sprossenliste");
  // Unlike the pane loop, this one dereferences each entry untested, so the muntin list must not
  // contain null; the same goes for the steps below.
  for (Z_EvaluationSprosse const* muntin : *input.GetSprossenListe()) WriteMuntin(*muntin, muntins);
  WritePriceChange(item, L"sprossenpreisaenderung", input.GetSprossenpreisAenderungArt(),
                   input.GetSprossenZuschlagPreis(), input.GetSprossenZuschlagSatz(),
                   input.GetSprossenModellZuschlagSatz());
  // Added before the loop, so an input without steps still writes an empty stufenliste.
  auto& steps = AddSequence(item, L"stufenliste");
  for (Z_EvaluationStufe const* step : *input.GetStufenListe()) {
    AddClass(steps, L"stufe",
             {{L"glasstufe_form", X_Int32(step->GetStufenForm())},
              {L"stufelaenge", X_Double(step->GetStufenLaenge())},
              {L"stufeflaeche", X_Double(step->GetStufenFlaeche())},
              {L"reflaenge", X_Double(step->GetRandEinfaebungLaenge())},
              {L"refflaeche", X_Double(step->GetRandEinfaebungFlaeche())},
              {L"kablaenge", X_Double(step->GetKantenBearbeitungLaenge())}});
  }
}

// Repeats the first pane of InputRecord. The Fill overloads are defined outside namespace test,
// unlike the RecordOf functions.
void Fill(Z_EvaluationScheibe& pane) { pane = {L"A", 4.0, nullptr, true}; }

void Fill(Z_EvaluationSprosse& muntin) {
  // Same values as the muntin in InputRecord. The eight counts 21 to 28 all differ, so two swapped
  // getters or fields cannot cancel out.
  muntin = {L"spr", L"weiss", nullptr, {18.0, 26.0}, 21, 22, 23, 24, 25, 26, 27, 28, {800.0, 450.0}};
}

// Same values as the one step in InputRecord.
void Fill(Z_EvaluationStufe& step) { step = {31, 32.0, 33.0, 34.0, 35.0, 36.0}; }

// Goes through the class's own reader, with version 2 so that the newer keys and the steps are
// filled too. A broken reader therefore also spoils each test that uses this sample.
void Fill(Z_EvaluationInputDaten& input) { Load(input, InputRecord(2)); }

void Fill(Z_EvaluationArtikel& article) {
  // Assigning a fresh article first drops whatever the object held before, and the constructor is
  // what sets the key.
  article = Z_EvaluationArtikel(L"K");
  article.SetBezeichnung(L"B");
  article.SetArtNrIntern(L"A");
  article.SetLangtext(L"L");
  article.SetEinheit(L"E");
  article.SetSortKennung(L"S");
  article.SetWarengruppe(L"W");
  article.SetBestellcode(L"C");
  // From here a number equals the field's place in the record, counting the key as 1: the weight
  // is the 9th field, the last price the 24th. Place 13 is the flag and place 23 the mode.
  article.SetGewicht(9);
  article.SetStangLaenge(10);
  article.SetPreis(Z_Currency(11));
  article.SetVerschnitt(12);
  article.SetAnzahlAusDb(true);
  article.SetVerlauf(14);
  article.SetAnzahl(15);
  article.SetBreite(16);
  article.SetHoehe(17);
  article.SetDicke(18);
  article.SetDeckbreite(19);
  article.SetLaenge(20);
  article.SetFlaeche(21);
  article.SetVolumen(22);
  // The mode cannot be given as a number; this unit name yields 4, the value ResultTest.cpp
  // expects.
  article.SetPreisModus(L"IENUM_BASISEINHEIT_KBM");
  article.SetArtikelPreis(Z_Currency(24));
}

// The amounts 5 to 41 rise in the order in which the item lists them, so a dump shows a misplaced
// field at once. Rates end in .5, which sets them apart from the whole currency amounts.
// ResultTest.cpp repeats these numbers and has to change with them.
void Fill(Z_EvaluationOutputDaten& result) {
  result.SetKalkBreite(1.5);
  result.SetKalkHoehe(2.5);
  result.SetKalkFlaeche(3.5);
  result.SetLieferzeit(4);
  result.SetKalkGrundpreis_Ermittlung(Z_Currency(5));
  result.SetKalkZuschlag_Produkt(Z_Currency(6));
  result.SetKalkZuschlag_Glas(Z_Currency(7));
  result.SetKalkZuschlag_Fix(Z_Currency(8));
  // One of six basis values, with 18, 22, 27, 36 and 39; they must not be zero, since a test
  // checks that they outlive SetEmpty.
  result.SetKalkGrundpreis_Glas_Basis(Z_Currency(9));
  result.SetKalkGrundpreis_Glas(Z_Currency(10));
  result.SetKalkZuschlag_Absthalter(Z_Currency(11));
  result.SetKalkZuschlag_SekDichtung(Z_Currency(12));
  result.SetKalkZuschlag_GasFuellung(Z_Currency(13));
  result.SetKalkZuschlag_DruckAusgleich(Z_Currency(14));
  result.SetKalkZuschlag_RandEinfaerb(Z_Currency(15));
  result.SetKalkZuschlag_StufenGlas(Z_Currency(16));
  result.SetKalkZuschlag_KantenBearb(Z_Currency(17));
  result.SetKalkGlasPreis_Basis(Z_Currency(18));
  result.SetKalkGlasPreis(Z_Currency(19));
  result.SetKalkZuschlag_Modell(Z_Currency(20));
  result.SetKalkZuschlag_Prozentual(Z_Currency(21));
  result.SetKalkGlaspreis_Brutto_Basis(Z_Currency(22));
  result.SetKalkGlaspreis_Brutto(Z_Currency(23));
  result.SetKalkGrundpreis_Sprossen(Z_Currency(24));
  result.SetKalkZuschlag_Sprossen(Z_Currency(25));
  result.SetKalkSprossenPreis(Z_Currency(26));
  result.SetKalkMaterialPreis_Brutto_Basis(Z_Currency(27));
  result.SetKalkMaterialPreis_Brutto(Z_Currency(28));
  result.SetKalkMaterialRabatt(Z_Currency(29));
  result.SetKalkRabattsatz_Glas(30.5);
  result.SetKalkRabattsatz_Sprossen(31.5);
  result.SetKalkMaterialPreis_Netto(Z_Currency(32));
  result.SetKalkZuschlag_Maut(Z_Currency(33));
  result.SetKalkZuschlag_Energie(Z_Currency(34));
  result.SetKalkGesamtMaterialPreis(Z_Currency(35));
  result.SetKalkGlasFlaechenZuschlagBasis(36);
  result.SetKalkGlasFlaechenZuschlagsatz(37.5);
  result.SetKalkGlasFlaechenZuschlagPreis(Z_Currency(38));
  result.SetKalkVerhaeltnisZuschlagBasis(39);
  result.SetKalkVerhaeltnisZuschlagSatz(40.5);
  result.SetKalkVerhaeltnisZuschlagPreis(Z_Currency(41));
  // Appends to the list instead of replacing it, so fill a new result: the expected record has
  // exactly one article.
  AddFilled<Z_EvaluationArtikel>(*result.GetArtikelListeForChange());
}

void Fill(Z_GlasRequestProdukt& request) {
  request.SetBreite(1000);
  request.SetHoehe(500);
  // Not the product of the two sides: 1000 by 500 millimetres would be 0.5 square metres, so an
  // area worked out from them would differ from the stored 0.4.
  request.SetFlaecheExakt(0.4);
  request.SetGewichtExakt(12);
  request.SetModellForm(7);
  request.SetMaterialart(AT_MaterialArtDef{5});
  request.SetPermittedBy(L"by");
  request.SetPermittedAt(L"at");
  request.SetAufrufModus(L"2");
  request.SetDrucktextSprache1(L"de");
  request.SetDrucktextSprache2(L"fr");
  // 260 does not fit into one byte; a field cut to eight bits would come back as 4.
  request.SetFolgeProduktChangedState(260);
  request.SetStufenForm(9);
  // The ids 1 to 7 pair up with seven different keys, so an id stored with the wrong key is
  // noticed.
  request.SetZidAbstandshalter(Z_ID(1));
  request.SetKeyAbstandshalter(L"AH");
  request.SetZidAbstandshalterFarbe(Z_ID(2));
  request.SetKeyAbstandshalterFarbe(L"AF");
  request.SetZidSekundaerDichtung(Z_ID(3));
  request.SetKeySekundaerDichtung(L"SD");
  request.SetZidDichtungsAusfuehrung(Z_ID(4));
  request.SetKeyDichtungsAusfuehrung(L"DA");
  request.SetZidGlasStufenVerbund(Z_ID(5));
  request.SetKeyGlasStufenVerbund(L"SV");
  request.SetZidRandeinfaerbung(Z_ID(6));
  request.SetKeyRandeinfaerbung(L"RE");
  request.SetZidKantenbearbeitung(Z_ID(7));
  request.SetKeyKantenbearbeitung(L"KB");
  request.SetMasseGedreht(true);
  request.SetFolgeProdukt(true);
  request.SetBuildErfassungsDrucktext(true);
  request.SetAufrufAusAuswertung(true);
  request.SetSingle2DConfiguration(true);
  request.SetRandverbundChanged(true);
  request.SetScheibenaufbauChanged(true);
  request.SetTechnischeWerteChanged(true);
  request.SetMultiRandverbundIncluded(true);
  request.SetMultiFolgeprodukt(true);
  request.SetStufenglas(true);
  request.SetStufenglasChanged(true);
  request.SetDruckausgleichsVentil(true);
  // The nested parts are filled in place through the ForChange getters. The service product comes
  // as a pointer and is dereferenced unchecked, so the request must already own one.
  FillLayers(request);
  Fill(request.GetTechnischeWerteForChange());
  Fill(request.GetEigenschaftenForChange());
  Fill(request.GetMultiRandverbundForChange());
  Fill(*request.GetServiceProduktForChange());
}

void Fill(Z_GlasRequestInSprosse& request) {
  request.SetSprossenBasisKey(L"spr");
  request.SetSprossenFarbeKey(L"farbe");
  request.SetSprossenParamBasisKey(L"lage");
  request.SetLieferantKey(L"li");
  request.SetGlasProduktKey(L"pd");
  request.SetSprossenFarbeInput(L"input");
  // Outer and inner colours differ in each pair, here and in the RAL and RGB values below, so a
  // mix-up of the two sides is visible.
  request.SetSystemFarbeKeyAussen(L"aussen");
  request.SetSystemFarbeKeyInnen(L"innen");
  request.SetRAL_Farbe(L"9016");
  request.SetRAL_FarbeInnen(L"8003");
  request.SetBemerkung(L"bem");
  request.SetFarbBezeichnung(L"bez");
  request.SetDrucktextSprache1(L"de");
  request.SetDrucktextSprache2(L"fr");
  request.SetSprossenFarbeFixed(true);
  request.SetSprossenFarbeChanged(true);
  request.SetZweifarbig(true);
  request.SetAusEinzelFarben(true);
  request.SetAusAbstHalterFarbe(true);
  request.SetFarbeKeyAussenFailed(true);
  request.SetFarbeKeyInnenFailed(true);
  // Three different thicknesses in unsorted order, so neither a swap nor a sort goes unnoticed.
  request.SetSZRDicke1(16);
  request.SetSZRDicke2(12);
  request.SetSZRDicke3(14);
  request.SetRGB_Farbe({1, 2, 3});
  request.SetRGB_FarbeInnen({4, 5, 6});
}

// The first seven subjects are stored by the test's own writers, the rest by the library. Each
// list names its row class, and the rows also stand alone as subjects. A new evaluation class
// needs a Fill overload and an entry here; one that the library only reads needs a RecordOf too.
Subjects test::EvaluationSubjects() {
  return {
      ReadOnly<Z_EvaluationScheibe>(),
      ReadOnlyList<Z_EvaluationScheibeListe, Z_EvaluationScheibe>(),
      ReadOnly<Z_EvaluationSprosse>(),
      ReadOnlyList<Z_EvaluationSprosseListe, Z_EvaluationSprosse>(),
      ReadOnly<Z_EvaluationStufe>(),
      ReadOnlyList<Z_EvaluationStufeListe, Z_EvaluationStufe>(),
      InputSubject(),
      SubjectOf<Z_EvaluationArtikel>({.noItem = ""}),
      WithoutLoad(ListOf<Z_EvaluationArtikelListe, Inherited(kLoad, "the library never reads it"), Z_EvaluationArtikel,
                         Z_EvaluationArtikel>({.noItem = ""})),
      SubjectOf<Z_EvaluationOutputDaten>({.noItem = ""}),
      SubjectOf<Z_GlasRequestProdukt>({"ZGlasRequestProdukt", "", "GlasRequestProdukt-ExchangeClass invalid!"}),
      WithoutLoad(SubjectOf<Z_GlasRequestInSprosse>(
          {.noItem = "", .noItemToWrite = "GlasRequestInSprosse-ExchangeClass invalid!"})),
  };
}
