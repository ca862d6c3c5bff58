// The pane, its seven kinds and their list.
#include "tests/panes/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

INSTANTIATE_TEST_SUITE_P(Panes, Contract, testing::ValuesIn(PaneSubjects()), testing::PrintToStringParamName());

using Panes = Quiet;
using PaneList = Quiet;

constexpr Z_ID kNoEntry = Z_ZidFactory::GetZidKeinenEintrag();
constexpr Z_RGBA_Value kColour(1, 2, 3, 4);

/// The part that all kinds have, with the sample's values and that pane's tag and parts.
Bytes PaneRecord(int version, Z_GlasGlas const& pane, Z_LStringW const& designation = L"bez") {
  // Field order is the format. A conditional field exists only in the versions named: "dropped" in
  // 1 alone, four numbers in 5 alone, the shape delivery times from 7 on. Panes write version 7,
  // so a change here must leave the older layouts as they are.
  return Pack(V(version), Z_ID(1), pane.GetClassNameW(), Z_ID(2), L"kurz", PackIf(version == 1, L"dropped"), L"lang",
              PackIf(version >= 3, designation), true, PackIf(version >= 4, true), L"7016", kColour, Z_ID(3), 2.5,
              L"sort", Z_ID(4), Z_ID(5), L"skizze", 10, PackIf(version >= 7, 11, 12, 13), Z_ID(6), Z_ID(7),
              pane.GetLangTexte(), pane.GetEigenschaften(), pane.GetDickeListe(), L"/4/6/",
              PackIf(version >= 2, true, false, false), PackIf(version == 5, 1, 2, 3, 4));
}

Bytes PaneBlob(int version, Z_GlasGlas const& pane) {
  // The blob counts its versions apart from the record: the shape delivery times arrive with 5
  // here but with 7 there, and the four extra numbers belong to 3 instead of 5.
  return Pack(V(version), pane.GetLangTexte(), L"7016", kColour, pane.GetDickeListe(), PackIf(version >= 2, true),
              PackIf(version == 3, 1, 2, 3, 4), PackIf(version >= 5, 11, 12, 13));
}

std::vector<int> ShapeDeliveryTimes(Z_GlasGlas const& pane) {
  return {pane.GetLieferZeitSchraeg(), pane.GetLieferZeitRund(), pane.GetLieferZeitSonstig()};
}

std::unique_ptr<Z_GlasGlas> FilledPane(Z_LStringW const& tag) {
  auto pane = Own(Z_GlasGlasListe::CreateItemByClassName(tag));
  // The Fill overload is picked by static type, which is Z_GlasGlas here, so without this cast the
  // pattern fields of the three ornament kinds would stay unfilled. The tag must name a known
  // kind.
  auto* patterned = dynamic_cast<Z_GlasOrnamentGlas*>(pane.get());
  patterned != nullptr ? Fill(*patterned) : Fill(*pane);
  return pane;
}

// Each load goes into a filled pane, which shows whether a value missing from an old record is
// kept or reset. Before 3 the designation stays "bez"; before 4 transparency turns false although
// the sample has true; before 7 the shape times drop to 0; before 2 all three positions are
// allowed.
TEST_F(Panes, EveryRecordVersionLoads) {
  for (int version = 0; version <= 8; ++version) {
    SCOPED_TRACE(version);
    auto const pane = Filled<Z_GlasEinfachGlas>();
    ASSERT_TRUE(Load(*pane, Pack(PaneRecord(version, *pane, L"read"), V(1))));
    // 0 and 8 lie just outside the versions 1 to 7. Each brings one message, yet the load
    // succeeds, and 8 is read with the layout of 7.
    EXPECT_EQ(messages.Take().size(), version == 0 || version == 8 ? 1U : 0U);
    EXPECT_EQ(pane->GetLangBez(), L"lang");
    EXPECT_EQ(pane->GetBezeichnungT(), version >= 3 ? L"read" : L"bez");
    EXPECT_EQ(pane->IstTransparent(), version >= 4);
    EXPECT_EQ(ShapeDeliveryTimes(*pane), version >= 7 ? std::vector({11, 12, 13}) : std::vector({0, 0, 0}));
    EXPECT_TRUE(pane->AlsAussenScheibe());
    EXPECT_EQ(pane->AlsMittelScheibe(), version < 2);
    EXPECT_EQ(pane->AlsInnenScheibe(), version < 2);
  }
}

