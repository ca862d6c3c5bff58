// The surcharge, its price records and their rows.
#include <cmath>

#include "tests/prices/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

// PriceSubjects also holds the surcharge tables, schemes and groups, so this one instantiation
// serves them as well. The printed form of a subject becomes part of the test name, and GoogleTest
// needs such names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Prices, Contract, testing::ValuesIn(PriceSubjects()), testing::PrintToStringParamName());

using Surcharges = Quiet;
using PriceRecords = Quiet;

// These three lead to three different record classes. GZA_Prozentsatz also holds a single price,
// and GZA_Stueckliste holds none.
constexpr AT_GlasZuschlagArtDef kKindsWithPrices[] = {GZA_EinzelPreis, GZA_Preisliste, GZA_Preistabelle};

// Also what a surcharge without a price record writes in the record's place.
Bytes EmptySinglePrice() { return Pack(Z_GlasPreis_EinzelPreis()); }

TEST_F(PriceRecords, Layouts) {
  // Each price record starts with a version, its key and its class tag, followed by a second
  // version and the data of that class. The tag comes before the data, so a loader knows the class
  // before it reads any of it.
  EXPECT_EQ(Pack(*Filled<Z_GlasPreis_EinzelPreis>()), Pack(V(1), Z_ID(21), L"GLASEINZELPREIS", V(1), Z_Currency(12.5)));
  EXPECT_EQ(Pack(*Filled<Z_GlasPreis_PreisListe>()),
            Pack(V(1), Z_ID(22), L"GLASPREISLISTE", V(1), Pack(V(1), 1, V(1), 1.5, Z_Currency(40.0))));
  // The width grid comes before the height grid, then the cells. Each list is a version, a row
  // count and the rows, and each row has its own version.
  EXPECT_EQ(Pack(*Filled<Z_GlasPreis_PreisTabelle>()),
            Pack(V(1), Z_ID(23), L"GLASPREISTABELLE", V(1), Pack(V(1), 1, V(1), 500.0), Pack(V(1), 1, V(1), 800.0),
                 Pack(V(1), 1, V(1), Z_Currency(99.9))));
}

TEST_F(PriceRecords, Items) {
  Item const single = Written(*Filled<Z_GlasPreis_EinzelPreis>());
  EXPECT_EQ(Dump(*single), "v1 zid=#21 classname='GLASEINZELPREIS' archiv=<blob>");
  // The blob of a single price is the bare amount, without a version in front.
  EXPECT_EQ(BlobBytes(*single), Pack(Z_Currency(12.5)));
  EXPECT_EQ(Dump(*Written(*Filled<Z_GlasPreis_PreisListe>())),
            "v1 zid=#22 classname='GLASPREISLISTE' liste[z_glasstaffelpreis{v1 flaechebis=1.5 staffelpreis=$40.0000}] "
            "archiv=<blob>");
  EXPECT_EQ(Dump(*Written(*Filled<Z_GlasPreis_PreisTabelle>())),
            "v1 zid=#23 classname='GLASPREISTABELLE' liste[z_glastabellenraster{v1 raster=500.0}] "
            "liste[z_glastabellenraster{v1 raster=800.0}] liste[z_glastabellenvalue{v1 preis=$99.9000}] archiv=<blob>");
}

TEST_F(PriceRecords, TheBlobOfAListOnlyMarksThatItsRowsTravel) {
  auto const list = Filled<Z_GlasPreis_PreisListe>();
  Item const empty = Written(Z_GlasPreis_PreisListe());
  // Without the blob the rows in the item are not taken over, so the one filled row stays. With
  // the blob but without rows the list is emptied, which lets a reader tell "no rows" from "rows
  // not sent".
  EXPECT_TRUE(Read(*list, Without(*empty, L"archiv")));
  EXPECT_EQ(list->GetGlasStaffelpreisListe()->Anzahl(), 1);
  EXPECT_TRUE(Read(*list, Without(*empty, L"liste")));
  EXPECT_EQ(list->GetGlasStaffelpreisListe()->Anzahl(), 0);
}

