// The value parts and the layers of a product, the standard product and the overview rows.
#include "tests/products/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using Parts = Quiet;
using Rows = Quiet;

// Checks both stored forms of a filled T, the archive record and the exchange item. The dump goes
// one level deep, so nested items appear as {...}.
template <class T>
void ExpectForms(Bytes const& record, std::string const& item) {
  EXPECT_EQ(Pack(*Filled<T>()), record) << item;
  EXPECT_EQ(Dump(*Written(*Filled<T>()), 1), item);
}

// The twelve limits that both record versions share. Whole numbers and doubles must stay as they
// are typed here, because the type decides the bytes.
Bytes Limits() { return Pack(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8, 9, 10.0, 11, 12); }

TEST_F(Parts, LayoutsAndItems) {
  // The general glass properties come first with their own version, followed by the version and
  // flags of the product part. In the item that second version is the entry named after the class.
  ExpectForms<Z_GlasProduktEigenschaften>(
      Pack(V(1), true, false, true, true, false, V(1), false, true, false, false, true),
      "v1 v1:z_glasprodukteigenschaften waerme=true sonne=false reinigend=true entspiegelt=true verspiegelt=false "
      "schall=false durchwurf=true durchbruch=false ueberkopf=false stufen=true");
  ExpectForms<Z_GlasTechnischeWerte>(Pack(V(1), 0.6, 52.0, 73.0, 15.0, 96.0, 0.65, 32.0, 7),
                                     "v1 ug=0.6 g=52.0 tl=73.0 rl=15.0 ra=96.0 sc=0.65 rw=32.0 ws_klasse=7");
  // Record and item count their versions separately: the record is at 2 since it has the active
  // flag, the item at 1.
  ExpectForms<Z_GlasMassGrenzen>(
      Pack(V(2), true, Limits()),
      "v1 aktiv=true minkalkmass=1.0 minkalkflaeche=2.0 maxflaeche=3.0 minmass_x=4.0 minmass_y=5.0 maxmass_x=6.0 "
      "maxmass_y=7.0 seitenv_a=8 seitenv_b=9 kantenlaenge=10.0 seitenv_akante=11 seitenv_bkante=12");
  // An element record carries the version and tag of the common part, then the version and fields
  // of the pane itself.
  ExpectForms<Z_GlasProduktScheibe>(
      Pack(V(1), L"ProduktScheibe", V(2), Z_ID(41), 4.0, true),
      "v1 v1:z_glasproduktscheibe classname='ProduktScheibe' id_glas=#41 glasdicke=4.0 gedreht=true");
  ExpectForms<Z_GlasProduktSZR>(Pack(V(1), L"ProduktSZR", V(1), Z_ID(51), 16.0),
                                "v1 v1:z_glasproduktszr classname='ProduktSZR' id_gasfuellung=#51 szrdicke=16.0");
  ExpectForms<Z_GlasMultiRandverbund>(
      Pack(V(1), Z_ID(1), Z_ID(2), Z_ID(3), Z_ID(4), L"ah", L"af", L"sd", L"da", true, false, true, false, true, false),
      "v1 ahzid=#1 afzid=#2 sdzid=#3 dazid=#4 ahkey='ah' afkey='af' sdkey='sd' dakey='da' druckausgleich=true "
      "ah_multiple=false af_multiple=true sd_multiple=false da_multiple=true dra_multiple=false");
}

TEST_F(Parts, EachChangeableFlagHasItsOwnKeyAndPlace) {
  std::size_t place = 0;
  // The keys stand in the order of the record, so the counter gives the byte to expect. For
  // example scheibe1 is the sixth key and clears byte 6, byte 0 being the version.
  for (Z_LStringW const key :
       {L"abstandshalter", L"abstandshalterfarbe", L"sekundaerdichtung", L"rueckenabdeckung", L"druckausgleichsventil",
        L"scheibe1", L"scheibe2", L"scheibe3", L"scheibe4", L"szr", L"scheibe1dicke", L"scheibe2dicke",
        L"scheibe3dicke", L"scheibe4dicke", L"szr1dicke", L"szr2dicke", L"szr3dicke"}) {
    Z_GlasProduktAenderbarFlags flags;
    // The item holds one key. The sixteen flags it leaves out must stay true.
    Read(flags, MakeItem(1, {{L"gpaf_" + key, X_Bool(false)}}));
    Bytes expected(18, std::byte{1});
    expected[++place] = std::byte{0};
    EXPECT_EQ(Pack(flags), expected) << place;
  }
}

