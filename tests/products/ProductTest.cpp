// The product and its kinds.
#include "tests/products/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

// Runs the shared contract tests once for each product subject. The printed form of a subject
// becomes part of the test name, so it has to be unique and valid as a name.
INSTANTIATE_TEST_SUITE_P(Products, Contract, testing::ValuesIn(ProductSubjects()), testing::PrintToStringParamName());

using Products = Quiet;

// The record of one pane as it stands inside a product: the version and tag of the common element
// part, then the pane's own version 2 and its fields.
Bytes Pane(int key, double thickness, bool turned) {
  return Pack(V(1), L"ProduktScheibe", V(2), Z_ID(key), thickness, turned);
}
Bytes Cavity(int key, double width) { return Pack(V(1), L"ProduktSZR", V(1), Z_ID(key), width); }
// Two texts behind version 0 and their count, in the order in which they are stored, fr before de.
Bytes Texts() { return Pack(V(0), 2, L"fr", L"Produkt fr", L"de", L"Produkt de"); }
// The rule keys have a count in front but no version.
Bytes Rules() { return Pack(2, Z_ID(61), Z_ID(62)); }

/// The record of a filled product, in that version.
Bytes ProductRecord(int version, Z_LStringW const& tag = L"PRODUKTVARIANTE", int buildUp = 3, int exchangeMode = 2) {
  // Most later fields were appended at the end, but the designation of version 3 sits among the
  // texts. Version 1 has a text that was dropped afterwards, and version 6 has the same fields as
  // 5. Version 12 alone ends with a bool for the edge seal exchange, which 13 replaces with a
  // number.
  return Pack(V(version), Z_ID(1), tag, Z_ID(2), L"kurz", PackIf(version == 1, L"dropped"), L"lang",
              PackIf(version >= 3, L"bez"), true, Z_ID(3), buildUp, Z_ID(4), Rules(), Z_ID(5), Z_ID(6), Z_ID(7),
              Z_ID(10), Surcharge(GZA_Preisliste), L"code", 14, Z_ID(11), true, L"doc", false, true, false, true, 44.0,
              Texts(), *Filled<Z_GlasProduktEigenschaften>(), *Filled<Z_GlasTechnischeWerte>(),
              *Filled<Z_GlasMassGrenzen>(), Pane(41, 4.0, false), Pane(42, 6.0, true), Pane(43, 8.5, false),
              Pane(44, 10.0, false), Cavity(51, 16.0), Cavity(52, 12.0), Cavity(53, 14.0),
              PackIf(version >= 4, L"sort"), PackIf(version >= 5, Z_ID(12)), PackIf(version >= 7, L"aufbau"),
              PackIf(version >= 8, true), PackIf(version >= 9, *Filled<Z_GlasProduktAenderbarFlags>()),
              PackIf(version >= 10, true), PackIf(version >= 11, Z_ID(8), Z_ID(9)), PackIf(version == 12, true),
              PackIf(version >= 13, exchangeMode));
}

TEST_F(Products, Layouts) {
  // Each class appends its part with its own version. A variant adds the key of its template, a
  // template adds two price keys, and a sandwich product adds two numbers behind the template
  // part.
  EXPECT_EQ(Pack(*Filled<Z_GlasProduktVariante>()), Pack(ProductRecord(13), V(1), Z_ID(15)));
  EXPECT_EQ(Pack(*Filled<Z_GlasProduktVorlage>()),
            Pack(ProductRecord(13, L"PRODUKTVORLAGE"), V(1), Z_ID(13), Z_ID(14)));
  EXPECT_EQ(Pack(*Filled<Z_SandwichProdukt>()),
            Pack(ProductRecord(13, L"SANDWICHPRODUKT"), V(1), Z_ID(13), Z_ID(14), V(2), 1, 0));
}

