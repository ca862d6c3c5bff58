// The thickness options, their list and the two build-ups.
#include "tests/panes/Samples.h"
#include "tests/prices/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using Options = Quiet;
using OptionList = Quiet;
using BuildUps = Quiet;

Bytes OptionRecord(int version, AT_GlasZuschlagArtDef surcharge = GZA_Preisliste) {
  // Version 1 had three flags after the thickness. They are skipped on loading, so an option read
  // from version 1 is written back as version 2 without them.
  return Pack(V(version), Z_ID(61), 8.5, PackIf(version == 1, true, false, true), 120.0, L"code", Surcharge(surcharge),
              *Filled<Z_GlasMassGrenzen>());
}

Bytes ArticleRecord(int course) {
  return Pack(V(1), Z_ID(81), L"kurz", L"lang", L"qm", Z_Currency(9.5), true, 3, false, 1.5, 90.0, course, -2.0, -4.0);
}

Z_GlasDickeListe ListOfThicknesses(std::initializer_list<double> thicknesses) {
  Z_GlasDickeListe list;
  for (double const thickness : thicknesses) {
    // Ids count up from 1 in the order given, so a test can tell by id where an option stood
    // before sorting or removing.
    auto option = std::make_unique<Z_GlasDicke>(Z_ID(list.Anzahl() + 1));
    option->SetDicke(thickness);
    list.AddTail(option.release());
  }
  return list;
}

TEST_F(Options, Records) {
  auto const laminate = Filled<Z_GlasDicke_Verbund>();
  auto const sandwich = Filled<Z_GlasDicke_Sandwich>();
  EXPECT_EQ(Pack(*laminate), Pack(OptionRecord(2, GZA_Preistabelle), V(1), laminate->GetVerbundAufbau()));
  EXPECT_EQ(Pack(*sandwich), Pack(OptionRecord(2), V(1), sandwich->GetSandwichAufbau()));
  Z_GlasDicke option;
  // A new option already has a surcharge object, of kind GZA_NotSet, so the samples' price list is
  // a real change from the start value.
  EXPECT_EQ(Pack(*option.GetGlasZuschlag()), Pack(Z_GlasZuschlag(GZA_NotSet, AT_GlasPreisBezugDef{1})));
  ASSERT_TRUE(Load(option, OptionRecord(1)));
  EXPECT_EQ(Pack(option), OptionRecord(2));
}

TEST_F(Options, Items) {
  std::string const values = " zid=#61 dicke=8.5 stufenbreite=120.0 bestellcode='code' archiv=<blob>";
  auto const laminate = Filled<Z_GlasDicke_Verbund>();
  auto const sandwich = Filled<Z_GlasDicke_Sandwich>();
  EXPECT_EQ(Dump(*Written(*laminate)), "v2 v1:z_glasdicke_verbund" + values + " vb_aufbau=<blob>");
  EXPECT_EQ(Dump(*Written(*sandwich)), "v2 v1:z_glasdicke_sandwich" + values + " sw_aufbau=<blob>");
  EXPECT_EQ(BlobBytes(*Written(*sandwich)), Pack(V(1), Surcharge(GZA_Preisliste), sandwich->GetMassGrenzen()));
  EXPECT_EQ(BlobBytes(*Written(*sandwich), L"sw_aufbau"), Pack(V(1), sandwich->GetSandwichAufbau()));
  EXPECT_EQ(BlobBytes(*Written(*laminate), L"vb_aufbau"), Pack(V(1), laminate->GetVerbundAufbau()));

  // A plain option's item lacks the laminate's version entry and is refused, but only after the
  // base part was read: the id is already 5, while the two plies remain. A refused pane, by
  // contrast, stays unchanged.
  EXPECT_FALSE(Read(*laminate, Written(Z_GlasDicke(Z_ID(5)))));
  EXPECT_EQ(laminate->GetZid(), Z_ID(5));
  EXPECT_EQ(laminate->GetVerbundAufbau().Anzahl(), 2);
}

TEST_F(Options, CopiesCarryAnyKindOfPrice) {
  for (auto const kind : {GZA_EinzelPreis, GZA_Preisliste, GZA_Preistabelle}) {
    auto const source = Filled<Z_GlasDicke>();
    Z_GlasZuschlag const surcharge = Surcharge(kind);
    source->SetGlasZuschlag(&surcharge);
    Z_GlasDicke target;
    target.CopyData(source.get());
    // Copying from itself or from null must leave the target as the first copy made it.
    target.CopyData(&target);
    target.CopyData(nullptr);
    EXPECT_EQ(Pack(target), OptionRecord(2, kind));
    EXPECT_EQ(Pack(*Own(source->CreateCopy())), OptionRecord(2, kind));
  }
}