TEST_F(PriceRecords, RefuseAnotherKindAndKeepTheirData) {
  auto const single = Filled<Z_GlasPreis_EinzelPreis>();
  auto const table = Filled<Z_GlasPreis_PreisTabelle>();
  // A refused Load leaves one message. Read reports the refusal by its result, and CopyData leaves
  // the target as it was, as the last comparison shows.
  EXPECT_FALSE(Load(*single, Pack(*table)));
  EXPECT_EQ(messages.Take().size(), 1U);
  EXPECT_FALSE(Read(*single, Written(*table)));
  single->CopyData(table.get());
  EXPECT_EQ(Pack(*single), Pack(*Filled<Z_GlasPreis_EinzelPreis>()));
}

TEST_F(PriceRecords, ATagThatNamesNoKindIsCarriedOn) {
  Z_GlasPreis_EinzelPreis price;
  // The item has only a tag and no amount, so the amount stays zero while the tag "other" is taken
  // over.
  ASSERT_TRUE(Read(price, MakeItem(1, {{L"classname", X_String(L"other")}})));
  EXPECT_EQ(Pack(*Own(price.CreateCopy())), Pack(V(1), Z_ID(), L"other", V(1), Z_Currency()));
  Z_GlasPreis_EinzelPreis target;
  // CreateCopy carries the foreign tag along, but CopyData sees two different tags and leaves the
  // target an empty single price.
  target.CopyData(&price);
  EXPECT_EQ(Pack(target), EmptySinglePrice());
}

TEST_F(PriceRecords, AMissingListCountsAsEmptyAndTheReplacedOneIsTheCallers) {
  auto const price = Filled<Z_GlasPreis_PreisListe>();
  // The old list must be taken into ownership before the setter runs, because the setter drops the
  // pointer without deleting the list.
  auto const replaced = Own(price->GetGlasStaffelpreisListeForChange());
  price->SetStaffelreisListe(nullptr);
  EXPECT_EQ(replaced->Anzahl(), 1);
  // A null list packs like an empty one, and the Load below makes a new list for its row.
  EXPECT_EQ(Pack(*price), Pack(Z_GlasPreis_PreisListe(Z_ID(22))));
  EXPECT_TRUE(Load(*price, Pack(*Filled<Z_GlasPreis_PreisListe>())));
  EXPECT_EQ(price->GetGlasStaffelpreisListe()->Anzahl(), 1);
}

TEST_F(PriceRecords, GridsAreSortedByReadersAndCreateCopyButNotByCopyData) {
  Z_GlasTabellenRasterListe grid;
  for (double const step : {900.0, 500.0, 700.0}) grid.AddTail(Z_GlasTabellenRaster(step));
  Bytes const ascending = Pack(V(1), 3, V(1), 500.0, V(1), 700.0, V(1), 900.0);
  Z_GlasTabellenRasterListe other;
  EXPECT_TRUE(Load(other, Pack(grid)));
  EXPECT_EQ(Pack(other), ascending);
  EXPECT_TRUE(Read(other, Written(grid)));
  EXPECT_EQ(Pack(other), ascending);
  EXPECT_EQ(Pack(*Own(grid.CreateCopy())), ascending);
  // CopyData keeps the order 900, 500, 700, while Load, Read and CreateCopy above all end with
  // 500, 700, 900.
  other.CopyData(&grid);
  EXPECT_EQ(Pack(other), Pack(grid));
}

TEST_F(PriceRecords, ATableCopiedWithItsOwnerHasItsGridsInOrder) {
  Z_GlasZuschlag const surcharge(GZA_Preistabelle, AT_GlasPreisBezugDef{1});
  // The reference cast relies on GZA_Preistabelle having created a table in the constructor.
  auto& table = dynamic_cast<Z_GlasPreis_PreisTabelle&>(*surcharge.GetGlasPreisForChange());
  for (double const step : {900.0, 500.0}) table.GetGlasBreitenRaster()->AddTail(Z_GlasTabellenRaster(step));
  auto const copy = Own(surcharge.CreateCopy());
  auto const& copied = dynamic_cast<Z_GlasPreis_PreisTabelle const&>(*copy->GetGlasPreis());
  // The steps went in as 900, 500. Their ascending order shows that copying the owner orders the
  // grids as their own CreateCopy does, and not as CopyData would leave them.
  EXPECT_EQ(Pack(*copied.GetGlasBreitenRaster()), Pack(V(1), 2, V(1), 500.0, V(1), 900.0));
}