TEST_F(Panes, EveryBlobVersionLoads) {
  for (int version = 0; version <= 5; ++version) {
    SCOPED_TRACE(version);
    auto const pane = Filled<Z_GlasVerbundGlas>();
    auto blob = Blob(PaneBlob(version, *pane)).GetValue();
    // The blob is packed by now, so the option looked up below can only come from reading it. Its
    // two plies of 4.0 give 8.0; an answer of 8.5 would mean that the option or its build-up was
    // lost.
    pane->GetDickeListeForChange().RemoveAll();
    pane->SetDataFromArchive(blob);
    EXPECT_EQ(blob->Remaining(), 0U);
    EXPECT_EQ(pane->GetDickeListe().GetPureGlasDicke(8.5), 8.0);
    EXPECT_EQ(pane->IstTransparent(), version >= 2);
    EXPECT_EQ(ShapeDeliveryTimes(*pane), version >= 5 ? std::vector({11, 12, 13}) : std::vector({0, 0, 0}));
  }
}

// The rows must stand in the order of the queries below, because row i expects query i alone to
// answer true. ORNAMENTESG, for example, has the pattern fields but is not IstOrnamentGlas.
// SANDWICH differs in its item, which has no version entry for the class.
TEST_F(Panes, EachKindHasItsTagQueryTailVersionEntryAndOptions) {
  Bytes const pattern = Pack(V(1), Z_ID(8), 3, 2, 15.0);
  struct {
    Z_LStringW tag;
    Bytes tail;
    std::string versions;
    Z_LStringW option;
  } const kinds[] = {
      {L"EINFACH", Pack(V(1)), "v3 v1:z_glaseinfachglas zid", L"Z_GlasDicke"},
      {L"EINFACHESG", Pack(V(1), V(1)), "v3 v1:z_glaseinfachesglas zid", L"Z_GlasDicke"},
      {L"ORNAMENT", pattern, "v3 v1:z_glasornamentglas zid", L"Z_GlasDicke"},
      {L"ORNAMENTESG", Pack(pattern, V(1)), "v3 v1:z_glasornamentesglas zid", L"Z_GlasDicke"},
      {L"VERBUND", Pack(V(1)), "v3 v1:z_glasverbundglas zid", L"Z_GlasDicke_Verbund"},
      {L"ORNAMENTVERBUND", Pack(pattern, V(1)), "v3 v1:z_glasornamentverbundglas zid", L"Z_GlasDicke_Verbund"},
      {L"SANDWICH", Pack(V(1)), "v3 zid", L"Z_GlasDicke_Sandwich"},
  };
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    SCOPED_TRACE(i);
    // A lower-case tag still creates the kind, and GetGlasClassName returns it in capitals. Case
    // is ignored but a trailing space is not, as the last check of this test shows.
    auto const pane = FilledPane(Z_LStringW(kinds[i].tag).MakeLower());
    std::vector<bool> own(std::size(kinds));
    own[i] = true;
    EXPECT_EQ(std::vector({pane->IstEinfachGlas(), pane->IstEinfachESGlas(), pane->IstOrnamentGlas(),
                           pane->IstOrnamentESGlas(), pane->IstVerbundGlas(), pane->IstOrnamentVerbundGlas(),
                           pane->IstSandwich()}),
              own);
    EXPECT_EQ(pane->GetGlasClassName(), kinds[i].tag);
    EXPECT_EQ(Pack(*pane), Pack(PaneRecord(7, *pane), kinds[i].tail));
    EXPECT_TRUE(Dump(*Written(*pane)).starts_with(kinds[i].versions));
    EXPECT_EQ(Own(pane->GetDickeListe().CreateItem())->ClassName(), kinds[i].option);

    // This text is no part of the record, and a copy starts without it.
    pane->SetGlasOrnamentKurzBez(L"shown");
    auto const copy = Own(pane->CreateCopy());
    EXPECT_EQ(copy->ClassName(), pane->ClassName());
    EXPECT_EQ(Pack(*copy), Pack(*pane));
    EXPECT_EQ(copy->GetOrnamentKurzBez(), L"");
  }
  EXPECT_EQ(Z_GlasGlasListe::CreateItemByClassName(L"ORNAMENT "), nullptr);
}