TEST_F(Parts, OlderRecordsLoad) {
  Z_GlasMassGrenzen limits;
  // Version 1 has no active flag, and limits loaded from it come out active.
  EXPECT_TRUE(Load(limits, Pack(V(1), Limits())));
  EXPECT_TRUE(limits.IstAktiv());
  Z_GlasProduktScheibe pane;
  // Version 1 of a pane ends with a text that has no field any more. It still has to be read past,
  // or whatever follows in the archive would be misread.
  EXPECT_TRUE(Load(pane, Pack(V(1), L"ProduktScheibe", V(1), Z_ID(41), 4.0, true, L"dropped")));
  EXPECT_TRUE(pane.Equals(*Filled<Z_GlasProduktScheibe>()));
}

// Follows an unset value through an item, a record and CopyData. The item keeps null and the
// record turns it into 0. CopyData keeps it for the general property Sonnenschutz but gives 0 for
// the product property Schallschutz.
TEST_F(Parts, NullSurvivesAnItemButNotARecord) {
  Z_GlasProduktEigenschaften const unstated;
  Z_GlasProduktEigenschaften read, loaded, copied;
  Read(read, Written(unstated));
  Load(loaded, Pack(unstated));
  copied.CopyData(&unstated);
  // A copy onto itself must not turn the nulls into zeros, which the next check would notice.
  read.CopyData(&read);
  EXPECT_TRUE(read.GetDBSonnenschutz().IsNull() && read.GetDBSchallschutz().IsNull());
  EXPECT_TRUE(loaded.GetDBSonnenschutz() == X_Int32(0) && loaded.GetDBSchallschutz() == X_Int32(0));
  EXPECT_TRUE(copied.GetDBSonnenschutz().IsNull() && copied.GetDBSchallschutz() == X_Int32(0));
  // Equals takes null and 0 for the same value, so the loaded object matches although its fields
  // are no longer null. A 5 does make a difference.
  EXPECT_TRUE(unstated.Equals(unstated) && unstated.Equals(loaded));
  loaded.SetDBStufenglasZulassung(X_Int32(5));
  EXPECT_FALSE(unstated.Equals(loaded));
}

TEST_F(Parts, ProductPropertiesTreatTheGlassPropertiesApart) {
  auto const properties = Filled<Z_GlasProduktEigenschaften>();
  // SetEmpty clears the product part alone: the general flag stays true and the product flag
  // becomes null.
  properties->SetEmpty();
  EXPECT_TRUE(properties->IstWaermeschutz() && properties->GetDBDurchwurfhemmend().IsNull());
  Item const item = Written(*Filled<Z_GlasProduktEigenschaften>());
  // Version 2 for the class entry makes the read fail at the product part. The general part has
  // arrived by then and is kept.
  item->AddVersionEntry(2, L"z_glasprodukteigenschaften");
  Z_GlasProduktEigenschaften read;
  EXPECT_FALSE(Read(read, item));
  EXPECT_TRUE(read.IstWaermeschutz() && read.GetDBDurchwurfhemmend().IsNull());
}

TEST_F(Parts, TheResistanceClassIsNormalisedWhenReadOrCopied) {
  Z_GlasTechnischeWerte values, read, loaded, copied;
  EXPECT_TRUE(values.Equals(values));
  values.SetWiderstandsKlasse(AT_WiderstandsKlasseDef{9});
  // Neither a null nor an item without the value displaces the 9 set before.
  values.SetDBWiderstandsKlasse(X_Int32());
  EXPECT_TRUE(Read(values, MakeItem(1)));
  EXPECT_EQ(values.GetDBWiderstandsKlasse(), X_Int32(9));
  Read(read, Written(values));
  Load(loaded, Pack(values));
  copied.CopyData(&values);
  // The setter accepts 9, but an item, a record and a copy each deliver -1. The unset UG value
  // stays null through the item alone.
  for (auto const* result : {&read, &loaded, &copied}) {
    EXPECT_EQ(result->GetDBWiderstandsKlasse(), X_Int32(-1));
    EXPECT_EQ(result->GetDBTech_UG_Wert().IsNull(), result == &read);
    // Equals sees no difference between the 9 here and the -1 in the results, nor between null and
    // the value that replaced it.
    EXPECT_TRUE(values.Equals(*result));
  }
}

