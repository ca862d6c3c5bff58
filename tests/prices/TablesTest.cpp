// The surcharge tables, the base-price schemes and the groups.
#include "tests/prices/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using SealSurcharges = Quiet;
using SizeSurcharges = Quiet;
using StepSurcharges = Quiet;
using SupplierRates = Quiet;
using Schemes = Quiet;
using Groups = Quiet;

// Builds the bytes of any version from 1 to 6. Versions 2 to 6 each append one field: the standard
// flag, the key text, the row's own key, the text of the Ausf and the designation. The leading
// Z_ID(2) is the key of the Ausf, so the row's own Z_ID(1) is absent before version 4.
Bytes SealRecord(int version, Z_LStringW const& designation = L"bez") {
  return Pack(V(version), Z_ID(2), 3.0, Surcharge(GZA_Preisliste), 8.0, 20.0, L"code", PackIf(version >= 2, true),
              PackIf(version >= 3, L"KEY"), PackIf(version >= 4, Z_ID(1)), PackIf(version >= 5, L"ausf"),
              PackIf(version >= 6, designation));
}

TEST_F(SealSurcharges, EveryVersionLoads) {
  EXPECT_EQ(Pack(*Filled<Z_GlasDichtungZuschlag>()), SealRecord(6));
  for (int version = 1; version <= 6; ++version) {
    SCOPED_TRACE(version);
    // Starts from a filled row to show what happens to fields that an older record lacks: the
    // flag, key text, own key and Ausf text are reset, but the designation keeps "bez". The stored
    // text is "read" so that the two cases can be told apart.
    auto const row = Filled<Z_GlasDichtungZuschlag>();
    ASSERT_TRUE(Load(*row, SealRecord(version, L"read")));
    EXPECT_EQ(row->IstStandardDichtungZuschlag(), version >= 2);
    EXPECT_EQ(row->GetKeyDichtungsAusf(), version >= 3 ? L"KEY" : L"");
    EXPECT_EQ(row->GetZid(), Z_ID(version >= 4 ? 1 : 0));
    EXPECT_EQ(row->GetBezDichtungsAusf(), version >= 5 ? L"ausf" : L"");
    EXPECT_EQ(row->GetBezeichnungT(), version >= 6 ? L"read" : L"bez");
  }
}

TEST_F(SealSurcharges, ItemAndItsBlob) {
  auto const row = Filled<Z_GlasDichtungZuschlag>();
  Item const item = Written(*row);
  EXPECT_EQ(Dump(*item),
            "v3 zid=#1 dichtungsausf_key='KEY' dichtungsausf=#2 dichtungsausf_bez='ausf' bezeichnungt='bez' hoehe=3.0 "
            "minszrmass=8.0 maxszrmass=20.0 bestellcode='code' standardzuschlag=true archiv=<blob>");
  // The surcharge has no entry of its own in the item; it travels in the blob behind a version.
  EXPECT_EQ(BlobBytes(*item), Pack(V(1), Surcharge(GZA_Preisliste)));

  // An entry without a value and an empty blob leave the row as it was.
  EXPECT_TRUE(Read(*row, MakeItem(1, {{L"hoehe", X_Double()}, {L"archiv", X_Blob()}})));
  EXPECT_EQ(Pack(*row), SealRecord(6));
  EXPECT_FALSE(Read(*row, With(*item, {L"archiv", X_Int32(1)})));
  // A blob that ends after its version is refused with a message. The entry of the wrong type
  // above is refused without one, so one message is left in all.
  EXPECT_FALSE(Read(*row, With(*item, {L"archiv", Blob(Pack(V(1)))})));
  EXPECT_EQ(messages.Take().size(), 1U);
}