TEST_F(Panes, ItemKeys) {
  auto const pane = Filled<Z_GlasOrnamentGlas>();
  pane->SetAlsMittelScheibe(true);
  Item const item = Written(*pane);
  // Transparency, colours, translated texts, options and shape delivery times have no key of their
  // own. They travel in archiv, whose bytes are compared below.
  EXPECT_EQ(Dump(*item, 1),
            "v3 v1:z_glasornamentglas zid=#1 classname='ORNAMENT' id_lieferant=#2 kurzbez='kurz' langbez='lang' "
            "bezeichnungt='bez' aktiv=true id_farbbasis=#3 gewicht=2.5 sortkennung='sort' id_beschichtung=#4 "
            "id_beschichtung2=#5 skizzennr='skizze' lieferzeit=10 id_folgeglas=#6 id_preisgruppe=#7 "
            "dickentext='/4/6/' aussen=true mitte=true innen=false eigenschaften{...} archiv=<blob> "
            "id_ornamentbasis=#8 strkuturverlauf=3 strukturseite=2 zuschlagsatz=15.0");
  EXPECT_EQ(BlobBytes(*item), PaneBlob(5, *pane));
}

// The item names few fields, so the expected record shows what happens to the others. The pane's
// id, its RGB colour, the ids 6 and 7 and the options stay; what else the item leaves out is
// emptied or set to kNoEntry.
TEST_F(Panes, AnAcceptedItemEmptiesThePaneFirst) {
  auto const pane = Filled<Z_GlasOrnamentESGlas>();
  pane->SetBeschichtungKurzBez(L"shown");
  Item const item = MakeItem(1, {{L"kurzbez", X_String(L"neu")},
                                 {L"classname", X_String(L"other")},
                                 {L"strkuturverlauf", X_Int32(4)},
                                 {L"strukturseite", X_Int32(6)}});
  item->AddVersionEntry(1, pane->LowerClassName());
  Bytes const options = Pack(pane->GetDickeListe());
  ASSERT_TRUE(Read(*pane, item));
  // The pattern values 4 and 6 from the item are not kept: both fields end as 1.
  EXPECT_EQ(Pack(*pane),
            Pack(V(7), Z_ID(1), L"other", kNoEntry, L"neu", L"", L"", false, false, L"", kColour, kNoEntry, 0.0, L"",
                 kNoEntry, kNoEntry, L"", 0, 0, 0, 0, Z_ID(6), Z_ID(7), Z_GlasIsoCodeTextMap(), Z_GlasEigenschaften(),
                 options, L"", false, false, false, V(1), kNoEntry, 1, 1, 0.0, V(1)));
  EXPECT_EQ(pane->GetClassNameW(), L"ORNAMENTESG");
  EXPECT_EQ(pane->GetBeschichtungKurzBez(), L"shown");
}

TEST_F(Panes, AnItemWithoutTheKindsVersionChangesNothing) {
  for (auto const* tag : {L"EINFACH", L"EINFACHESG", L"ORNAMENT", L"ORNAMENTESG", L"VERBUND", L"ORNAMENTVERBUND"}) {
    auto const pane = FilledPane(tag);
    Bytes const before = Pack(*pane);
    Item const item = MakeItem(3, {{L"kurzbez", X_String(L"neu")}});
    EXPECT_FALSE(Read(*pane, item));
    // An entry of version 2, where the kinds write 1, is refused like a missing one, and in both
    // cases before anything in the pane has changed.
    item->AddVersionEntry(2, pane->LowerClassName());
    EXPECT_FALSE(Read(*pane, item));
    EXPECT_EQ(Pack(*pane), before);
  }
}

TEST_F(Panes, ANewPaneIsAnEmptiedOne) {
  Z_GlasOrnamentGlas emptied(Z_ID(1), Z_ID(2));
  EXPECT_EQ(emptied.GetIDLieferant(), Z_ID(2));
  // Clears the supplier id but keeps the pane's own id, hence the comparison with a new pane of id
  // 1.
  emptied.SetEmpty();
  EXPECT_EQ(Pack(emptied), Pack(Z_GlasOrnamentGlas(Z_ID(1))));
  EXPECT_EQ(Z_GlasSandwich().GetIdOrnamentBasis(), Z_ID(0));
}

TEST_F(Panes, CopyingIntoAnotherKindMergesTextsAndConvertsOptions) {
  struct Source : Z_GlasVerbundGlas {
    using Z_GlasGlas::CopyBaseDataTo;
  } source;
  Fill(source);
  Z_GlasSandwich target;
  target.GetLangTexteForChange().SetAt(L"it", L"kept");
  EXPECT_FALSE(source.CopyBaseDataTo(nullptr));
  ASSERT_TRUE(source.CopyBaseDataTo(&target));
  EXPECT_EQ(target.GetZid(), Z_ID(1));
  // The source's two texts join the "it" entry that the target already had instead of replacing
  // the map.
  EXPECT_EQ(target.GetLangTexte().Anzahl(), 3);
  EXPECT_EQ(target.GetDickeListe().GetElementByZid(Z_ID(61))->ClassName(), L"Z_GlasDicke_Sandwich");
}