TEST_F(Options, OnlyThePlainSetEmptyEmpties) {
  auto const laminate = Filled<Z_GlasDicke_Verbund>();
  auto const sandwich = Filled<Z_GlasDicke_Sandwich>();
  laminate->SetEmpty();
  sandwich->SetEmpty();
  EXPECT_EQ(Pack(*laminate, *sandwich), Pack(*Filled<Z_GlasDicke_Verbund>(), *Filled<Z_GlasDicke_Sandwich>()));

  auto const plain = Filled<Z_GlasDicke>();
  // The surcharge is emptied in place and stays a price list, rather than going back to
  // GZA_NotSet. The option's id also survives, while thickness, step width, order code and size
  // limits are cleared.
  Z_GlasZuschlag surcharge = Surcharge(GZA_Preisliste);
  surcharge.SetEmpty();
  plain->SetEmpty();
  EXPECT_EQ(Pack(*plain), Pack(V(2), Z_ID(61), 0.0, 0.0, L"", surcharge, Z_GlasMassGrenzen()));
}

// Looking for 4.0 passes over 4.006 and stops at 4.004, although an exact 4.0 follows. Near zero
// the margin is narrower: 0.0009 still finds the 0.0 option, 0.002 finds nothing. Sorting must not
// use the margin, or 4.0 and 4.004 would count as equal.
TEST_F(OptionList, FindsTheFirstWithinTheToleranceButSortsExactly) {
  Z_GlasDickeListe list = ListOfThicknesses({4.006, 4.004, 4.0, 0.0});
  EXPECT_EQ(list.GetElementByDicke(4.0), list.GetElementByIdx(1));
  EXPECT_EQ(list.GetElementByDicke(0.0009), list.GetElementByIdx(3));
  EXPECT_EQ(list.GetElementByDicke(0.002), nullptr);
  list.Sort(Z_GlasDicke::CompareByDicke, true);
  EXPECT_EQ(list.GetElementByIdx(1)->GetZid(), Z_ID(3));
}

TEST_F(OptionList, TextFollowsTheOptions) {
  Z_GlasDickeListe list = ListOfThicknesses({4.0, 8.76, 6.0});
  // Thicknesses are written with at most one decimal, so 8.76 becomes 8.8 and 4.0 becomes 4. A
  // null entry adds nothing, and an empty list gives an empty text, not a single slash.
  EXPECT_EQ(list.GetDickenText(), L"/4/8.8/6/");
  EXPECT_TRUE(list.RemoveElementByZid(Z_ID(2)));
  EXPECT_FALSE(list.RemoveElementByZid(Z_ID(2)));
  list.AddHeadV(nullptr);
  EXPECT_EQ(list.GetDickenText(), L"/4/6/");
  EXPECT_EQ(Z_GlasDickeListe().GetDickenText(), L"");
}

// The list returns the thickness asked for unless it is a laminate list, holds a matching option
// and that option has an interlayer. One interlayer left among the two plies is enough for 4.0 +
// 4.0 = 8.0. With none left the build-up answers -1.0, which the list turns back into the value
// asked for.
TEST_F(OptionList, PureGlassThicknessNeedsALaminateWithAnInterlayer) {
  Z_GlasDickeListe list;
  auto* option = Filled<Z_GlasDicke_Verbund>().release();
  list.AddTail(option);
  EXPECT_EQ(list.GetPureGlasDicke(8.5), 8.5);
  list.SetVerbundListe(true);
  EXPECT_EQ(list.GetPureGlasDicke(6.5), 6.5);
  Z_GlasVerbundElementListe& plies = option->GetVerbundAufbauForChange();
  plies.GetElementByIdx(1)->SetIdVerbundstoff(Z_ID());
  EXPECT_EQ(list.GetPureGlasDicke(8.501), 8.0);
  plies.GetElementByIdx(0)->SetIdVerbundstoff(Z_ZidFactory::GetZidKeinenEintrag());
  EXPECT_EQ(plies.GetPureGlasDicke(), -1.0);
  EXPECT_EQ(list.GetPureGlasDicke(8.501), 8.501);
}

TEST_F(OptionList, CopyingAndAssigningConvertToTheTargetsClass) {
  Z_GlasDickeListe const sources[] = {Filled<Z_GlasEinfachGlas>()->GetDickeListe(),
                                      Filled<Z_GlasVerbundGlas>()->GetDickeListe(),
                                      Filled<Z_GlasSandwich>()->GetDickeListe()};
  for (Z_GlasDickeListe const& source : sources) {
    for (int flags = 0; flags < 4; ++flags) {
      SCOPED_TRACE(flags);
      Z_GlasDickeListe copied;
      copied.SetVerbundListe((flags & 1) != 0);
      copied.SetSandwichListe((flags & 2) != 0);
      // Starts as a copy of the still empty list to take over its flags; the assignment that
      // follows must not replace them with the source's.
      Z_GlasDickeListe assigned(copied);
      assigned = source;
      EXPECT_TRUE(copied.CopyData(source));

      Bytes const base = OptionRecord(2, source.IstVerbundListe() ? GZA_Preistabelle : GZA_Preisliste);
      // With both flags set the laminate flag wins, so a laminate source keeps its class under
      // flags 1 and 3, a sandwich source only under 2 and a plain one only under 0.
      bool const same = source.IstVerbundListe() ? (flags & 1) != 0 : flags == (source.IstSandwichListe() ? 2 : 0);
      // A converted option keeps the base fields and its kind of price but loses its build-up: a
      // sandwich option copied under flags 3 becomes a laminate option with 0 plies.
      Bytes const expected = same ? Pack(source) : Pack(V(1), 1, base, PackIf(flags != 0, V(1), V(1), 0));
      EXPECT_EQ(Pack(copied), expected);
      EXPECT_EQ(Pack(assigned), expected);
      EXPECT_EQ(assigned.GetElementByIdx(0)->ClassName(), Own(copied.CreateItem())->ClassName());
      EXPECT_TRUE(Load(assigned, expected));
    }
  }
}

