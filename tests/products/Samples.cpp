/*
 * Provides the sample objects of the product tests. An overload of Fill exists for each type and
 * sets fixed values, mostly different from field to field, so that two mixed-up fields show in a
 * record or item. The overloads build on one another: products share one common part, and derived
 * types fill their base first. The tests repeat these values as literals, so a change here means
 * changing the expected records and dumps too. At the end the types are gathered, with the
 * messages they report, for the shared contract tests.
 */
#include "tests/products/Samples.h"

using namespace test;

namespace {

// The part that all product kinds share. Flags not set here, such as the editing lock, keep their
// initial value, which the tests expect to be false.
void FillProduct(Z_GlasProdukt& product) {
  product.SetZid(Z_ID(1));
  product.SetIDLieferant(Z_ID(2));
  product.SetKurzBez(L"kurz");
  product.SetLangBez(L"lang");
  product.SetBezeichnungT(L"bez");
  product.SetAktiv(true);
  product.SetRandverbundAustausch(AT_RandverbundAustauschDef{2});
  product.SetProduktAufbauArt(PAA_Dreifach);
  product.SetZidProduktgruppe(Z_ID(3));
  product.SetZidDruckTextAufbau(Z_ID(4));
  product.SetZidProduktRegeln({Z_ID(61), Z_ID(62)});
  product.SetZidAbstandshalter(Z_ID(5));
  product.SetZidSekundaerDichtung(Z_ID(6));
  product.SetZidGlasStufenVerbund(Z_ID(7));
  product.SetZidRandeinfaerbung(Z_ID(8));
  product.SetZidKantenbearbeitung(Z_ID(9));
  product.SetZidRabattgruppe(Z_ID(10));
  // The surcharge is reached through a pointer, so the product must already have one at this
  // point.
  Fill(*product.GetProduktZuschlag());
  product.SetBestellcode(L"code");
  product.SetLieferZeit(14);
  product.SetZidFolgeProdukt(Z_ID(11));
  product.SetPreisAufAnfrage(true);
  product.SetPruefDokument(L"doc");
  product.SetBModusGlas(true);
  product.SetBModusGlasDichtung(true);
  product.SetBModusFuellung(true);
  // This thickness and the build-up text below do not match the layers, which add up to 4 + 16 + 6
  // + 12 + 8.5 = 46.5. Tests can thus tell stored values from computed ones.
  product.SetGesamtDicke(44.0);
  product.SetProduktAufbau(L"aufbau");
  product.SetSortierKennung(L"sort");
  product.SetIdPreisfindungsgruppe(Z_ID(12));
  product.SetFolgeglasInaktiv(true);
  FillTexts(product.GetLangTexteForChange(), L"Produkt");
  Fill(product.GetEigenschaftenForChange());
  Fill(product.GetTechnischeWerteForChange());
  Fill(product.GetMassGrenzenForChange());
  Fill(product.GetAenderbarFlagsForChange());
  // The product is passed as its layers base, so the same function also serves objects that have
  // just the layers.
  FillLayers(product);
}

// Adds a group below the parent and returns its position, so that calls can be nested to build a
// branch. The parent must be a valid position in the tree, as its key and path are read from
// there.
Z_TListPos AddGroup(Z_GlasProduktgruppenTree& tree, Z_TListPos const& parent, int key, Z_LStringW const& text) {
  auto group = std::make_unique<Z_GlasProduktgruppe>(Z_ID(key));
  group->SetParentId(tree.pCurr(parent)->GetZid());
  group->SetTreeText(text);
  // The path continues that of the parent, for example 550\A and then 550\A\A1.
  group->SetTreePath(tree.pCurr(parent)->GetTreePath() + L"\\" + text);
  // The rank is the number of children present before this one is added, so siblings count from 0
  // in the order of the calls.
  group->SetRang(tree.ChildCount(parent));
  // The pointer is released at the very last, so the group is freed if one of the setters throws.
  return tree.AddChild(parent, group.release());
}

}  // namespace

// No two layers are alike in key or thickness, so a layer in the wrong place is noticed. Pane 2
// alone is turned.
void test::FillLayers(vitrea::ProductLayers& layers) {
  layers.GetGlasProduktScheibe1ForChange() = {Z_ID(41), 4.0, false};
  layers.GetGlasProduktScheibe2ForChange() = {Z_ID(42), 6.0, true};
  layers.GetGlasProduktScheibe3ForChange() = {Z_ID(43), 8.5, false};
  layers.GetGlasProduktScheibe4ForChange() = {Z_ID(44), 10.0, false};
  layers.GetGlasProduktSZR1ForChange() = {Z_ID(51), 16.0};
  layers.GetGlasProduktSZR2ForChange() = {Z_ID(52), 12.0};
  layers.GetGlasProduktSZR3ForChange() = {Z_ID(53), 14.0};
}