TEST_F(Products, AllThirteenVersionsLoad) {
  for (int version = 1; version <= 13; ++version) {
    // The expected product starts out full, and each condition below takes away what that version
    // cannot deliver. The conditions must match those of ProductRecord.
    auto const expected = Filled<Z_GlasProduktVariante>();
    // The designation is the one missing field that keeps the value held before. The others are
    // reset although the product was filled.
    if (version < 3) expected->SetBezeichnungT(L"held");
    if (version < 4) expected->SetSortierKennung(L"");
    if (version < 5) expected->SetIdPreisfindungsgruppe(Z_ID());
    if (version < 7) expected->SetProduktAufbau(L"");
    if (version < 8) expected->SetFolgeglasInaktiv(false);
    if (version < 9) expected->GetAenderbarFlagsForChange().SetEmpty();
    if (version < 10) expected->SetBModusFuellung(false);
    if (version < 11) expected->SetZidRandeinfaerbung(Z_ID());
    if (version < 11) expected->SetZidKantenbearbeitung(Z_ID());
    // The bool of version 12 becomes mode 1, older records give 0, and 13 carries the mode itself,
    // which is 2 in the sample.
    if (version < 13) expected->SetRandverbundAustausch(AT_RandverbundAustauschDef{version == 12 ? 1 : 0});
    auto const product = Filled<Z_GlasProduktVariante>();
    product->SetBezeichnungT(L"held");
    EXPECT_TRUE(Load(*product, Pack(ProductRecord(version), V(1), Z_ID(15)))) << version;
    EXPECT_EQ(Pack(*product), Pack(*expected)) << version;
  }
}

TEST_F(Products, ReadersNormaliseTheEnumerations) {
  // Build-up kind 5 and exchange mode 7 lie outside the known values and load as 1 and 0. The 3
  // and 5 of the sandwich part likewise load as 1 and 0.
  Bytes const base = Pack(ProductRecord(13, L"SANDWICHPRODUKT", 5, 7), V(1), Z_ID(13), Z_ID(14));
  Z_SandwichProdukt product;
  EXPECT_TRUE(Load(product, Pack(base, V(2), 3, 5)));
  EXPECT_EQ(Pack(product), Pack(ProductRecord(13, L"SANDWICHPRODUKT", 1, 0), V(1), Z_ID(13), Z_ID(14), V(2), 1, 0));
  // Version 1 of the sandwich part has one number. The second must come out as 10 and not as the 0
  // left by the load before.
  EXPECT_TRUE(Load(product, Pack(base, V(1), 2)));
  EXPECT_EQ(Pack(product.GetSandwichAuswertungsArt(), product.GetSandwichPostextArt()), Pack(2, 10));
}

TEST_F(Products, Items) {
  // The part of the item common to all kinds. The rules, surcharge, limits, language texts,
  // changeable flags, follow-up glass flag and exchange mode have no value here, because they
  // travel in the archive blob.
  std::string const values =
      "id_lieferant=#2 kurzbez='kurz' langbez='lang' bezeichnungt='bez' aktiv=true id_produktgruppe=#3 "
      "produktaufbauart=3 id_drucktextaufbau=#4 id_abstandshalter=#5 id_sekundaerdichtung=#6 id_stufenverbund=#7 "
      "id_randeinfaerbung=#8 id_kantenbearbeitung=#9 id_rabattgruppe=#10 bestellcode='code' lieferzeit=14 "
      "id_folgeprodukt=#11 preisaufanfrage=true pruefdokument='doc' bearbeitung_gesperrt=false bmodusglas=true "
      "bmodusglasleiste=false bmodusglasdichtung=true bmodusfuellung=true gesamtdicke=44.0 produktaufbau='aufbau' "
      "sortkennung='sort' id_preisgruppe=#12 eigenschaften{...} techwerte{...} glasproduktelemente{...} archiv=<blob> ";
  Item const variant = Written(*Filled<Z_GlasProduktVariante>());
  EXPECT_EQ(Dump(*variant, 1), "v4 zid=#1 classname='PRODUKTVARIANTE' " + values + "id_produktvorlage=#15");
  EXPECT_EQ(
      Dump(*Written(*Filled<Z_SandwichProdukt>()), 1),
      "v4 v1:z_sandwichprodukt v1:z_sandwichprodukt_add zid=#1 classname='SANDWICHPRODUKT' " + values +
          "id_grundpreisermittlung=#13 id_grundpreisermittlung_am=#14 sandwich_auswertungsart=1 sandwich_postextart=0");
  // The layers are listed from the outside in, alternating pane and cavity: three pairs and a last
  // pane.
  std::string const pane = "z_glasproduktscheibe{...}", pair = pane + " z_glasproduktszr{...} ";
  EXPECT_EQ(Dump(*variant->GetItemClass(L"glasproduktelemente"), 2), "liste[" + pair + pair + pair + pane + "]");
}