TEST_F(PriceRecords, StepsAndCellsCalculate) {
  Z_GlasTabellenRaster step(100.0);
  step *= 3;
  step -= Z_GlasTabellenRaster(50.0);
  // 100 * 3 - 50 gives 250, and -250 * 0.5 + 250 gives 125.
  EXPECT_EQ((-step * 0.5 + step).GetRaster(), 125.0);
  Z_GlasTabellenRaster const nan(std::nan(""));
  // Both ordered comparisons must be false for NaN, so neither may be written as the negation of
  // the opposite one.
  EXPECT_TRUE(nan != nan && !(nan <= step) && !(nan >= step));
  Z_GlasTabellenValue cell(Z_Currency(10.0));
  cell += cell * 2;
  // The cell is 10 + 20 = 30 by now, and -30 * 0.5 - 30 gives -45.
  EXPECT_EQ((-cell * 0.5 - cell).GetPreis(), Z_Currency(-45.0));
  EXPECT_LT(-cell, cell);
}

TEST_F(Surcharges, LayoutAndItem) {
  Z_GlasZuschlag const surcharge = Surcharge(GZA_Prozentsatz);
  // The price record is packed whole, with its own version, key and tag, after the fields of the
  // surcharge.
  EXPECT_EQ(Pack(surcharge), Pack(V(1), 6, 4, 7.5, Z_ID(31), Z_Currency(3.25), *Filled<Z_GlasPreis_EinzelPreis>()));
  EXPECT_EQ(Dump(*Written(surcharge), 1),
            "v1 glaszuschlagart=6 glaspreisbezug=4 zuschlagsatz=7.5 preisgruppe=#31 mindestzuschlagpreis=$3.2500 "
            "zuschlagpreis{...}");
}

TEST_F(Surcharges, ReadersNormaliseKindAndReference) {
  // Each row gives the stored kind and reference, then what must be read. Kind 9 or 0 becomes 1
  // and reference 0 or 5 becomes 3, while 7 with 4 passes unchanged. Loading from bytes and
  // reading from an item must agree on this.
  for (auto const [kind, reference, readKind, readReference] : {std::array{9, 0, 1, 3}, {0, 5, 1, 3}, {7, 4, 7, 4}}) {
    Z_GlasZuschlag loaded;
    Z_GlasZuschlag read;
    EXPECT_TRUE(Load(loaded, Pack(V(1), kind, reference, 0.0, Z_ID(), Z_Currency(), EmptySinglePrice())));
    EXPECT_TRUE(
        Read(read, MakeItem(1, {{L"glaszuschlagart", X_Int32(kind)}, {L"glaspreisbezug", X_Int32(reference)}})));
    EXPECT_EQ(loaded.GetZuschlagArt(), readKind);
    EXPECT_EQ(loaded.GetPreisBezug(), readReference);
    EXPECT_EQ(Pack(read), Pack(loaded));
  }
}

TEST_F(Surcharges, TakeEveryPriceKindWhateverTheyHold) {
  for (auto const stored : kKindsWithPrices) {
    Z_GlasZuschlag source = Surcharge(stored);
    source.SetZuschlagArt(GZA_NotSet);  // the price record's own tag decides
    // GZA_Stueckliste stands for a target that holds no record, so the incoming one has to be
    // created and not just replaced.
    for (auto const held : {GZA_EinzelPreis, GZA_Preisliste, GZA_Preistabelle, GZA_Stueckliste}) {
      Z_GlasZuschlag loaded = Surcharge(held), read = loaded, copied = loaded;
      EXPECT_TRUE(Load(loaded, Pack(source)));
      EXPECT_TRUE(Read(read, Written(source)));
      copied.CopyData(&source);
      for (auto const* result : {&loaded, &read, &copied}) EXPECT_EQ(Pack(*result), Pack(source)) << stored << held;
    }
  }
}

TEST_F(Surcharges, APriceTagThatNamesNoKindNeedsAHeldRecord) {
  // A record of kind 2 whose price carries the tag "other", which names no class to create. A
  // record already held can take in the data and the tag; with none held, both Load and Read fail.
  Bytes const record = Pack(V(1), 2, 1, 0.0, Z_ID(), Z_Currency(), V(1), Z_ID(), L"other", V(1), Z_Currency(2.0));
  Z_GlasZuschlag holding = Surcharge(GZA_EinzelPreis);
  EXPECT_TRUE(Load(holding, record));
  EXPECT_EQ(Pack(holding), record);
  Z_GlasZuschlag without;
  EXPECT_FALSE(Load(without, record));
  EXPECT_EQ(messages.Take().size(), 1U);
  EXPECT_FALSE(Read(without, Written(holding)));
}

