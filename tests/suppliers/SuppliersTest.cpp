// Suppliers and their price settings.
#include "tests/suppliers/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

// Each contract test runs once for each subject, so a class added to SupplierSubjects is covered
// without a new test here.
INSTANTIATE_TEST_SUITE_P(Suppliers, Contract, testing::ValuesIn(SupplierSubjects()), testing::PrintToStringParamName());

using Suppliers = Quiet;
using PriceSettings = Quiet;
using Settings = Z_GlasLieferantenEinstellungen;

TEST_F(Suppliers, RecordsLeaveTheBlobOutAndVersion1TheDesignation) {
  auto const supplier = Filled<Z_GlasLieferant>();
  EXPECT_EQ(Pack(*supplier), Pack(V(2), Z_ID(1), L"geber", L"kurz", L"lang", L"bez"));
  // A version 1 record ends before the designation. Loading it replaces the key and the three
  // texts, while "bez" and the blob keep what the sample had.
  ASSERT_TRUE(Load(*supplier, Pack(V(1), Z_ID(9), L"g", L"k", L"l")));
  Item const item = Written(*supplier);
  EXPECT_EQ(Dump(*item), "v1 zid=#9 datengeber='g' kurzbez='k' langbez='l' bezeichnungt='bez' archiv=<blob>");
  EXPECT_EQ(BlobBytes(*item), Pack(L"opaque"));
}

TEST_F(Suppliers, OnlyAnAcceptedItemEmptiesTheSupplier) {
  auto const supplier = Filled<Z_GlasLieferant>();
  // Version 2 is beyond what the supplier's item reader accepts. The refusal must come before any
  // field is cleared, so the comparison with a fresh sample includes the blob bytes.
  EXPECT_FALSE(Read(*supplier, MakeItem(2, {{L"langbez", X_String(L"new")}})));
  EXPECT_EQ(DumpWithBlobs(*Written(*supplier)), DumpWithBlobs(*Written(*Filled<Z_GlasLieferant>())));
  // Once the item is accepted, fields it lacks become empty and the blob null, but the key #1
  // stays although the item names none.
  EXPECT_TRUE(Read(*supplier, MakeItem(1, {{L"langbez", X_String(L"new")}})));
  EXPECT_EQ(Dump(*Written(*supplier)), "v1 zid=#1 datengeber='' kurzbez='' langbez='new' bezeichnungt='' archiv=null");
}

TEST_F(Suppliers, ListNamesItsNodesByTagAndFindsExactNames) {
  Z_GlasLieferantListe list;
  list.AddTail(new Z_GlasLieferant(Z_ID(7)));
  AddFilled<Z_GlasLieferant>(list);
  // Two levels reach the list and the names of its children; the content of each child is printed
  // as three dots.
  EXPECT_EQ(Dump(*Written(list), 2), "liste[GLAS_LIEFERANT{...} GLAS_LIEFERANT{...}]");
  EXPECT_EQ(list.GetElementByZid(Z_ID(1)), list[1]);
  EXPECT_EQ(list.GetElementByKey(L"kurz"), list[1]);
  EXPECT_EQ(list.GetElementByKey(L"KURZ"), nullptr);
}

/// The sample's record as that version has it.
Bytes SettingsRecord(int version) {
  auto const s = Filled<Settings>();
  // PackIf contributes its values only if the condition holds, so each condition names the version
  // that introduced the field. The arguments follow byte order, not version order: the separator
  // of version 6 stands before the tree of version 2.
  return Pack(V(version), Z_ID(1), Z_ID(2), Z_Currency(1.5), Z_Currency(2.5), true, false, true, false,
              PackIf(version >= 3, true), PackIf(version >= 5, 30), true, false, true, PackIf(version >= 4, 1),
              PackIf(version >= 8, 2), 4, 6, *s->GetGlasModellZuschlagListe(), PackIf(version >= 6, L"/"),
              PackIf(version >= 2, *s->GetGlasProduktgruppenTree()),
              PackIf(version >= 7, *s->GetGlasSprFlaechenZuschlagListe()),
              PackIf(version >= 9, 3, *s->GetGlasFlaechenZuschlagListe(), 4, *s->GetVerhaeltnisZuschlagListe()));
}