// Marks a list item as one page of a longer list. The start counts from 0, so 2 with a total of 3
// means the last place. The inner result is a temporary that lives until the end of the statement,
// long enough for the outer call to use it.
Item test::Page(Z_ExchangeItemClass const& listItem, int start, int total) {
  return With(*With(listItem, {L"startidx", X_Int32(start)}), {L"anzahl", X_Int32(total)});
}

// True and false are mixed so that a flag read from the wrong place tends to show.
void Fill(Z_GlasEigenschaften& properties) {
  properties.SetWaermeschutz(true);
  properties.SetSonnenschutz(false);
  properties.SetSelbstreinigend(true);
  properties.SetEntspiegelt(true);
  properties.SetVerspiegelt(false);
}

void Fill(Z_GlasProduktEigenschaften& properties) {
  // The cast selects the overload for the general properties. Without it the function would call
  // itself without end.
  Fill(static_cast<Z_GlasEigenschaften&>(properties));
  properties.SetSchallschutz(false);
  properties.SetDurchwurfhemmend(true);
  properties.SetDurchbruchhemmend(false);
  properties.SetUeberkopfAusstattung(false);
  properties.SetStufenglasZulassung(true);
}

void Fill(Z_GlasTechnischeWerte& values) {
  values.SetTech_UG_Wert(0.6);
  values.SetTech_G_Wert(52.0);
  values.SetTech_TL_Wert(73.0);
  values.SetTech_RL_Wert(15.0);
  values.SetTech_RA_Wert(96.0);
  values.SetTech_SC_Wert(0.65);
  values.SetTech_RW_Wert(32.0);
  // 7 comes through a record unchanged, whereas 9 is turned into -1 on reading.
  values.SetWiderstandsKlasse(AT_WiderstandsKlasseDef{7});
}

// The numbers run from 1 to 12 in the order of the record, so a swapped pair is seen at once. The
// active flag stands in front of them.
void Fill(Z_GlasMassGrenzen& limits) {
  limits.SetAktiv(true);
  limits.SetMinKalkMass(1.0);
  limits.SetMinKalkFlaeche(2.0);
  limits.SetMaxFlaeche(3.0);
  limits.SetMinKonstMass_X(4.0);
  limits.SetMinKonstMass_Y(5.0);
  limits.SetMaxKonstMass_X(6.0);
  limits.SetMaxKonstMass_Y(7.0);
  limits.SetMaxSeitenV_A(8);
  limits.SetMaxSeitenV_zuB(9);
  limits.SetBisKantenLaenge(10.0);
  limits.SetMaxSeitenV_A_Kante(11);
  limits.SetMaxSeitenV_zuB_Kante(12);
}

// The flags start out true. Turning off just two, at places 2 and 13 of the record, makes them
// stand out.
void Fill(Z_GlasProduktAenderbarFlags& flags) {
  flags.SetAbstandshalterFarbeAenderbar(false);
  flags.SetScheibe3DickeAenderbar(false);
}

// Assigning a whole new pane replaces every field. Unlike pane 1 of the sample layers, which has
// the same key and thickness, this one is turned.
void Fill(Z_GlasProduktScheibe& pane) { pane = {Z_ID(41), 4.0, true}; }

void Fill(Z_GlasProduktSZR& cavity) { cavity = {Z_ID(51), 16.0}; }

void Fill(Z_GlasProduktVorlage& product) {
  FillProduct(product);
  product.SetZidGrundPreisErmittlung(Z_ID(13));
  product.SetZidGrundPreisErmittlung_AM(Z_ID(14));
}

// A variant has no price keys of its own here, just the key of the template it belongs to.
void Fill(Z_GlasProduktVariante& product) {
  FillProduct(product);
  product.SetZidProduktVorlage(Z_ID(15));
}

void Fill(Z_SandwichProdukt& product) {
  // The cast picks the template overload, which sets the common part and the two price keys.
  Fill(static_cast<Z_GlasProduktVorlage&>(product));
  // 1 and 0 are also what unknown values are read as. They differ from the 2 and 10 of an emptied
  // product, so clearing them is noticed.
  product.SetSandwichAuswertungsArt(AT_SandwichAuswertungsArtDef{1});
  product.SetSandwichPostextArt(AT_SandwichPostextArtDef{0});
}