TEST_F(SealSurcharges, SetEmptyKeepsTheKeyAndLookupsFindTheFirstRow) {
  Z_GlasDichtungZuschlagListe list;
  list.AddTail(new Z_GlasDichtungZuschlag(Z_ID(8), Z_ID(9)));
  // Adds two equal rows behind the first, so each lookup that matches both must return the one at
  // index 1.
  AddFilled<Z_GlasDichtungZuschlag, Z_GlasDichtungZuschlag>(list);
  EXPECT_EQ(list.GetElementByZid(Z_ID(1)), list[1]);
  EXPECT_EQ(list.GetElementByDichtungsAusfZid(Z_ID(9)), list[0]);
  EXPECT_EQ(list.GetElementByKey(L"key"), list[1]);
  list[1]->SetEmpty();
  // Only the row's own key Z_ID(1) survives; the key of the Ausf is cleared with the rest. The
  // surcharge is emptied too, as the rate below shows.
  EXPECT_EQ(Pack(*list[1]),
            Pack(V(6), Z_ID(), 0.0, *list[1]->GetGlasZuschlag(), 0.0, 0.0, L"", false, L"", Z_ID(1), L"", L""));
  EXPECT_EQ(list[1]->GetZuschlagSatz(), 0.0);
}

// The parameters are double so that whole numbers in the calls are packed as the eight-byte values
// that the layout needs. The surcharge is the one that a new row starts with.
Bytes SizeRow(double width, double height, int version = 1) {
  return Pack(V(version), width, height, Z_GlasZuschlag(GZA_EinzelPreis, AT_GlasPreisBezugDef{1}));
}

TEST_F(SizeSurcharges, AreOrderedByWidthAndHeightAndFoundWithinATolerance) {
  EXPECT_EQ(Pack(Z_GlasGroessenZuschlag()), SizeRow(0, 0));
  Z_GlasGroessenZuschlagListe list;
  // The second row is stored as version 2; it is accepted and written again as version 1.
  ASSERT_TRUE(Load(list, Pack(V(1), 3, SizeRow(2002, 500), SizeRow(1000.5, 800, 2), SizeRow(1000.5, 600))));
  // The copy is ordered by width first and by height within the same width, so 1000.5 x 600 comes
  // before 1000.5 x 800.
  EXPECT_EQ(Pack(*Own(list.CreateCopy())),
            Pack(V(1), 3, SizeRow(1000.5, 600), SizeRow(1000.5, 800), SizeRow(2002, 500)));
  // A width of 1000 finds the row with 1000.5, but 1999 is too far from 2002.
  EXPECT_EQ(list.GetElementByBreiteAndHoehe(1000, 800), list[1]);
  EXPECT_EQ(list.GetElementByBreiteAndHoehe(1999, 500), nullptr);
}

TEST_F(StepSurcharges, RecordTravelsAsTheBlobAndVersion1KeepsTheLaterFields) {
  auto const row = Filled<Z_GlasStufenZuschlag>();
  // The fields that only version 2 has. They are packed before the row changes, to be compared
  // again afterwards.
  Bytes const later = Pack(14, L"bezT", row->GetLangTexte(), L"bez");
  EXPECT_EQ(Pack(*row), Pack(V(2), 20, 1.0, 2.0, 3.0, Surcharge(GZA_Preistabelle), L"code", later));
  EXPECT_EQ(Dump(*Written(*row)), "v1 archiv=<blob>");
  EXPECT_EQ(BlobBytes(*Written(*row)), Pack(*row));

  Bytes const early = Pack(4.0, 5.0, 6.0, Surcharge(GZA_EinzelPreis), L"old");
  EXPECT_TRUE(Read(*row, MakeItem(1, {{L"archiv", Blob(Pack(V(0), 21, early))}})));  // a blob's version is not judged
  // The form 21 is read as 1 and the early fields are replaced. The blob ends before the later
  // fields, so the row keeps its former ones.
  EXPECT_EQ(Pack(*row), Pack(V(2), 1, early, later));
  row->SetEmpty();
  EXPECT_EQ(Pack(*row), Pack(V(2), 1, 0.0, 0.0, 0.0, Z_GlasZuschlag(GZA_NotSet, AT_GlasPreisBezugDef{1}), L"", 0, L"",
                             V(0), 0, L""));
}

TEST_F(StepSurcharges, OnlyTheFactoryNormalisesTheForm) {
  Z_GlasStufenZuschlagListe list;
  // The factory turns the form 25 into 1. The lookup compares the form it is given as it stands,
  // so asking for 25 finds nothing.
  list.AddTail(list.CreateStufenZuschlag(25));
  EXPECT_EQ(list.GetElementByStufenform(AT_GlasStufenFormDef{1}), list[0]);
  EXPECT_EQ(list.GetElementByStufenform(AT_GlasStufenFormDef{25}), nullptr);
}