Bytes SettingsBlob(int version) {
  auto const s = Filled<Settings>();
  // The blob counts its versions apart from the record. The muntin-field table arrives with blob
  // version 3 but record version 7, and the two ratio tables with 5 rather than 9.
  return Pack(V(version), *s->GetGlasModellZuschlagListe(), PackIf(version >= 2, *s->GetGlasProduktgruppenTree()),
              PackIf(version >= 3, *s->GetGlasSprFlaechenZuschlagListe()),
              PackIf(version >= 5, 3, *s->GetGlasFlaechenZuschlagListe(), 4, *s->GetVerhaeltnisZuschlagListe()));
}

/// The number of elements in each of the five parts.
std::vector<int> Sizes(Settings const& s) {
  return {s.GetGlasModellZuschlagListe()->Anzahl(), s.GetGlasProduktgruppenTree()->Anzahl(),
          s.GetGlasSprFlaechenZuschlagListe()->Anzahl(), s.GetGlasFlaechenZuschlagListe()->Anzahl(),
          s.GetVerhaeltnisZuschlagListe()->Anzahl()};
}

Z_GlasProduktgruppe const* Group(Settings const& settings, Z_LStringW const& path) {
  Z_TListPos pos;
  return settings.GetGlasProduktgruppenTree()->pFindPath(path, pos);
}

TEST_F(PriceSettings, EveryVersionLoads) {
  EXPECT_EQ(Pack(*Filled<Settings>()), SettingsRecord(9));
  for (int version = 1; version <= 9; ++version) {
    SCOPED_TRACE(version);
    // Loading into a filled object, not a blank one, shows which fields an old record resets and
    // which it leaves alone.
    auto const s = Filled<Settings>();
    ASSERT_TRUE(Load(*s, SettingsRecord(version)));
    EXPECT_EQ(s->GetAbstandshalterAuswertung(), version >= 3);
    EXPECT_EQ(s->GetKomponentenZuschlagArt(), version >= 4 ? 1 : 0);
    EXPECT_EQ(s->GetRastersprung(), version >= 5 ? 30 : 0);
    EXPECT_EQ(s->GetTextTrennzeichen(), version >= 6 ? L"/" : L"");
    // Below version 8 the result is 1 whatever the component surcharge is: a version 2 record
    // gives 0 for that one and 1 here.
    EXPECT_EQ(s->GetSandwichZuschlagArt(), version >= 8 ? 2 : 1);
    // Only version 9 records carry these two bases. Older ones leave the sample's 3 and 4 in
    // place, even though the tables belonging to them are emptied.
    EXPECT_EQ(s->GetGlasFlaechenZuschlag(), 3);
    EXPECT_EQ(s->GetVerhaeltnisZuschlag(), 4);
    // The tree has five elements even after version 1, which has no tree in its record, because
    // the old tree is kept. The three tables after it are emptied when the record is too old to
    // hold them.
    EXPECT_EQ(Sizes(*s), (std::vector{1, 5, version >= 7 ? 1 : 0, version >= 9 ? 1 : 0, version >= 9 ? 2 : 0}));
  }
}

TEST_F(PriceSettings, ARecordCutShortInTheTreeStillEmptiesTheTablesAfterIt) {
  for (int const version : {6, 9}) {
    auto const s = Filled<Settings>();
    Bytes record = SettingsRecord(version);
    // The tail is everything from the tree to the end of the record: in version 6 the tree alone,
    // in version 9 also the three tables and the two bases.
    Bytes const tail = Pack(*s->GetGlasProduktgruppenTree(),
                            PackIf(version >= 9, *s->GetGlasSprFlaechenZuschlagListe(), 3,
                                   *s->GetGlasFlaechenZuschlagListe(), 4, *s->GetVerhaeltnisZuschlagListe()));
    // Size minus tail is the offset where the tree begins, so six bytes more end the record inside
    // the tree.
    record.resize(record.size() - tail.size() + 6);
    EXPECT_FALSE(Load(*s, record));
    EXPECT_EQ(messages.Take(), Lines{"Archive failed: the data ends in the middle of a record"});
    // Counts are not negative, so a sum of 0 means that each of the three tables is empty.
    EXPECT_EQ(Sizes(*s)[2] + Sizes(*s)[3] + Sizes(*s)[4], 0) << version;
  }
}