// Slashes go only as a pair: "/4/6/" becomes "4/6", while "/4/6" and "4/6/" stay whole. A lone "/"
// is first and last character at once and leaves an empty text.
TEST_F(Panes, ThicknessTextLosesOnlyAPairOfSlashes) {
  Z_GlasEinfachGlas pane;
  std::pair<Z_LStringW, Z_LStringW> const cases[] = {{L"/4/6/", L"4/6"}, {L"/4/6", L"/4/6"}, {L"4/6/", L"4/6/"},
                                                     {L"//", L""},       {L"/", L""},        {L"", L""}};
  for (auto const& [text, stripped] : cases) {
    pane.SetDickenText(text);
    EXPECT_EQ(pane.GetDickenTextList(), stripped);
  }
}

TEST_F(PaneList, StoresTheTagBeforeEachPaneAndSorts) {
  Z_GlasGlasListe list;
  AddFilled<Z_GlasSandwich>(list);
  EXPECT_EQ(Pack(list), Pack(V(1), 1, L"SANDWICH", *Filled<Z_GlasSandwich>()));
  // Inactive and with both texts empty, pane 9 comes first in ascending order under each of the
  // three comparers.
  list.AddTail(new Z_GlasEinfachGlas(Z_ID(9)));
  for (auto const compare : {Z_GlasGlas::CompareByAktiv, Z_GlasGlas::CompareByKurzBez, Z_GlasGlas::CompareByLangBez}) {
    for (bool const ascending : {true, false}) {
      list.Sort(compare, ascending);
      EXPECT_EQ(list.GetElementByIdx(0)->GetZid(), Z_ID(ascending ? 9 : 1));
    }
  }
}

TEST_F(PaneList, LookupsPassOverRowsThatHaveNotArrived) {
  Z_GlasGlasListe rows;
  AddFilled<Z_GlasVerbundGlas>(rows);
  Item const item = Written(rows);
  Z_GlasGlasListe list;
  // Delivers only index 1 of 2, so index 0 has no pane yet and each lookup has to step past it.
  ASSERT_TRUE(list.AddFromExchangeItem(Page(*item, 1, 2).get(), nullptr));
  EXPECT_FALSE(list.IsListCompletlyLoaded());
  Z_GlasGlas const* pane = list.GetElementByIdx(1);
  ASSERT_TRUE(pane != nullptr && pane->IstVerbundGlas());
  EXPECT_EQ(list.GetElementByZid(Z_ID(1)), pane);
  EXPECT_EQ(list.GetElementByKey(L"KURZ"), pane);
  EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(2), L"KURZ"), pane);
  EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(3), L"kurz"), nullptr);
  ASSERT_TRUE(list.AddFromExchangeItem(Page(*item, 0, 2).get(), nullptr));
  EXPECT_TRUE(list.IsListCompletlyLoaded());
}

TEST_F(PaneList, AnUntaggedRowTakesTheKindOfTheLastRowReadNotOfOneLoadedBefore) {
  Item const single = Written(*Filled<Z_GlasEinfachGlas>());
  Item const laminated = Written(*Filled<Z_GlasVerbundGlas>());
  auto const page = [](int start, std::initializer_list<Z_ExchangeItemClass const*> rows) {
    Item item = MakeItem(0, {{L"startidx", X_Int32(start)}, {L"anzahl", X_Int32(3)}});
    auto sequence = std::make_unique<Z_ExchangeItemSequence>(L"liste");
    for (auto const* row : rows) sequence->AddItem(row->Clone());
    item->AddItem(std::move(sequence));
    return item;
  };
  Z_GlasGlasListe list;
  ASSERT_TRUE(list.AddFromExchangeItem(page(1, {laminated.get()}).get(), nullptr));
  Item const untagged = Without(*single, L"classname");
  // Row 1 is loaded already, so this page fills only rows 0 and 2. The untagged row follows row 0,
  // a Z_GlasEinfachGlas; if the tag of the skipped row 1 counted, it would become a laminate.
  ASSERT_TRUE(list.AddFromExchangeItem(page(0, {single.get(), laminated.get(), untagged.get()}).get(), nullptr));
  ASSERT_TRUE(list.IsListCompletlyLoaded());
  EXPECT_TRUE(list.GetElementByIdx(2)->IstEinfachGlas());
}

}  // namespace
}  // namespace test