TEST_F(Products, EveryBlobVersionLoads) {
  // Builds a blob as that version would hold it. The inactive flag arrives with 2 and the
  // changeable flags with 3. Version 4 has a bool where 5 and later have the exchange mode.
  auto const blob = [](int version, bool inactive, Z_GlasProduktAenderbarFlags const& flags, int mode) {
    return Pack(V(version), Texts(), Rules(), Surcharge(GZA_Preisliste), *Filled<Z_GlasMassGrenzen>(),
                PackIf(version >= 2, inactive), PackIf(version >= 3, flags), PackIf(version == 4, true),
                PackIf(version >= 5, mode));
  };
  auto const flags = *Filled<Z_GlasProduktAenderbarFlags>();
  // Version 6 has the layout of 5 and stands for a blob with a higher version than the one
  // written.
  for (int version = 1; version <= 6; ++version) {
    auto const product = Filled<Z_GlasProduktVariante>();
    auto handle = Blob(blob(version, true, flags, 2)).GetValue();
    product->SetDataFromArchive(handle);
    // Whatever version was read, 5 is written. The clamp gives the mode to expect: 0 up to version
    // 3, 1 for the bool of version 4, and 2 from 5 on. What an old blob lacks is reset, although
    // the product was filled.
    EXPECT_EQ(BlobBytes(*Written(*product)), blob(5, version >= 2, version >= 3 ? flags : Z_GlasProduktAenderbarFlags(),
                                                  std::clamp(version - 3, 0, 2)))
        << version;
  }
}

TEST_F(Products, AnItemWithoutValuesEmptiesOnlyThePartsAndThePriceGroup) {
  auto const product = Filled<Z_GlasProduktVariante>();
  auto const expected = Filled<Z_GlasProduktVariante>();
  // These four steps describe all that the empty item changes. Every other field keeps its value,
  // including those that travel in the blob.
  expected->SetIdPreisfindungsgruppe(Z_ID());
  expected->GetEigenschaftenForChange().SetEmpty();
  expected->GetTechnischeWerteForChange().SetEmpty();
  // The cast to the base class limits the assignment to the layers. The other fields of the
  // product are not touched.
  static_cast<vitrea::ProductLayers&>(*expected) = vitrea::ProductLayers();
  EXPECT_TRUE(Read(*product, MakeItem(1)));
  EXPECT_EQ(DumpWithBlobs(*Written(*product)), DumpWithBlobs(*Written(*expected)));
}

TEST_F(Products, ALayerWithoutAnElementOfItsKindIsEmptied) {
  Z_GlasProduktElementListe elements;
  // Elements go to the layers by place, and the places run pane 1, cavity 1, pane 2, cavity 2 and
  // so on. The cavity in the first place does not fit pane 1, which is emptied. The next two fit
  // cavity 1 and pane 2, and cavity 2 gets nothing.
  AddFilled<Z_GlasProduktSZR, Z_GlasProduktSZR, Z_GlasProduktScheibe>(elements);
  Item layers = MakeItem(0, {}, L"glasproduktelemente");
  elements.ToExchangeItem(layers.get(), nullptr);
  Item const item = MakeItem(4);
  item->AddItem(std::move(layers));
  auto const product = Filled<Z_GlasProduktVariante>();
  EXPECT_TRUE(Read(*product, item));
  // The key of an emptied pane is the factory's key for no entry.
  EXPECT_TRUE(product->GetGlasProduktScheibe1().Equals({Z_ZidFactory::GetZidKeinenEintrag(), 0.0, false}));
  EXPECT_TRUE(product->GetGlasProduktScheibe2().Equals(*Filled<Z_GlasProduktScheibe>()));
  EXPECT_TRUE(product->GetGlasProduktSZR2().Equals({}));
}

TEST_F(Products, AVariantReadsATemplatesItemButNotTheOtherWayRound) {
  Z_GlasProduktVariante variant;
  EXPECT_TRUE(Read(variant, Written(*Filled<Z_GlasProduktVorlage>())));
  Z_GlasProduktVorlage product;
  // The read fails, but the common fields have been taken over by then, as the short name shows.
  EXPECT_FALSE(Read(product, Written(*Filled<Z_GlasProduktVariante>())));
  EXPECT_EQ(product.GetKurzBez(), L"kurz");
}