TEST_F(SupplierRates, LayoutsAndItems) {
  EXPECT_EQ(Pack(*Filled<Z_GlasFlaechenVerhaeltnisZuschlag>()), Pack(V(1), 2.5, 1, 6, 15.0));
  EXPECT_EQ(Dump(*Written(*Filled<Z_GlasFlaechenVerhaeltnisZuschlag>())),
            "v1 flaecheab=2.5 verhaeltnisb=1 verhaeltnish=6 zuschlagsatz=15.0");
  EXPECT_EQ(Pack(*Filled<Z_GlasSprFlaechenZuschlag>()), Pack(V(1), 4, Z_Currency(8.5)));
  EXPECT_EQ(Dump(*Written(*Filled<Z_GlasSprFlaechenZuschlag>())), "v1 anzahlbis=4 zuschlag=$8.5000");
  Z_GlasModellZuschlag const plain(0, 5.0, 6.0, 7.0);
  // For model number 0 the getters return zero for all three rates, while the stored 5, 6 and 7
  // still go into the item.
  EXPECT_EQ(plain.GetGlasZuschlagSatz() + plain.GetSprossenZuschlagSatz() + plain.GetSandwichZuschlagSatz(), 0.0);
  EXPECT_EQ(Dump(*Written(plain)),
            "v1 glasmodellnr=0 glaszuschlagsatz=5.0 sprossenzuschlagsatz=6.0 sandwichzuschlagsatz=7.0");
}

TEST_F(SupplierRates, OlderModelRecordsAreConverted) {
  struct Case {
    int version, stored, read;
    double sandwich;
  };
  // Version 1 numbers are converted: 0 becomes 990 and 1 becomes 0. From version 2 on, 0 stays 0.
  // An unlisted number such as 55 becomes 990.
  for (auto const& c : {Case{1, 0, 990, 0.0},
                        {1, 1, 0, 0.0},
                        {1, 102, 102, 3.0},
                        {2, 0, 0, 0.0},
                        {2, 207, 207, 0.0},
                        {3, 55, 990, 9.0}}) {
    auto const row = Filled<Z_GlasModellZuschlag>();
    // Only version 3 stores the sandwich rate. The filled row starts with 3.0, which stays for the
    // stored 102 of version 1 and is set to zero in the other cases of versions 1 and 2.
    EXPECT_TRUE(Load(*row, Pack(V(c.version), c.stored, 7.0, 8.0, PackIf(c.version == 3, 9.0))));
    EXPECT_EQ(Pack(*row), Pack(V(3), c.read, 7.0, 8.0, c.sandwich)) << c.version << " " << c.stored;
  }
}

TEST_F(SupplierRates, TheModelListLosesTwoRowsOnlyThroughAnArchive) {
  Z_GlasModellZuschlagListe list, other;
  list.Init();
  EXPECT_EQ(list.GetElementByForm(31), list.GetElementByIdx(1));
  // Both ways start from the same list. The item brings all 40 rows across, while the bytes below
  // bring 38, without the forms 102 and 207.
  EXPECT_TRUE(Read(other, Written(list)));
  EXPECT_EQ(other.Anzahl(), 40);
  EXPECT_TRUE(Load(other, Pack(list)));
  EXPECT_EQ(other.Anzahl(), 38);
  EXPECT_TRUE(other.GetElementByForm(102) == nullptr && other.GetElementByForm(207) == nullptr);
}

TEST_F(SupplierRates, TheLargerRatioSortsFirst) {
  // 4:3 and 8:6 are equal, and 16:9 sorts before 4:3. A height of 0 counts as a ratio of zero
  // instead of an infinite one, so 3:0 sorts behind 1:6 and equals 0:5.
  for (auto const [b1, h1, b2, h2, order] :
       {std::array{4, 3, 8, 6, 0}, {16, 9, 4, 3, -1}, {3, 0, 1, 6, 1}, {3, 0, 0, 5, 0}}) {
    Z_GlasFlaechenVerhaeltnisZuschlag first, second;
    first.SetVerhaeltnisB(b1);
    first.SetVerhaeltnisH(h1);
    second.SetVerhaeltnisB(b2);
    second.SetVerhaeltnisH(h2);
    EXPECT_EQ(Z_GlasFlaechenVerhaeltnisZuschlag::CompareByVerhaeltnis(&first, &second), order) << b1 << ":" << h1;
  }
}