TEST_F(Surcharges, ARefusedPriceItemLeavesTheHeldRecord) {
  Z_GlasZuschlag surcharge = Surcharge(GZA_Preistabelle);
  Item const item = Written(Surcharge(GZA_Preisliste));
  item->GetItemClass(L"zuschlagpreis")->AddVersionEntry(2);
  // Read still succeeds although the price inside was refused for its version, so its result does
  // not tell a caller that the old table is still in place.
  EXPECT_TRUE(Read(surcharge, item));
  EXPECT_EQ(Pack(*surcharge.GetGlasPreis()), Pack(*Filled<Z_GlasPreis_PreisTabelle>()));
}

TEST_F(Surcharges, WithoutAPriceRecordStoreAnEmptyOneAndCopyAsTheyAre) {
  Z_GlasZuschlag const surcharge = Surcharge(GZA_Stueckliste);
  // The byte layout has no gap for a missing price, so an empty single price fills the place. The
  // item just leaves the entry out, and a copy stays without a record.
  EXPECT_EQ(Pack(surcharge), Pack(V(1), 7, 4, 7.5, Z_ID(31), Z_Currency(3.25), EmptySinglePrice()));
  EXPECT_EQ(Written(surcharge)->GetItem(L"zuschlagpreis"), nullptr);
  EXPECT_EQ(Own(surcharge.CreateCopy())->GetGlasPreis(), nullptr);
}

TEST_F(Surcharges, SetEmptyKeepsKindReferenceGroupAndRows) {
  for (auto const kind : kKindsWithPrices) {
    Z_GlasZuschlag surcharge = Surcharge(kind);
    // Taken before SetEmpty, as this is the expected state afterwards: a single price keeps its
    // key 21 but loses its amount, while a list or table keeps its rows.
    Bytes const price =
        kind == GZA_EinzelPreis ? Pack(Z_GlasPreis_EinzelPreis(Z_ID(21))) : Pack(*surcharge.GetGlasPreis());
    surcharge.SetEmpty();
    EXPECT_EQ(Pack(surcharge), Pack(V(1), kind, 4, 0.0, Z_ID(31), Z_Currency(), price));
  }
}

TEST_F(Surcharges, CreateZuschlagPreisLeavesTheSurchargeWithoutARecord) {
  Z_GlasZuschlag const surcharge = Surcharge(GZA_EinzelPreis);
  // The new record belongs to the caller, and the surcharge gives up the one it held even though
  // it is const here.
  EXPECT_TRUE(Own(surcharge.CreateZuschlagPreis(GZA_Preistabelle))->IstGlasPreisTabelle());
  EXPECT_EQ(surcharge.GetGlasPreis(), nullptr);
}

TEST_F(Surcharges, OwnersForwardAndReachTheAmountOfASinglePriceOnly) {
  Z_GlasDichtungZuschlag row;
  // Changes the kind but not the record: the row still holds a single price, which is why the
  // amount of 3.0 set below can be read back.
  row.SetZuschlagArt(GZA_Preisliste);
  row.SetZuschlagSatz(1.5);
  row.SetPreisgruppe(Z_ID(5));
  row.SetMindestZuschlagPreis(Z_Currency(2.0));
  row.SetZuschlagPreis(Z_Currency(3.0));
  // Passing the row its own surcharge must leave all values as they are.
  row.SetGlasZuschlag(row.GetGlasZuschlag());
  EXPECT_EQ(Pack(row.GetZuschlagArt(), row.GetZuschlagSatz(), row.GetIdPreisgruppe(), row.GetMindestZuschlagPreis(),
                 row.GetZuschlagPreis()),
            Pack(4, 1.5, Z_ID(5), Z_Currency(2.0), Z_Currency(3.0)));
  EXPECT_EQ(row.GetGlasZuschlag()->GetPreisBezug(), 2);

  Z_GlasZuschlag const withList = Surcharge(GZA_Preisliste);
  row.SetGlasZuschlag(&withList);
  // Has no effect while a price list is held, and the getter then returns zero.
  row.SetZuschlagPreis(Z_Currency(3.0));
  EXPECT_EQ(row.GetZuschlagPreis(), Z_Currency());
  EXPECT_EQ(Pack(*row.GetGlasZuschlag()), Pack(withList));
}

}  // namespace
}  // namespace test