TEST_F(Products, ThicknessAndTextFollowTheBuildUpKind) {
  struct Case {
    int kind;
    double thickness;
    wchar_t const* text;
  };
  // The kind decides how many of the sample layers count. Kind 2 gives 4 + 16 + 6 = 26, and kind 3
  // adds 12 + 8.5 for 46.5. Kind 4 adds 14 + 10 for 70.5, while the unknown kind 9 is treated like
  // 3.
  for (auto const& c : {Case{1, 4, L"4"},
                        {2, 26, L"4-16-6"},
                        {3, 46.5, L"4-16-6-12-8.5"},
                        {4, 70.5, L"4-16-6-12-8.5-14-10"},
                        {9, 46.5, L"4-16-6-12-8.5"}}) {
    auto const product = Filled<Z_GlasProduktVorlage>();
    product->SetProduktAufbauArt(AT_ProduktAufbauArtDef{c.kind});
    // The stored 44.0 differs from every computed sum, which shows that changing the kind does not
    // recompute the thickness.
    EXPECT_EQ(product->GetCachedGesamtDicke(), 44.0);
    EXPECT_EQ(product->GetRefreshedGesamtDicke(), c.thickness);
    EXPECT_EQ(product->GetRefreshedProduktAufbau(), c.text);
  }
}

TEST_F(Products, SetEmptyKeepsTheKeysAndTheBuildUpKind) {
  auto const product = Filled<Z_SandwichProdukt>();
  // Texts, flags and amounts are cleared, while all keys and build-up kind 3 stay. The two
  // sandwich numbers fall back to 2 and 10, not to 0.
  product->SetEmpty();
  EXPECT_EQ(
      Dump(*Written(*product), 1),
      "v4 v1:z_sandwichprodukt v1:z_sandwichprodukt_add zid=#1 classname='SANDWICHPRODUKT' id_lieferant=#2 "
      "kurzbez='' langbez='' bezeichnungt='' aktiv=false id_produktgruppe=#3 produktaufbauart=3 "
      "id_drucktextaufbau=#4 id_abstandshalter=#5 id_sekundaerdichtung=#6 id_stufenverbund=#7 "
      "id_randeinfaerbung=#8 id_kantenbearbeitung=#9 id_rabattgruppe=#10 bestellcode='' lieferzeit=0 "
      "id_folgeprodukt=#11 preisaufanfrage=false pruefdokument='' bearbeitung_gesperrt=false bmodusglas=false "
      "bmodusglasleiste=false bmodusglasdichtung=false bmodusfuellung=false gesamtdicke=0.0 produktaufbau='' "
      "sortkennung='' id_preisgruppe=#12 eigenschaften{...} techwerte{...} glasproduktelemente{...} archiv=<blob> "
      "id_grundpreisermittlung=#13 id_grundpreisermittlung_am=#14 sandwich_auswertungsart=2 sandwich_postextart=10");
  // Init goes further than SetEmpty: the blob now equals that of a new product. The build-up text
  // is a single "0", where kind 3 would give five parts.
  product->Init();
  EXPECT_EQ(BlobBytes(*Written(*product)), BlobBytes(*Written(Z_SandwichProdukt())));
  EXPECT_EQ(product->GetRefreshedProduktAufbau(), L"0");
}

TEST_F(Products, CreateCopyCopiesAllButTheKey) {
  Z_GlasProduktListe list;
  AddFilled<Z_GlasProduktVorlage, Z_GlasProduktVariante, Z_SandwichProdukt>(list);
  for (int index = 0; index < list.Anzahl(); ++index) {
    Z_GlasProdukt& product = *list.GetElementByIdx(index);
    // A key other than the sample's shows that the copy does not simply take it over.
    product.SetZid(Z_ID(99));
    auto const copy = Own(product.CreateCopy());
    EXPECT_NE(copy->GetZid(), product.GetZid());
    // The copy of a product that reports itself as a template has an empty key, and the copy of
    // any other has a new one.
    EXPECT_EQ(copy->GetZid() == Z_ID(), product.IstProduktVorlage());
    // With the key made equal, the rest of the record must match byte for byte.
    copy->SetZid(product.GetZid());
    EXPECT_EQ(Pack(*copy), Pack(product));
  }
}