TEST_F(Schemes, EveryVersionLoads) {
  Bytes const sizes = Pack(V(1), 1, V(1), 1000.0, 2000.0, Surcharge(GZA_EinzelPreis));
  Bytes const bands = Pack(V(1), 1, V(1), L"GLASPREISLISTE", 2, 2.0, true, *Filled<Z_GlasPreis_PreisTabelle>());
  // Up to version 2 the record has an extra text, which the reader skips. The designation is there
  // from version 2 and the method from version 4, so version 2 holds both texts.
  auto const record = [&](int version, Z_LStringW const& designation, int method) {
    return Pack(V(version), Z_ID(1), Z_ID(2), L"kurz", PackIf(version <= 2, L"dropped"), L"lang",
                PackIf(version >= 2, designation), true, 30, sizes, bands, PackIf(version >= 4, method));
  };
  EXPECT_EQ(Pack(*Filled<Z_GlasGrundPreisErmittlung>()), record(4, L"bez", 2));
  for (int version = 1; version <= 4; ++version) {
    auto const scheme = Filled<Z_GlasGrundPreisErmittlung>();
    // The scheme starts with method 2, and 3 is offered as the stored one. Every version must end
    // with 1: the first three because they lack the field, the fourth because 3 is not accepted.
    EXPECT_TRUE(Load(*scheme, record(version, L"read", 3)));
    EXPECT_EQ(Pack(*scheme), record(4, version >= 2 ? L"read" : L"bez", 1)) << version;
  }

  Item const item = Written(*Filled<Z_GlasGrundPreisErmittlung>());
  EXPECT_EQ(Dump(*item),
            "v1 zid=#1 id_lieferant=#2 kurzbez='kurz' langbez='lang' bezeichnungt='bez' aktiv=true rastersprung=30 "
            "groessenzuschlag_berechnung=2 preisermittlungliste=<blob> grossenzuschlagliste=<blob> archiv=null");
  // Each list travels as a blob of its own, with another version in front of the list's bytes.
  EXPECT_EQ(BlobBytes(*item, L"preisermittlungliste"), Pack(V(1), bands));
  EXPECT_EQ(BlobBytes(*item, L"grossenzuschlagliste"), Pack(V(1), sizes));
}

TEST_F(Schemes, CopyDataToKeepsTheTargetsKeyAndListsAndSetEmptyKeepsKeysAndFlag) {
  auto const scheme = Filled<Z_GlasGrundPreisErmittlung>();
  Z_GlasGrundPreisErmittlung target(Z_ID(9));
  auto const* bands = target.GetGlasPreisErmittlungListe();
  EXPECT_FALSE(scheme->CopyDataTo(nullptr));
  // Copying onto itself must succeed without losing data, because the same scheme is the source of
  // the next copy.
  EXPECT_TRUE(scheme->CopyDataTo(scheme.get()) && scheme->CopyDataTo(&target));
  // The target keeps its list object and only gets new rows, so pointers to the list stay valid.
  EXPECT_EQ(target.GetGlasPreisErmittlungListe(), bands);
  // The lookup matches the upper limit of a band within a small tolerance: 2.0005 finds the band
  // up to 2.0, but 1.5 finds nothing although it lies below that limit.
  EXPECT_EQ(bands->GetElementByFlaeche(2.0005), bands->pFirst());
  EXPECT_EQ(bands->GetElementByFlaeche(1.5), nullptr);
  auto const expected = Filled<Z_GlasGrundPreisErmittlung>();
  expected->SetZid(Z_ID(9));
  EXPECT_EQ(Pack(target), Pack(*expected));
  target.SetEmpty();
  // Both keys and the active flag stay, the two lists end up without rows, and the method returns
  // to 1.
  EXPECT_EQ(Pack(target), Pack(V(4), Z_ID(9), Z_ID(2), L"", L"", L"", true, 0, V(1), 0, V(1), 0, 1));
}