// The values stand alone: the parent key 2 has no counterpart in the path, which begins with the
// root key 550.
void Fill(Z_GlasProduktgruppe& group) {
  group.SetZid(Z_ID(1));
  group.SetParentId(Z_ID(2));
  group.SetTreeText(L"text");
  group.SetTreePath(L"550\\text");
  group.SetSystemItem(true);
  group.SetRang(4);
}

void Fill(Z_GlasProduktgruppenTree& tree) {
  // Clearing first allows a tree that already has groups, such as a standard tree, to be filled as
  // well.
  tree.RemoveAll();
  // With false the root gets the key 550 and a path that begins with it. A standard tree, made
  // with true, has 450.
  tree.Init(false, L"Root");
  Z_TListPos root;
  tree.pNext(root);
  // The inner call runs first and gives the position of A, below which A1 is then added. The
  // result is Root(A(A1) B C) with ranks 0, 1, 2 on the second level.
  AddGroup(tree, AddGroup(tree, root, 1, L"A"), 11, L"A1");
  AddGroup(tree, root, 2, L"B");
  AddGroup(tree, root, 3, L"C");
}

void Fill(Z_GlasMultiRandverbund& summary) {
  summary.SetZidAbstandshalter(Z_ID(1));
  summary.SetZidAbstandshalterFarbe(Z_ID(2));
  summary.SetZidSekundaerDichtung(Z_ID(3));
  summary.SetZidDichtungsAusfuehrung(Z_ID(4));
  summary.SetKeyAbstandshalter(L"ah");
  summary.SetKeyAbstandshalterFarbe(L"af");
  summary.SetKeySekundaerDichtung(L"sd");
  summary.SetKeyDichtungsAusfuehrung(L"da");
  // Three of the six flags are set, alternating with those left false in the order of the record.
  summary.SetDruckausgleichsVentil(true);
  summary.SetAbstandshalterFarbeMultiple(true);
  summary.SetDichtungsAusfuehrungMultiple(true);
}

void Fill(Z_GlasServiceProdukt& service) {
  // Both products are temporaries that end with this statement, so the service product must take
  // what it needs during the call and may not keep the pointers.
  service.SetDataByGlasProdukt(Filled<Z_SandwichProdukt>().get(), Filled<Z_GlasProduktVariante>().get());
  // The values from here on are set directly and after the call above, so they hold whatever that
  // call has filled in.
  service.SetZidAbstandshalterFarbe(Z_ID(71));
  service.SetZidDichtungsAusfuehrung(Z_ID(72));
  service.SetKeyAbstandshalter(L"ah");
  service.SetKeyAbstandshalterFarbe(L"af");
  service.SetKeySekundaerDichtung(L"sd");
  service.SetKeyDichtungsAusfuehrung(L"da");
  service.SetKeyGlasStufenVerbund(L"sv");
  service.SetKeyRandeinfaerbung(L"re");
  service.SetKeyKantenbearbeitung(L"kb");
  service.SetDruckausgleichsVentil(true);
  service.SetPSIWert(0.04);
}

void Fill(Z_GlasStandardProdukt& product) {
  // Assigning a new object drops any earlier state. The arguments are the key and the product
  // group.
  product = Z_GlasStandardProdukt(Z_ID(1), Z_ID(2));
  product.SetKurzBez(L"kurz");
  product.SetLangBez(L"lang");
  product.SetBezeichnungT(L"bez");
  product.SetAktiv(true);
  product.SetZidProduktVorlage(Z_ID(3));
}

void Fill(Z_GlasProduktUebersicht& row) {
  // The arguments are the key, the supplier and the product group, in this order.
  row = Z_GlasProduktUebersicht(Z_ID(1), Z_ID(2), Z_ID(3));
  row.SetLieferantKey(L"lief");
  row.SetKurzBez(L"kurz");
  row.SetLangBez(L"lang");
  row.SetBezeichnungT(L"bez");
  row.SetStandardKurzBez(L"skurz");
  row.SetStandardLangBez(L"slang");
  row.SetProduktAufbauArt(PAA_Zweifach);
  row.SetLieferZeit(14);
  row.SetGesamtDicke(24.0);
  row.SetProduktAufbau(L"4-16-4");
  // A new row is active, so false shows that the flag is really carried along.
  row.SetAktiv(false);
  row.SetZidAbstandshalter(Z_ID(4));
  row.SetZidScheibe1(Z_ID(5));
  row.SetZidScheibe2(Z_ID(6));
  row.SetZidScheibe3(Z_ID(7));
  row.SetZidScheibe4(Z_ID(8));
  // The item shows this key as id_gasfuellung, the one cavity key among the four pane keys and the
  // spacer.
  row.SetZidSZR1(Z_ID(9));
  Fill(row.GetEigenschaftenForChange());
  Fill(row.GetTechnischeWerteForChange());
}

