// Spacers with their widths, colour surcharges, colours and psi values.
#include "tests/components/Checks.h"

namespace test {
namespace {

using PsiValues = Quiet;
using ColourSurcharges = Quiet;
using CavityWidths = Quiet;
using SpacerColours = Quiet;
using Spacers = Quiet;
using Spacer = Z_GlasAbstandshalter;

// Packs filled samples into archive bytes or writes them as exchange items, and compares the
// result with records put together by hand, so field order and version limits are pinned down
// here. The small kinds come first, because the spacer's own record embeds lists of them through
// OneRow. A `record` lambda takes a version number and wraps later fields in PackIf, and
// ExpectVersions gets it together with the newest version. Further tests cover lookup, sorting,
// copying and emptying. The fixture names are aliases of one class, so they group the tests but
// share the same set-up.
TEST_F(PsiValues, FormsNormaliseBothKinds) {
  auto const value = Filled<Z_GlasPSIWert>();
  EXPECT_EQ(Pack(*value), Pack(V(1), 5, 3, 0.04));
  EXPECT_EQ(Dump(*Written(*value)), "v1 materialart=5 produktaufbauart=3 psiwert=0.04");
  ASSERT_TRUE(Load(*value, Pack(V(1), 6, 5, 0.5)));
  EXPECT_EQ(Pack(*value), Pack(V(1), 1, 1, 0.5));
  EXPECT_EQ(Pack(Z_GlasPSIWert()), Pack(V(1), 2, 1, 0.0));
}

TEST_F(ColourSurcharges, Forms) {
  // The flag is stored as false because a new row is active. A version below 3 has no such field
  // and yields true, so the two cases can be told apart.
  auto const record = [](int v) {
    return Pack(V(v), Z_ID(4), Surcharge(GZA_Preisliste), L"code", PackIf(v >= 2, 9), PackIf(v >= 3, false));
  };
  ExpectVersions<Z_GlasSZRFarbPreis>(3, record, [](int v, auto const& row, auto const&) {
    EXPECT_EQ(row.GetLieferzeit(), v >= 2 ? 9 : 0);
    EXPECT_EQ(row.IstAktiv(), v < 3);
  });
  ExpectItem<Z_GlasSZRFarbPreis>("v1 abstandshalterfarbe=#4 bestellcode='code' lieferzeit=9 aktiv=false archiv=<blob>",
                                 Pack(V(1), Surcharge(GZA_Preisliste)));
  EXPECT_EQ(Pack(Z_GlasSZRFarbPreis()),
            Pack(V(3), Z_ID(), Z_GlasZuschlag(GZA_NotSet, AT_GlasPreisBezugDef{2}), L"", 0, true));
}

// The setter copies content into the surcharge that the row already holds, so a pointer obtained
// earlier stays valid.
TEST_F(ColourSurcharges, TheSurchargeTakesAnyPriceKindAndStaysTheSameObject) {
  Z_GlasSZRFarbPreis row;
  Z_GlasZuschlag const* const own = row.GetGlasZuschlag();
  Z_GlasZuschlag const table = Surcharge(GZA_Preistabelle);
  // The first pass takes over the table surcharge. The next two hand in the row's own object and
  // null, and neither may change the content.
  for (Z_GlasZuschlag const* source : {&table, own, static_cast<Z_GlasZuschlag const*>(nullptr)}) {
    row.SetGlasZuschlag(source);
    ASSERT_EQ(row.GetGlasZuschlag(), own);
    EXPECT_EQ(Pack(*own), Pack(table));
  }
  // Setting the price reference on the row must reach the same surcharge object.
  row.SetGlasPreisBezug(AT_GlasPreisBezugDef{1});
  EXPECT_EQ(own->GetPreisBezug(), 1);
}

TEST_F(CavityWidths, Forms) {
  EXPECT_EQ(Pack(*Filled<Z_GlasSZRDicke>()), Pack(V(1), 16.0, Z_Currency(4.5), OneRow<Z_GlasSZRFarbPreis>()));
  ExpectItem<Z_GlasSZRDicke>("v1 dicke=16.0 druckausgleichpreis=$4.5000 archiv=<blob>", OneRow<Z_GlasSZRFarbPreis>());
}

TEST_F(CavityWidths, AreFoundWithinAToleranceOrAsTheNearest) {
  Z_GlasSZRDickeListe list;
  EXPECT_EQ(list.GetElementBySaveDicke(1), nullptr);
  EXPECT_EQ(list.GetDickenText(), L"");
  for (double const width : {4.0, 10.0, 12.5}) list.AddTail(new Z_GlasSZRDicke(width, Z_Currency()));
  // A null element at the end must not disturb the searches or show up in the width text.
  list.AddTail(nullptr);
  // The limit of the tolerance lies between these two: 4.004 still finds 4.0, while 4.006 finds
  // nothing.
  EXPECT_EQ(list.GetElementByDicke(4.004), list[0]);
  EXPECT_EQ(list.GetElementByDicke(4.006), nullptr);
  // 11.25 is exactly halfway between 10 and 12.5, and the tie goes to the earlier element. 11.3 is
  // nearer to 12.5.
  EXPECT_EQ(list.GetElementBySaveDicke(11.25), list[1]);
  EXPECT_EQ(list.GetElementBySaveDicke(11.3), list[2]);
  EXPECT_EQ(list.GetDickenText(), L"/4/10/12.5/");
}

TEST_F(SpacerColours, Forms) {
  // The fields stand in record order, not in the order of their versions: the text of version 5
  // comes before the flag of version 2.
  auto const record = [](int v) {
    return Pack(V(v), Z_ID(4), Z_ID(6), L"GRAU", PackIf(v >= 3, L"name"), PackIf(v >= 5, L"bez"), L"7035",
                Z_RGBA_Value(1, 2, 3, 4), PackIf(v >= 2, true), PackIf(v >= 4, Z_ID(7), ComponentTexts()));
  };
  ExpectVersions<Z_GlasSZRFarbe>(5, record, [](int v, auto const& colour, auto const&) {
    EXPECT_EQ(colour.IstStandardFarbe(), v >= 2);
    EXPECT_EQ(colour.GetBezeichnung(), v >= 3 ? L"name" : L"");
    EXPECT_EQ(colour.GetIdFarbPreisgruppe(), Z_ID(v >= 4 ? 7 : 0));
    EXPECT_EQ(colour.GetLangTexte().Anzahl(), v >= 4 ? 2 : 0);
    EXPECT_EQ(colour.GetBezeichnungT(), v >= 5 ? L"bez" : L"");
  });
  ExpectItem<Z_GlasSZRFarbe>(
      "v1 zid=#4 abstandshalterfarbe=#6 farbtext='GRAU' bezeichnung='name' bezeichnungt='bez' ralfarbe='7035' "
      "standardfarbe=true archiv=<blob>",
      Pack(V(1), Z_RGBA_Value(1, 2, 3, 4)));
}

TEST_F(SpacerColours, AreCopiedWithTheirKeyAndFoundAndRemovedOneByOne) {
  Z_GlasSZRFarbe copy(Z_ID(99), true);
  // A colour takes over the key of its source, so 99 becomes 4. A spacer, in contrast, keeps its
  // own.
  ExpectCopiedTo(copy, Z_ID(4));
  copy.SetEmpty();
  EXPECT_EQ(Pack(copy), Pack(Z_GlasSZRFarbe(Z_ID(4), true)));

  Z_GlasSZRFarbeListe list;
  AddFilled<Z_GlasSZRFarbe, Z_GlasSZRFarbe>(list);
  // The search ignores case and returns the first of the two equal rows.
  EXPECT_EQ(list.GetElementByKey(L"grau"), list[0]);
  EXPECT_EQ(list.GetElementByAbstHalterFarbeZid(Z_ID(6)), list[0]);
  // Both rows have key 4 and a call removes one of them. Two calls therefore succeed, and the
  // third finds neither the price group nor a row.
  for (bool const left : {true, true, false}) {
    EXPECT_EQ(list.IsFarbPreisgruppeIncluded(Z_ID(7)), left);
    EXPECT_EQ(list.RemoveElementByZid(Z_ID(4)), left);
  }
}

TEST_F(Spacers, EveryVersionLoads) {
  auto const record = [](int v) {
    return Pack(V(v), Z_ID(1), Z_ID(2), L"kurz", L"lang", true, Z_ID(3), Z_ID(4), 6.5, true, OneRow<Z_GlasSZRDicke>(),
                OneRow<Z_GlasPSIWert>(), ComponentTexts(), PackIf(v >= 2, 14), PackIf(v >= 3, L"/16/"),
                PackIf(v >= 4, OneRow<Z_GlasSZRFarbe>()), PackIf(v >= 5, 4), PackIf(v >= 6, L"bez"),
                PackIf(v >= 7, L"GRAU"));
  };
  // `spacer` already held the sample's values before loading, while `fresh` started as a new
  // object. This shows which missing fields are reset and which are left alone.
  ExpectVersions<Spacer>(7, record, [](int v, Spacer const& spacer, Spacer const& fresh) {
    EXPECT_EQ(spacer.GetLieferzeit(), v >= 2 ? 14 : 0);
    EXPECT_EQ(spacer.GetDickenText(), v >= 3 ? L"/16/" : L"");
    EXPECT_EQ(spacer.GetGlasSZRFarbeListe()->Anzahl(), v >= 4 ? 1 : 0);
    EXPECT_EQ(spacer.GetKeyAbstHalterStandardFarbe(), v >= 7 ? L"GRAU" : L"");
    // Below version 5 the price reference is left as it was: 4 in the filled spacer, and the
    // default 2 in the new one. The delivery time, in contrast, goes back to 0 when it is missing.
    EXPECT_EQ(spacer.GetGlasPreisBezug(), 4);
    EXPECT_EQ(fresh.GetGlasPreisBezug(), v >= 5 ? 4 : 2);
    EXPECT_EQ(spacer.GetBezeichnungT(), L"bez");
  });
}

TEST_F(Spacers, TheItemsVersionDecidesWhetherTheColoursAreRead) {
  Bytes const blob =
      Pack(V(1), OneRow<Z_GlasSZRDicke>(), OneRow<Z_GlasPSIWert>(), ComponentTexts(), OneRow<Z_GlasSZRFarbe>());
  ExpectItem<Spacer>(
      "v3 zid=#1 id_lieferant=#2 kurzbez='kurz' langbez='lang' aktiv=true id_absthalterbasis=#3 "
      "id_absthalterfarbbasis=#4 key_absthalterfarbbasis='GRAU' hoehe=6.5 druckausgleichaktiv=true lieferzeit=14 "
      "dickentext='/16/' preisbezug=4 bezeichnungt='bez' archiv=<blob>",
      blob);
  // The blob is the same both times and ends with a colour row. Item version 1 leaves that row
  // unread and version 2 reads it, hence `version - 1` colours.
  for (int const version : {1, 2}) {
    Spacer spacer;
    EXPECT_TRUE(Read(spacer, MakeItem(version, {{L"archiv", Blob(blob)}})));
    EXPECT_EQ(spacer.GetGlasSZRDickeListe()->Anzahl(), 1);
    EXPECT_EQ(spacer.GetGlasSZRFarbeListe()->Anzahl(), version - 1);
  }
}

TEST_F(Spacers, AnEmptyOneHasSixteenPsiValues) {
  Bytes values = Pack(V(1), 16);
  // The material runs fastest, from 2 to 5, and the build-up from 1 to 4. Index 5 gives material 3
  // and build-up 2, which is the element looked up as table[5] below.
  for (int index = 0; index < 16; ++index) values = Pack(values, V(1), 2 + index % 4, 1 + index / 4, 0.0);
  auto const spacer = Filled<Spacer>();
  spacer->SetEmpty();
  // The ids 1 to 4 and the colour key GRAU survive emptying. The price reference returns to 2, and
  // the psi values are set up again instead of being left without rows.
  EXPECT_EQ(Pack(*spacer), Pack(V(7), Z_ID(1), Z_ID(2), L"", L"", true, Z_ID(3), Z_ID(4), 0.0, true, kNoRows, values,
                                kNoTexts, 0, L"", kNoRows, 2, L"", L"GRAU"));
  Spacer const fresh;
  Z_GlasPSIWertListe const& table = *fresh.GetGlasPSIWertListe();
  EXPECT_EQ(Pack(table), values);
  EXPECT_EQ(table.GetElementByMuster(AT_MaterialArtDef{3}, PAA_Zweifach), table[5]);
  EXPECT_EQ(table.GetElementByMuster(AT_MaterialArtDef{1}, PAA_Einfach), nullptr);
}

TEST_F(Spacers, ACopyKeepsItsListsAndFindsItsStandardColour) {
  Spacer copy(Z_ID(99));
  copy.SetAbstHalterBasisKurzBez(L"shown");
  // The pointer is taken before copying, because the copy must refill its own list rather than
  // exchange it.
  Z_GlasSZRDickeListe const* widths = copy.GetGlasSZRDickeListe();
  ExpectCopiedTo(copy, Z_ID(99));
  EXPECT_EQ(copy.GetAbstHalterBasisKurzBez(), L"shown");
  EXPECT_EQ(copy.GetGlasSZRDickeListe(), widths);
  // An empty id asks for the spacer's standard colour: its id 4 leads to the colour row with key
  // 4, whose base colour is 6. No row has key 5, so the result is an empty id.
  EXPECT_EQ(copy.GetIDAbstHalterFarbBasis(Z_ID()), Z_ID(6));
  EXPECT_EQ(copy.GetIDAbstHalterFarbBasis(Z_ID(5)), Z_ID());
}

TEST_F(Spacers, TheWidthTextLosesOnlyEnclosingSlashes) {
  Spacer spacer;
  // The slashes go only as a pair: "/4/6" has none at its end and stays whole. A single slash
  // gives an empty text.
  for (auto const& [text, list] : {std::pair{L"/4/6/", L"4/6"}, {L"/4/6", L"/4/6"}, {L"/", L""}, {L"", L""}}) {
    spacer.SetDickenText(text);
    EXPECT_EQ(spacer.GetDickenTextList(), list);
  }
}

TEST_F(Spacers, AreSortedAndFound) {
  // The values handed over lie below those of the sample. The height differs by just 0.0001, and a
  // delivery time of 2 against 14 would sort the other way round if compared as text.
  ExpectOrder<Spacer>(Spacer::CompareByAbstHalterBasis, &Spacer::SetIDAbstHalterBasis, Z_ID(1));
  ExpectOrder<Spacer>(Spacer::CompareByAbstHalterStandardFarbe, &Spacer::SetIDAbstHalterStandardFarbe, Z_ID(2));
  ExpectOrder<Spacer>(Spacer::CompareByDruckausgleich, &Spacer::SetDruckausgleichAktiv, false);
  ExpectOrder<Spacer>(Spacer::CompareByBauhoehe, &Spacer::SetHoehe, 6.4999);
  ExpectOrder<Spacer>(Spacer::CompareByLieferzeit, &Spacer::SetLieferzeit, 2);
  ExpectOrder<Spacer>(Spacer::CompareByDickenText, &Spacer::SetDickenText, L"/12/");

  Z_GlasAbstandshalterListe list;
  // This spacer has 3 as its own key, while the sample has 3 as the id of its base. The two
  // searches must not mix them up.
  list.AddTail(new Spacer(Z_ID(3)));
  AddFilled<Spacer>(list);
  EXPECT_EQ(list.GetElementByZid(Z_ID(3)), list[0]);
  EXPECT_EQ(list.GetElementByBasisZid(Z_ID(3)), list[1]);
  EXPECT_EQ(list.GetElementByKey(L"KURZ"), list[1]);
  EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(2), L"KURZ"), list[1]);
}

}  // namespace
}  // namespace test