TEST_F(Schemes, ABandWithoutAPriceStoresTheOneThatItsTagWouldGive) {
  for (auto const* tag : {L"", L"GLASEINZELPREIS", L"glaspreisliste", L"GLASPREISTABELLE"}) {
    Z_GlasPreisermittlung band, read;
    band.SetClassName(tag);
    bool const table = band.IstPreisliste() || band.IstPreistabelle();
    // A band tagged as a price list stores an empty table, just like one tagged as a table; other
    // tags store a single price. A price is written even when the band has none, so the record
    // stays complete and the Load below can succeed.
    EXPECT_EQ(Pack(band), Pack(V(1), tag, 3, 0.0, false,
                               table ? Pack(Z_GlasPreis_PreisTabelle()) : Pack(Z_GlasPreis_EinzelPreis())));
    EXPECT_EQ(Own(band.CreateCopy())->GetGlasPreis(), nullptr);
    EXPECT_TRUE(Load(read, Pack(band)));
  }
}

TEST_F(Schemes, ABandReadsThePriceKindThatWasStored) {
  auto const band = Own(Z_GlasPreisermittlungListe::CreateGrundpreis_PreisListe());
  EXPECT_TRUE(band->GetGlasPreis()->IstGlasPreisTabelle());
  // The band's tag is GLASPREISLISTE both before and after, yet the table gives way to a list,
  // because the tag inside the stored price record decides. The reference 7 is not accepted and
  // becomes 3.
  EXPECT_TRUE(Load(*band, Pack(V(2), L"GLASPREISLISTE", 7, 1.0, false, *Filled<Z_GlasPreis_PreisListe>())));
  EXPECT_TRUE(band->GetGlasPreis()->IstGlasPreisListe());
  EXPECT_EQ(band->GetPreisBezug(), 3);
}

TEST_F(Groups, LayoutsAndItems) {
  Bytes const names = Pack(Z_ID(1), Z_ID(2), L"kurz", L"lang");
  auto const price = Filled<Z_GlasPreisgruppe>();
  auto const discount = Filled<Z_GlasRabattgruppe>();
  // Version 1 has no designation, so the filled "bez" stays.
  EXPECT_TRUE(Load(*price, Pack(V(1), names, Z_Currency(5.0))) && Load(*discount, Pack(V(1), names, 0.5)));
  EXPECT_EQ(Pack(*price), Pack(V(2), names, L"bez", Z_Currency(5.0)));
  EXPECT_EQ(Pack(*discount), Pack(V(2), names, L"bez", 0.5));
  // Clears the names but leaves the keys, the price and the discount rate.
  price->SetEmpty();
  discount->SetEmpty();
  std::string const keys = "v1 zid=#1 id_lieferant=#2 kurzbez='' langbez='' bezeichnungt='' ";
  EXPECT_EQ(Dump(*Written(*price)), keys + "preis=$5.0000 archiv=null");
  EXPECT_EQ(Dump(*Written(*discount)), keys + "rabattsatz=0.5 archiv=null");
}

TEST_F(Groups, KeepAReceivedBlobUntilTheyAreEmptied) {
  Z_GlasPreisgruppe group, copy;
  EXPECT_TRUE(Read(group, MakeItem(1, {{L"archiv", Blob(Pack(42))}})));
  // An entry of the wrong type is accepted here and ignored, so the blob received before is still
  // held.
  EXPECT_TRUE(Read(group, MakeItem(1, {{L"archiv", X_Int32(1)}})));
  // The copy must be made before SetEmpty, which drops the blob from the group but not from the
  // copy.
  group.CopyDataTo(&copy);
  group.SetEmpty();
  EXPECT_EQ(BlobBytes(*Written(copy)), Pack(42));
  EXPECT_EQ(BlobBytes(*Written(group)), Bytes());
}

TEST_F(Groups, AreFoundByNameWhateverItsCase) {
  Z_GlasRabattgruppenListe list;
  AddFilled<Z_GlasPreisgruppe, Z_GlasRabattgruppe>(list);  // the first is of another class
  EXPECT_EQ(list.GetElementByIdx(0), nullptr);
  // Both rows are filled with the same key and names, so finding the second one shows that the
  // lookups pass over a row of another class.
  EXPECT_EQ(list.GetElementByZid(Z_ID(1)), list[1]);
  EXPECT_EQ(list.GetElementByBez(L"KURZ"), list[1]);
  EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(2), L"Kurz"), list[1]);
  EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(3), L"kurz"), nullptr);
}

}  // namespace
}  // namespace test