TEST_F(Products, CopyDataToAcrossKinds) {
  auto const source = Filled<Z_GlasProduktVorlage>();
  Z_GlasProduktVariante variant(Z_ID(77));
  // A text in a language that the source lacks shows whether the texts are merged or replaced.
  variant.GetLangTexteForChange().SetAt(L"it", L"own");
  EXPECT_TRUE(source->CopyDataTo(&variant));
  // The target keeps its key and takes the short name. The follow-up product 11 of the source is
  // not passed on to a variant.
  EXPECT_EQ(Pack(variant.GetZid(), variant.GetKurzBez(), variant.GetZidFolgeProdukt()),
            Pack(Z_ID(77), L"kurz", Z_ID()));
  EXPECT_EQ(TextIn(variant.GetLangTexte(), L"it") + TextIn(variant.GetLangTexte(), L"de"), L"ownProdukt de");
  // The class name stays that of the target, although the source is a template.
  EXPECT_EQ(Written(variant)->GetItemValue(L"classname")->GetStringValue(), L"PRODUKTVARIANTE");

  Z_SandwichProdukt sandwich;
  EXPECT_TRUE(source->CopyDataTo(&sandwich));
  // A sandwich product shares the template part, so it receives the follow-up product and the
  // second price key.
  EXPECT_EQ(Pack(sandwich.GetZidFolgeProdukt(), sandwich.GetZidGrundPreisErmittlung_AM()), Pack(Z_ID(11), Z_ID(14)));

  EXPECT_FALSE(source->CopyDataTo(nullptr));
  // Copying onto itself reports success and must leave the record unchanged.
  EXPECT_TRUE(source->CopyDataTo(source.get()));
  EXPECT_EQ(Pack(*source), Pack(*Filled<Z_GlasProduktVorlage>()));
}

TEST_F(Products, CopyDataToLeavesTheBulkMarksOfTheLayers) {
  Z_GlasProduktVorlage source;
  Z_GlasProduktVorlage target;
  // One mark is set in the source and another in the target. The copy must neither carry over the
  // first nor clear the second.
  source.GetGlasProduktScheibe1ForChange().SetBulkDataUpdate(true);
  target.GetGlasProduktSZR1ForChange().SetBulkDataUpdate(true);
  source.CopyDataTo(&target);
  EXPECT_FALSE(target.GetGlasProduktScheibe1().GetBulkDataUpdate());
  EXPECT_TRUE(target.GetGlasProduktSZR1().GetBulkDataUpdate());
}

TEST_F(Products, TheListMakesFindsAndSortsTheKinds) {
  Z_GlasProduktListe list;
  EXPECT_EQ(list.CreateItemByClassName(L"PRODUKT"), nullptr);
  // The class name is matched without regard to case, and the new product already has a valid key.
  EXPECT_TRUE(Own(list.CreateItemByClassName(L"sandwichprodukt"))->GetZid().IsValid());
  // The kinds go in exactly the wrong way round, so the sort has to move them to put variants
  // first and sandwich products last.
  AddFilled<Z_SandwichProdukt, Z_GlasProduktVorlage, Z_GlasProduktVariante>(list);
  list.Sort(Z_GlasProdukt::CompareByProduktArt, true);
  // In the list each product's record follows its tag, although the record contains the tag as
  // well.
  EXPECT_EQ(Pack(list), Pack(V(1), 3, L"PRODUKTVARIANTE", *Filled<Z_GlasProduktVariante>(), L"PRODUKTVORLAGE",
                             *Filled<Z_GlasProduktVorlage>(), L"SANDWICHPRODUKT", *Filled<Z_SandwichProdukt>()));
  // All three share one short name, so the first in the list is found. This search distinguishes
  // upper and lower case, the one with the supplier key does not.
  EXPECT_EQ(list.GetElementByKey(L"kurz"), list[0]);
  EXPECT_EQ(list.GetElementByKey(L"KURZ"), nullptr);
  EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(2), L"KURZ"), list[0]);
}

}  // namespace
}  // namespace test