TEST_F(OptionList, ItemIsReadByTheFlags) {
  auto const pane = Filled<Z_GlasSandwich>();
  Item const item = Written(pane->GetDickeListe());
  EXPECT_EQ(Dump(*item, 2), "z_glasdickeliste[z_glasdicke_sandwich{...}]");
  Z_GlasDickeListe list;
  ASSERT_TRUE(Read(list, item));
  // The item names the sandwich class, yet a list without flags reads its entry as a plain option
  // and drops the build-up.
  EXPECT_EQ(Pack(list), Pack(V(1), 1, OptionRecord(2)));
  list.SetSandwichListe(true);
  ASSERT_TRUE(Read(list, item));
  EXPECT_EQ(Pack(list), Pack(pane->GetDickeListe()));
}

TEST_F(BuildUps, PlyForms) {
  Z_GlasVerbundElementListe plies;
  AddFilled<Z_GlasVerbundElement>(plies);
  EXPECT_EQ(Dump(*Written(plies)),
            "z_glasverbundelementliste[z_glasverbundelement{v1 ve_id=#71 ve_glasid=#72 ve_dicke=4.0 ve_folie=#73}]");
  // Only the thickness goes to 0.0; the three ids stay.
  plies.GetElementByIdx(0)->SetEmpty();
  EXPECT_EQ(Pack(plies), Pack(V(1), 1, V(1), Z_ID(71), Z_ID(72), 0.0, Z_ID(73)));
}

TEST_F(BuildUps, ArticleForms) {
  Z_GlasSandwichArtikelListe articles;
  AddFilled<Z_GlasSandwichArtikel>(articles);
  EXPECT_EQ(Dump(*Written(articles)),
            "z_glassandwichartikelliste[z_glassandwichartikel{v1 sa_id=#81 sa_artikelkurzbez='kurz' "
            "sa_artikellangbez='lang' sa_artikeleinheit='qm' sa_artikelpreis=$9.5000 sa_artikelpreisdeaktiv=true "
            "sa_anzahl=3 sa_mitdeckungsbreite=false sa_dicke=1.5 sa_deckbreite=90.0 sa_verlauf=2 "
            "sa_korrekturbreite=-2.0 sa_korrekturhoehe=-4.0}]");
  Z_GlasSandwichArtikel& article = *articles.GetElementByIdx(0);
  EXPECT_EQ(Pack(*Own(article.CreateCopy())), ArticleRecord(2));
  // Course 3 is out of range and is stored as 0, while the 2 in the copy above is kept.
  ASSERT_TRUE(Load(article, ArticleRecord(3)));
  EXPECT_EQ(Pack(article), ArticleRecord(0));
  article.SetEmpty();
  EXPECT_EQ(Pack(article),
            Pack(V(1), Z_ID(81), L"kurz", L"lang", L"qm", Z_Currency(9.5), false, 0, false, 0.0, 0.0, 0, 0.0, 0.0));
}

TEST_F(BuildUps, FindRemoveAndCopyByKey) {
  Z_GlasVerbundElementListe plies;
  plies.AddTail(plies.CreateItem());
  EXPECT_TRUE(plies.GetElementByIdx(0)->GetZid().IsValid());
  // Both plies have id 71 and land at index 1 and 2. The lookup returns the first, and a failed
  // one resets pos instead of leaving the old position in it.
  AddFilled<Z_GlasVerbundElement, Z_GlasVerbundElement>(plies);
  Z_ListPos pos;
  EXPECT_EQ(plies.GetElementByZid(Z_ID(71), pos), plies.GetElementByIdx(1));
  EXPECT_EQ(pos.GetIndex(), 1);
  EXPECT_EQ(plies.GetElementByZid(Z_ID(5), pos), nullptr);
  EXPECT_EQ(pos, Z_ListPos());

  Z_GlasVerbundElementListe copy(plies);
  EXPECT_FALSE(plies.RemoveElementByZid(Z_ID(5)));
  EXPECT_TRUE(plies.RemoveElementByZid(Z_ID(71)));
  // The copy still has three plies here, so ending with two shows that CopyData replaces the
  // content, and that copying a list onto itself does not empty it.
  EXPECT_TRUE(copy.CopyData(plies) && copy.CopyData(copy));
  EXPECT_EQ(copy.Anzahl(), 2);
  EXPECT_EQ(Pack(copy), Pack(plies));
}

}  // namespace
}  // namespace test
