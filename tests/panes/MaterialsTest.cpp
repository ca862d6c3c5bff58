// Base glass kinds, coatings, interlayers and stepped laminates.
#include "tests/panes/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using BaseKinds = Quiet;
using Coatings = Quiet;
using Interlayers = Quiet;
using SteppedLaminates = Quiet;
using MaterialLists = Quiet;

// The item form of the common head, for coatings and interlayers. Stepped laminates write no
// designation and spell out their own.
constexpr char const* kHeadValues =
    "v1 zid=#1 id_lieferant=#2 kurzbez='kurz' langbez='lang' bezeichnungt='bez' aktiv=true";

// Version 1 has no designation; loading it into a filled sample keeps "bez", which is why the
// tests then expect Head(2).
Bytes Head(int version) {
  return Pack(V(version), Z_ID(1), Z_ID(2), L"kurz", L"lang", PackIf(version >= 2, L"bez"), true);
}

// Emptying clears the three texts, but keeps both ids and the active flag.
Bytes EmptiedHead() { return Pack(V(2), Z_ID(1), Z_ID(2), L"", L"", L"", true); }

// Taken from the interlayer sample but also compared with coatings, so both samples must be filled
// with the same long texts.
Bytes Texts() { return Pack(Filled<Z_GlasVerbundstoff>()->GetLangTexte()); }

TEST_F(BaseKinds, FormsAndNormalising) {
  EXPECT_EQ(Dump(*Written(*Filled<Z_GlasBasisGlasArt>())), "v1 glasart=5 aktiv=true");
  Z_GlasBasisGlasArt row;
  // Pairs of stored and loaded kind: 6 and 7 are kept, while 0 and 8 both become 1.
  for (auto const& [stored, read] : {std::pair{0, 1}, {6, 6}, {7, 7}, {8, 1}}) {
    ASSERT_TRUE(Load(row, Pack(V(1), stored, true)));
    EXPECT_EQ(Pack(row), Pack(V(1), read, true));
  }
  row.SetBasisGlasArt(BGA_Sandwich);
  row.SetEmpty();
  EXPECT_EQ(Pack(row), Pack(V(1), 1, false));
}

TEST_F(BaseKinds, CreatorsGiveInactiveRowsThatCopy) {
  Z_GlasBasisGlasArtListe list;
  // The creators give the kinds 1, 2, 3, 4, 5 and 7 in this order, all inactive; none of them
  // gives 6.
  for (auto* row : {list.CreateEinfachGlas(), list.CreateEinfachESGlas(), list.CreateOrnamentGlas(),
                    list.CreateOrnamentESGlas(), list.CreateVerbundGlas(), list.CreateSandwich()}) {
    list.AddTail(row);
  }
  Bytes expected = Pack(V(1), 6);
  for (int const kind : {1, 2, 3, 4, 5, 7}) expected = Pack(expected, V(1), kind, false);
  Z_GlasBasisGlasArtListe target;
  // The target starts with a row of its own. The expected bytes, list version 1 and a count of 6,
  // hold only if copying replaces that row and does not append to it.
  AddFilled<Z_GlasBasisGlasArt>(target);
  EXPECT_FALSE(list.CopyDataTo(nullptr));
  EXPECT_TRUE(list.CopyDataTo(&target));
  EXPECT_EQ(Pack(target), expected);
}

TEST_F(Coatings, Forms) {
  auto const coating = Filled<Z_GlasBeschichtung>();
  coating->SetLageAufMittelScheibe2(AT_StrukturSeiteDef{2});
  coating->SetLageAufInnenScheibe(AT_StrukturSeiteDef{3});
  // The record has the four sides before the texts, whereas the blob has them after the texts.
  EXPECT_EQ(Pack(*coating), Pack(Head(2), 4, 5, 2, 3, Texts()));
  EXPECT_EQ(Dump(*Written(*coating)), kHeadValues + std::string(" archiv=<blob>"));
  EXPECT_EQ(BlobBytes(*Written(*coating)), Pack(V(1), Texts(), 4, 5, 2, 3));
  coating->SetEmpty();
  EXPECT_EQ(Pack(*coating), Pack(EmptiedHead(), 1, 1, 1, 1, Z_GlasIsoCodeTextMap()));
}

// Sides are converted on reading, not on writing: 2 becomes 4, 3 becomes 5, and 0, 6 and -1 become
// 1. Record and blob follow the same rule, and the blob's version 9 is accepted.
TEST_F(Coatings, SidesAreReadAsChangeable) {
  auto const coating = Filled<Z_GlasBeschichtung>();
  ASSERT_TRUE(Load(*coating, Pack(Head(1), 3, 2, 0, 6, Texts())));
  EXPECT_EQ(Pack(*coating), Pack(Head(2), 5, 4, 1, 1, Texts()));
  auto blob = Blob(Pack(V(9), Texts(), 1, -1, 2, 3)).GetValue();
  coating->SetDataFromArchive(blob);
  EXPECT_EQ(Pack(*coating), Pack(Head(2), 1, 1, 4, 5, Texts()));
}

TEST_F(Coatings, CopyKeepsTheTargetsKeyAndOtherLanguages) {
  auto const coating = Filled<Z_GlasBeschichtung>();
  Z_GlasBeschichtung target(Z_ID(9));
  // Copying merges the long texts: a language that only the target has must survive. It is removed
  // again below, so that the records can be compared.
  target.GetLangTexteForChange().SetAt(L"it", L"kept");
  EXPECT_FALSE(coating->CopyDataTo(nullptr));
  EXPECT_TRUE(coating->CopyDataTo(&target) && target.CopyDataTo(&target));
  EXPECT_TRUE(target.GetLangTexteForChange().RemoveKey(L"it"));
  coating->SetZid(Z_ID(9));
  EXPECT_EQ(Pack(target), Pack(*coating));
}