void Fill(Z_GlasStandardProduktUebersicht& row) {
  // The active flag is not set below. The expected true comes from this constructor, while the
  // flag of the product itself is turned off.
  row = Z_GlasStandardProduktUebersicht(Z_ID(1), Z_ID(2));
  row.SetKurzBez(L"kurz");
  row.SetLangBez(L"lang");
  row.SetLieferantKurzBez(L"lief");
  row.SetProduktKurzBez(L"pkurz");
  row.SetProduktLangBez(L"plang");
  row.SetZidProduktvorlage(Z_ID(3));
  row.SetProduktAktiv(false);
}

// Lists each type with the source name and the texts its messages must carry. The texts are
// spelled out as they are reported, even where they name another class: a pane and a cavity report
// the same text as a template.
Subjects test::ProductSubjects() {
  std::string const noTemplate = "ProduktVorlage-ExchangeClass invalid!";
  std::string const noBasis = "GlasBasis-ExchangeClass invalid!";
  std::string const noList = "GlasListe-ExchangeClass invalid!";
  std::string const badGlass = "GlasListe: Glas-Class invalid!";
  // The list entries also name the element types to fill the list with. The product group is
  // marked as having no exchange item, so the contract tests can leave that part out for it.
  return {
      SubjectOf<Z_GlasEigenschaften>({"ZGlasEigenschaften"}),
      SubjectOf<Z_GlasProduktEigenschaften>({"ZGlasEigenschaften", "ProduktEigenschaften-ExchangeClass invalid!"}),
      SubjectOf<Z_GlasTechnischeWerte>({"ZGlasTechnischeWerte"}),
      SubjectOf<Z_GlasMassGrenzen>({"ZGlasMassGrenzen"}),
      SubjectOf<Z_GlasProduktAenderbarFlags>({"ZGlasProduktAenderbarFlags"}),
      SubjectOf<Z_GlasProduktScheibe>({"ZGlasProduktElement", noTemplate}),
      SubjectOf<Z_GlasProduktSZR>({"ZGlasProduktElement", noTemplate}),
      ListOf<Z_GlasProduktElementListe, Z_GlasProduktScheibe, Z_GlasProduktSZR>(
          {.source = "ZGlasProduktElement", .noItem = noList, .badChild = badGlass}),
      SubjectOf<Z_GlasProduktVorlage>({"ZGlasProdukt", noTemplate}),
      SubjectOf<Z_GlasProduktVariante>({"ZGlasProdukt", "ProduktVariante-ExchangeClass invalid!"}),
      SubjectOf<Z_SandwichProdukt>({"ZGlasProdukt", noTemplate}),
      ListOf<Z_GlasProduktListe, Z_GlasProduktVorlage, Z_GlasProduktVariante, Z_SandwichProdukt>(
          {.source = "ZGlasProdukt", .noItemToWrite = noList}),
      WithoutItem(SubjectOf<Z_GlasProduktgruppe>({"ZGlasProduktgruppe"})),
      ListOf<Z_GlasProduktgruppeListe, Z_GlasProduktgruppe>({"ZGlasProduktgruppe"}),
      SubjectOf<Z_GlasProduktgruppenTree>({"ZGlasProduktgruppe"}),
      SubjectOf<Z_GlasMultiRandverbund>({"ZGlasMultiRandverbund", "GlasServiceProdukt-ExchangeClass invalid!"}),
      SubjectOf<Z_GlasServiceProdukt>({"ZGlasServiceProdukt"}),
      ListOf<Z_GlasServiceProduktListe, Z_GlasServiceProdukt>({"ZGlasServiceProdukt"}),
      SubjectOf<Z_GlasStandardProdukt>({"ZGlasStandardProdukt"}),
      ListOf<Z_GlasStandardProduktListe, Z_GlasStandardProdukt>({"ZGlasStandardProdukt"}),
      SubjectOf<Z_GlasProduktUebersicht>({"ZGlasProduktUebersicht", noBasis}),
      ListOf<Z_GlasProduktUebersichtListe, Z_GlasProduktUebersicht>(
          {.source = "ZGlasProduktUebersicht", .noItem = noList, .badChild = badGlass}),
      SubjectOf<Z_GlasStandardProduktUebersicht>({"ZGlasStandardProduktUebersicht", noBasis}),
      ListOf<Z_GlasStandardProduktUebersichtListe, Z_GlasStandardProduktUebersicht>({
          .source = "ZGlasStandardProduktUebersicht",
          .noItem = "GlasStandardProduktListe-ExchangeClass invalid!",
          .badChild = badGlass,
      }),
  };
}