TEST_F(Parts, AChildWithoutATagIsOfTheKindBeforeIt) {
  Item const cavity = Written(*Filled<Z_GlasProduktSZR>());
  // Builds a list item from two children, taking ownership of both. A null child is passed on as
  // it is, for the failing case below.
  auto const listOf = [](Item first, Item second) {
    auto sequence = std::make_unique<Z_ExchangeItemSequence>(L"liste");
    sequence->AddItem(std::move(first));
    sequence->AddItem(std::move(second));
    Item item = MakeItem(0);
    item->AddItem(std::move(sequence));
    return item;
  };
  Z_GlasProduktElementListe list;
  // The tag is matched without regard to case. The second child has no tag and becomes a cavity
  // because the first was one.
  EXPECT_TRUE(
      Read(list, listOf(With(*cavity, {L"classname", X_String(L"produktszr")}), Without(*cavity, L"classname"))));
  EXPECT_TRUE(list.GetElementByIdx(1)->IstGlasProduktSZR());
  // The first child has no tag and no predecessor to take the kind from.
  EXPECT_FALSE(Read(list, listOf(Without(*cavity, L"classname"), nullptr)));

  // An unknown tag ends the loading. The element before it stays in the list, and a single message
  // is reported.
  EXPECT_FALSE(Load(list, Pack(V(1), 2, L"PRODUKTSZR", Z_GlasProduktSZR(), L"other", Z_GlasProduktSZR())));
  EXPECT_EQ(list.Anzahl(), 1);
  EXPECT_EQ(messages.Take().size(), 1U);
}

TEST_F(Parts, TheEdgeSealSummaryKeepsItsKeysWhenEmptied) {
  auto const summary = Filled<Z_GlasMultiRandverbund>();
  summary->SetEmpty();
  // The four keys stay, the four texts are emptied, and the six zero bytes are the six flags.
  EXPECT_EQ(Pack(*summary), Pack(V(1), Z_ID(1), Z_ID(2), Z_ID(3), Z_ID(4), L"", L"", L"", L"", Bytes(6)));
}

TEST_F(Rows, StandardProduct) {
  // The fields behind the texts, which are the same in both record versions.
  Bytes const tail = Pack(true, Z_ID(2), Z_ID(3));
  ExpectForms<Z_GlasStandardProdukt>(
      Pack(V(2), Z_ID(1), L"kurz", L"lang", L"bez", tail),
      "v1 zid=#1 kurzbez='kurz' langbez='lang' bezeichnungt='bez' aktiv=true id_produktgruppe=#2 id_produktvorlage=#3");
  Z_GlasStandardProdukt product(Z_ID(9));
  // The target keeps its own key 9 while the other fields are taken over.
  Filled<Z_GlasStandardProdukt>()->CopyDataTo(&product);
  EXPECT_EQ(product.GetZid(), Z_ID(9));
  // Version 1 has no designation, so the one copied before stays. The key does come from the
  // record and is 1 from here on.
  EXPECT_TRUE(Load(product, Pack(V(1), Z_ID(1), L"k", L"l", tail)));
  EXPECT_EQ(product.GetBezeichnungT(), L"bez");
  product.SetEmpty();
  // Emptying clears the three texts but leaves the keys and the active flag.
  EXPECT_EQ(Pack(product), Pack(V(2), Z_ID(1), L"", L"", L"", tail));
}

Bytes OverviewRecord(int version, Z_LStringW const& supplier, Z_LStringW const& designation,
                     Z_LStringW const& buildUp) {
  // PackIf adds its field from the given version on: the designation from 2, the supplier's text
  // from 3 and the build-up from 4. The first two sit in the middle of the record, so a reader
  // must know the version before it gets there.
  return Pack(V(version), Z_ID(1), Z_ID(2), PackIf(version >= 3, supplier), L"kurz", L"lang",
              PackIf(version >= 2, designation), L"skurz", L"slang", Z_ID(3), 2, 14, 24.0, false, Z_ID(4), Z_ID(5),
              Z_ID(6), Z_ID(7), Z_ID(8), Z_ID(9), *Filled<Z_GlasProduktEigenschaften>(),
              *Filled<Z_GlasTechnischeWerte>(), PackIf(version >= 4, buildUp));
}