TEST_F(Interlayers, FormsAndCopy) {
  auto const interlayer = Filled<Z_GlasVerbundstoff>();
  EXPECT_EQ(Dump(*Written(*interlayer)), kHeadValues + std::string(" dicke=0.75 archiv=<blob>"));
  EXPECT_EQ(BlobBytes(*Written(*interlayer)), Pack(V(1), Texts()));
  // The thickness lies between head and texts in the record and is a named value in the item, so
  // the blob holds only the texts.
  ASSERT_TRUE(Load(*interlayer, Pack(Head(1), 1.5, Texts())));
  Z_GlasVerbundstoff copy(Z_ID(1));
  EXPECT_TRUE(interlayer->CopyDataTo(&copy));
  EXPECT_EQ(Pack(copy), Pack(Head(2), 1.5, Texts()));

  copy.SetEmpty();
  EXPECT_EQ(Pack(copy), Pack(EmptiedHead(), 0.0, Z_GlasIsoCodeTextMap()));
  auto blob = Blob(Pack(V(1), Texts())).GetValue();
  copy.SetDataFromArchive(blob);
  EXPECT_EQ(Pack(copy.GetLangTexte()), Texts());
}

Bytes Steps() { return Pack(*Filled<Z_GlasGlasStufenVerbund>()->GetGlasStufenZuschlagListe()); }

// Version 2 alone has a designation, which is read and dropped. The long texts are in versions 1
// and 2, and the reference comes with version 4.
Bytes SteppedRecord(int version, int reference) {
  return Pack(V(version), Z_ID(1), Z_ID(2), L"kurz", L"lang", PackIf(version == 2, L"dropped"), true,
              PackIf(version <= 2, Texts()), PackIf(version >= 4, reference), Steps());
}

TEST_F(SteppedLaminates, EveryVersionLoads) {
  for (int version = 1; version <= 4; ++version) {
    Z_GlasGlasStufenVerbund laminate;
    ASSERT_TRUE(Load(laminate, SteppedRecord(version, 5)));
    // A stored reference of 5 is read as 3. Older records have none, and the new object ends up
    // with 1.
    EXPECT_EQ(Pack(laminate), SteppedRecord(4, version >= 4 ? 3 : 1));
  }
  for (int version = 1; version <= 2; ++version) {
    Z_GlasGlasStufenVerbund laminate;
    // In the blob, the texts come before the steps in version 1 only.
    auto blob = Blob(Pack(V(version), PackIf(version == 1, Texts()), Steps())).GetValue();
    laminate.SetDataFromArchive(blob);
    EXPECT_EQ(Pack(*laminate.GetGlasStufenZuschlagListe()), Steps());
  }
}

TEST_F(SteppedLaminates, ItemCopyAndEmptying) {
  auto const laminate = Filled<Z_GlasGlasStufenVerbund>();
  EXPECT_EQ(Dump(*Written(*laminate)),
            "v2 zid=#1 id_lieferant=#2 kurzbez='kurz' langbez='lang' aktiv=true glaspreisbezug=4 archiv=<blob>");
  EXPECT_EQ(BlobBytes(*Written(*laminate)), Pack(V(2), Steps()));
  Z_GlasGlasStufenVerbund copy(Z_ID(9));
  // Copying twice shows that the steps are replaced; if they were appended, the second copy would
  // double them.
  EXPECT_TRUE(laminate->CopyDataTo(&copy) && laminate->CopyDataTo(&copy));
  EXPECT_EQ(Pack(copy), Pack(V(4), Z_ID(9), Z_ID(2), L"kurz", L"lang", true, 4, Steps()));
  copy.SetEmpty();
  EXPECT_EQ(Pack(copy), Pack(V(4), Z_ID(9), Z_ID(2), L"", L"", true, 1, V(1), 0));
}

template <class List, class Entry>
void ExpectLookups(bool keyIgnoresCase) {
  List list;
  // A decoy with the same supplier and no short name stands first, so a lookup can't pass by
  // simply returning the first entry.
  list.AddTail(new Entry(Z_ID(9), Z_ID(2)));
  AddFilled<Entry>(list);
  Entry const* entry = list.GetElementByIdx(1);
  EXPECT_EQ(list.GetElementByZid(Z_ID(1)), entry);
  EXPECT_EQ(list.GetElementByKey(L"kurz"), entry);
  EXPECT_EQ(list.GetElementByKey(L"KURZ"), keyIgnoresCase ? entry : nullptr);
  // The lookup by supplier and short name is compiled only for entries derived from PaneMaterial.
  // It ignores case even where the lookup by key does not.
  if constexpr (std::is_base_of_v<vitrea::PaneMaterial, Entry>) {
    EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(2), L"KURZ"), entry);
  }
  // Sorting in descending order must bring the active sample from index 1 to the front.
  list.Sort(Entry::CompareByAktiv, false);
  EXPECT_EQ(list.GetElementByIdx(0), entry);
}

TEST_F(MaterialLists, OnlyTheInterlayersKeyIgnoresCase) {
  ExpectLookups<Z_GlasBeschichtungListe, Z_GlasBeschichtung>(false);
  ExpectLookups<Z_GlasVerbundstoffListe, Z_GlasVerbundstoff>(true);
  ExpectLookups<Z_GlasGlasStufenVerbundListe, Z_GlasGlasStufenVerbund>(false);
}

}  // namespace
}  // namespace test