TEST_F(PriceSettings, ItemAndEveryVersionOfItsBlob) {
  Item const item = Written(*Filled<Settings>());
  EXPECT_EQ(Dump(*item),
            "v1 zid=#1 id_lieferant=#2 preiszuschlag_maut=$1.5000 preiszuschlag_energie=$2.5000 aauswertung_glas=true "
            "aauswertung_abstandshalter=false aauswertung_sekundaerdichtung=true aauswertung_gasfuellung=false "
            "abstandshalterauswertung=true rastersprung=30 trennzeichen='/' sprossen_mit_glasrabatt=true "
            "mindestmass_je_sprosse=false sprossenmass_runden=true kompzuschlag_art=1 sandzuschlag_art=2 "
            "sprossen_auswertart=4 sprossen_kalkbasis=6 archiv=<blob>");
  // Three version numbers exist side by side: the item is at 1, its blob at 6 and the record at 9.
  EXPECT_EQ(BlobBytes(*item), SettingsBlob(6));
  // The loop goes one past the blob version that is written; version 7 must load with the same
  // parts as 6.
  for (int version = 1; version <= 7; ++version) {
    SCOPED_TRACE(version);
    auto blob = Blob(SettingsBlob(version)).GetValue();
    Settings fresh;
    fresh.SetDataFromArchive(blob);
    // The fresh object's 40 default model rows give way to the single row of the blob, and parts
    // missing from an older blob stay empty.
    EXPECT_EQ(Sizes(fresh),
              (std::vector{1, version >= 2 ? 5 : 0, version >= 3 ? 1 : 0, version >= 5 ? 1 : 0, version >= 5 ? 2 : 0}));
    auto const filled = Filled<Settings>();
    EXPECT_TRUE(Read(*filled, MakeItem(1, {{L"archiv", X_Blob(blob)}})));
    // Read through an item, the same blob changes nothing in a filled object: fields absent from
    // the item and parts absent from an older blob keep their values. A supplier, by contrast,
    // empties the fields its item lacks.
    EXPECT_EQ(Pack(*filled), SettingsRecord(9));
  }
}

TEST_F(PriceSettings, ReadersNormaliseTheEnumerations) {
  auto const odd = Filled<Settings>();
  odd->SetKomponentenZuschlagArt(AT_GlasKomponentenZuschlagDef{3});
  odd->SetSandwichZuschlagArt(AT_GlasKomponentenZuschlagDef{-1});
  odd->SetSprossenAuswertArt(AT_SprossenAuswertArtDef{5});
  odd->SetSprossenKalkBasis(AT_SprossenKalkBasisDef{7});
  odd->SetGlasFlaechenZuschlag(AT_GlasZuschlagBasisDef{5});
  auto const s = Filled<Settings>();
  // Out-of-range values do not make the read fail; each is replaced. In order, 3 and -1 become 0,
  // 5 becomes 1, 7 becomes 2 and 5 becomes 0. The last one travels in the blob, the others as
  // values of the item.
  ASSERT_TRUE(Read(*s, Written(*odd)));
  EXPECT_EQ((std::vector<int>{s->GetKomponentenZuschlagArt(), s->GetSandwichZuschlagArt(), s->GetSprossenAuswertArt(),
                              s->GetSprossenKalkBasis(), s->GetGlasFlaechenZuschlag()}),
            (std::vector{0, 0, 1, 2, 0}));
}

TEST_F(PriceSettings, NewSettingsHaveTheModelRowsAndTheRootAskedFor) {
  EXPECT_EQ(Sizes(Settings()), (std::vector{40, 0, 0, 0, 0}));
  // The flag picks the path of the root group: true puts the given text at 450, false at 550.
  Settings const own(Settings::GetGlasLEAnwenderZid(), true, L"Standard");
  EXPECT_EQ(own.GetZid(), Z_ID(500));
  EXPECT_EQ(Group(own, L"450")->GetTreeText(), L"Standard");
  Settings const supplied(Z_ID(1), Z_ID(2), false, L"Glas");
  EXPECT_EQ(supplied.GetIDLieferant(), Z_ID(2));
  EXPECT_EQ(Group(supplied, L"550")->GetTreeText(), L"Glas");
}

TEST_F(PriceSettings, DefaultsFillOnlyAnEmptyModelTable) {
  auto const s = Filled<Settings>();
  s->SetEmpty();
  EXPECT_EQ(s->GetPreisZuschlag_Maut(), Z_Currency());
  EXPECT_EQ(s->GetVerhaeltnisZuschlag(), 0);
  // SetEmpty does not mean zero for every field: the step is 30 and rounding is on afterwards.
  EXPECT_EQ(s->GetRastersprung(), 30);
  EXPECT_TRUE(s->IstSprossenMassRunden());

  s->SetDefaultValues();
  // The keys #1 and #2 have outlived SetEmpty. Dump hides the blob's content, so this compares the
  // plain fields alone; the next line checks the tables.
  EXPECT_EQ(Dump(*Written(*s)), Dump(*Written(Settings(Z_ID(1), Z_ID(2), false, L""))));
  EXPECT_EQ(Sizes(*s), (std::vector{1, 5, 1, 1, 2}));
  // The one row left in the model table had kept the defaults out. With the table empty,
  // SetDefaultValues supplies the 40 rows.
  s->GetGlasModellZuschlagListeForChange()->RemoveAll();
  s->SetDefaultValues();
  EXPECT_EQ(s->GetGlasModellZuschlagListe()->Anzahl(), 40);
}