TEST_F(Rows, ProductOverview) {
  ExpectForms<Z_GlasProduktUebersicht>(
      OverviewRecord(4, L"lief", L"bez", L"4-16-4"),
      "v2 zid=#1 id_lieferant=#2 lieferant_kurzbez='lief' kurzbez='kurz' langbez='lang' bezeichnungt='bez' "
      "standardprodukt_kurzbez='skurz' standardprodukt_langbez='slang' id_produktgruppe=#3 produktaufbauart=2 "
      "lieferzeit=14 gesamtdicke=24.0 produktaufbau='4-16-4' aktiv=false id_abstandshalter=#4 id_scheibe1=#5 "
      "id_scheibe2=#6 id_scheibe3=#7 id_scheibe4=#8 id_gasfuellung=#9 eigenschaften{...} techwerte{...}");
  for (int version = 1; version <= 3; ++version) {
    // The row is filled beforehand to show what happens to fields that a record lacks. From
    // version 2, for instance, the designation becomes "read", the supplier's text stays "lief"
    // and the build-up is emptied.
    auto const row = Filled<Z_GlasProduktUebersicht>();
    EXPECT_TRUE(Load(*row, OverviewRecord(version, L"read", L"read", L"")));
    EXPECT_EQ(Pack(*row), OverviewRecord(4, version >= 3 ? L"read" : L"lief", version >= 2 ? L"read" : L"bez", L""));
  }
  auto const copy = Own(Filled<Z_GlasProduktUebersicht>()->CreateCopy());
  EXPECT_EQ(copy->GetZid(), Z_ID());
  // CreateCopy leaves the key empty. Putting it back allows the whole record to be compared.
  copy->SetZid(Z_ID(1));
  EXPECT_EQ(Pack(*copy), OverviewRecord(4, L"lief", L"bez", L"4-16-4"));
  EXPECT_TRUE(Z_GlasProduktUebersicht(Z_ID()).IstAktiv());
}

TEST_F(Rows, StandardProductOverview) {
  // All fields but the key, so that the same bytes serve for the original and for its copy with an
  // empty key.
  Bytes const fields = Pack(L"kurz", L"lang", L"lief", L"pkurz", L"plang", Z_ID(2), Z_ID(3), true, false);
  ExpectForms<Z_GlasStandardProduktUebersicht>(
      Pack(V(1), Z_ID(1), fields),
      "v1 zid=#1 kurzbez='kurz' langbez='lang' lieferant_kurzbez='lief' standardprodukt_kurzbez='pkurz' "
      "standardprodukt_langbez='plang' id_produktgruppe=#2 id_produktvorlage=#3 aktiv=true produkt_aktiv=false");
  EXPECT_EQ(Pack(*Own(Filled<Z_GlasStandardProduktUebersicht>()->CreateCopy())), Pack(V(1), Z_ID(), fields));
}

// Reads a page into an empty list and returns the messages this caused. It runs for product lists
// and overview lists alike.
template <class List, class Element>
Lines PageMessages(Messages& messages) {
  List rows, list;
  AddFilled<Element>(rows);
  // The page starts at index 2 of 3, so its one row belongs in the last place.
  Item const page = Page(*Written(rows), 2, 3);
  // A plain value among the rows is no row item. It provokes the second message while the proper
  // row is still accepted.
  page->GetItemSequence(L"liste")->AddItem(new Z_ExchangeValue(L"value", X_Int32(1)));
  // The second call runs because the first returns false, and both have to fail. They cause one
  // message each, in this order.
  EXPECT_FALSE(list.AddFromExchangeItem(nullptr, nullptr) || list.AddFromExchangeItem(page.get(), nullptr));
  EXPECT_EQ(list.GetElementByZid(Z_ID(1)), list[2]);
  // Without this check, two nulls would satisfy the comparison above.
  EXPECT_NE(list[2], nullptr);
  return messages.Take();
}

TEST_F(Rows, ArrivePageByPage) {
  // The overview lists share the texts of the product lists, so three of the four cases expect the
  // same text for a bad child.
  std::string const noProducts = "GlasProduktListe-ExchangeClass invalid!";
  std::string const noStandards = "GlasStandardProduktListe-ExchangeClass invalid!";
  std::string const badChild = "GlasStandardProduktListe: GlasStandardProduktListe-Class invalid!";
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((PageMessages<Z_GlasProduktListe, Z_SandwichProdukt>(messages)),
            (Lines{noProducts, "GlasProduktListe: GlasProdukt-Class invalid!"}));
  EXPECT_EQ((PageMessages<Z_GlasStandardProduktListe, Z_GlasStandardProdukt>(messages)),
            (Lines{noStandards, badChild}));
  EXPECT_EQ((PageMessages<Z_GlasProduktUebersichtListe, Z_GlasProduktUebersicht>(messages)),
            (Lines{noProducts, badChild}));
  EXPECT_EQ((PageMessages<Z_GlasStandardProduktUebersichtListe, Z_GlasStandardProduktUebersicht>(messages)),
            (Lines{noStandards, badChild}));
}

}  // namespace
}  // namespace test