TEST_F(PriceSettings, CreateCopyRenewsOnlyTheKeysOfTheGroups) {
  auto const source = Filled<Settings>();
  auto const copy = Own(source->CreateCopy());
  // Dump prints the blob without its bytes, so the renewed group keys do not disturb this
  // comparison.
  EXPECT_EQ(Dump(*Written(*copy)), Dump(*Written(*source)));
  EXPECT_EQ(Sizes(*copy), Sizes(*source));
  EXPECT_NE(Group(*copy, L"550\\A")->GetZid(), Group(*source, L"550\\A")->GetZid());
}

TEST_F(PriceSettings, MergingReplacesRowsButKeepsKeysPartsAndGroups) {
  auto const source = Filled<Settings>();
  Settings target(Z_ID(8), Z_ID(9), false, L"Mine");
  auto const* models = target.GetGlasModellZuschlagListe();
  EXPECT_TRUE(target.CopyDataAndMergeTree(source.get()));
  // Merging settings into themselves succeeds and must not lose rows, which the comparison of
  // sizes below would show.
  EXPECT_TRUE(target.CopyDataAndMergeTree(&target));
  EXPECT_FALSE(target.CopyDataAndMergeTree(nullptr));

  // The target keeps its own keys #8 and #9, so the source takes them on before the two are
  // compared.
  source->SetZid(Z_ID(8));
  source->SetIDLieferant(Z_ID(9));
  EXPECT_EQ(Dump(*Written(target)), Dump(*Written(*source)));
  EXPECT_EQ(Sizes(target), Sizes(*source));
  // The rows are exchanged inside the existing list, so a pointer to the list obtained before the
  // merge still holds.
  EXPECT_EQ(target.GetGlasModellZuschlagListe(), models);
  EXPECT_EQ(Group(target, L"550")->GetTreeText(), L"Mine");
}

TEST_F(PriceSettings, CopiedRowsLeaveTheBulkMarkBehind) {
  Settings source;
  // The mark is set on one row of the source, then looked for along both ways of copying, merge
  // and CreateCopy.
  source.GetGlasModellZuschlagListeForChange()->GetElementByIdx(0)->SetBulkDataUpdate(true);
  Settings merged;
  merged.CopyDataAndMergeTree(&source);
  EXPECT_FALSE(merged.GetGlasModellZuschlagListe()->GetElementByIdx(0)->GetBulkDataUpdate());
  EXPECT_FALSE(Own(source.CreateCopy())->GetGlasModellZuschlagListe()->GetElementByIdx(0)->GetBulkDataUpdate());
}

TEST_F(PriceSettings, AReplacedPartIsLeftToTheCaller) {
  Settings settings;
  // The setter does not delete the list it replaces, so the test takes ownership of the first one
  // here and can still count its 40 rows at the end.
  auto const before = Own(settings.GetGlasModellZuschlagListeForChange());
  settings.SetGlasModellZuschlagListe(new Z_GlasModellZuschlagListe);
  settings.SetGlasModellZuschlagListe(settings.GetGlasModellZuschlagListeForChange());
  // After null the getter still returns a list, one without rows.
  settings.SetGlasModellZuschlagListe(nullptr);
  EXPECT_EQ(before->Anzahl(), 40);
  EXPECT_EQ(settings.GetGlasModellZuschlagListe()->Anzahl(), 0);
}

TEST_F(PriceSettings, ListFindsTheFirstOfASupplier) {
  Z_GlasLieferantenEinstellungenListe list;
  // Here #2 is the key of the settings, while in the two samples added next it is the supplier.
  // The same number therefore finds index 0 by key and index 1, the first of two matches, by
  // supplier.
  list.AddTail(new Settings(Z_ID(2), false, L""));
  AddFilled<Settings, Settings>(list);
  EXPECT_EQ(list.GetElementByZid(Z_ID(2)), list[0]);
  EXPECT_EQ(list.GetElementByLieferantId(Z_ID(2)), list[1]);
}

}  // namespace
}  // namespace test
