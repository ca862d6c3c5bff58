// The colours of glass and of profiles.
#include "tests/panes/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using Colours = Quiet;

// All eight channel values differ, so swapped channels or swapped colours show up in the bytes.
constexpr Z_RGBA_Value kOuter(1, 2, 3, 4);
constexpr Z_RGBA_Value kInner(5, 6, 7, 8);

// The part that both kinds store first. It has a version of its own, apart from that of the kind's
// part which follows, and the tag tells the kinds apart. The designation is there from version 2
// on.
Bytes BasePart(int version, Z_LStringW const& tag) {
  return Pack(V(version), Z_ID(1), tag, L"key", L"kurz", L"lang", PackIf(version >= 2, L"bez"), true, false);
}

/// The texts and the outer colour, with which the part of both kinds goes on after its version.
Bytes KindHead(Z_GlasFarbBasis& colour) { return Pack(colour.GetKurzTexte(), colour.GetLangTexte(), L"7016", kOuter); }

// Adds short texts to the sample so that the tests can see them being written and copied, yet
// dropped on reading.
template <class Kind>
std::unique_ptr<Z_GlasFarbBasis> WithShortTexts() {
  auto colour = Filled<Kind>();
  FillTexts(colour->GetKurzTexte(), L"short");
  return colour;
}

// The archive record is the base part followed by the kind's part. In an item the base part
// becomes named values, and only the kind's part goes into the blob.
TEST_F(Colours, Forms) {
  auto const glass = WithShortTexts<Z_GlasGlasFarbe>();
  Bytes const glassPart = Pack(V(2), KindHead(*glass), true);
  EXPECT_EQ(Pack(*glass), Pack(BasePart(2, L"GLAS"), glassPart));
  EXPECT_EQ(BlobBytes(*Written(*glass)), glassPart);

  auto const profile = WithShortTexts<Z_GlasProfilFarbe>();
  Bytes const profilePart = Pack(V(1), KindHead(*profile), true, L"9016", kInner);
  EXPECT_EQ(Pack(*profile), Pack(BasePart(2, L"SPROSSE"), profilePart));
  EXPECT_EQ(BlobBytes(*Written(*profile)), profilePart);
  EXPECT_EQ(Dump(*Written(*profile)),
            "v1 zid=#1 classname='SPROSSE' key='key' kurzbez='kurz' langbez='lang' bezeichnungt='bez' system=true "
            "aktiv=false archiv=<blob>");
}

// The version 1 part of a glass colour has no transparency flag, so the sample's true must turn
// into false. The missing designation stays "bez".
TEST_F(Colours, FirstVersionKeepsTheDesignationAndIsNotTransparent) {
  auto const glass = Filled<Z_GlasGlasFarbe>();
  ASSERT_TRUE(Load(*glass, Pack(BasePart(1, L"GLAS"), V(1), KindHead(*glass))));
  EXPECT_EQ(Pack(*glass), Pack(BasePart(2, L"GLAS"), V(2), KindHead(*glass), false));
}

TEST_F(Colours, NoReaderKeepsShortTexts) {
  for (auto const make : {WithShortTexts<Z_GlasGlasFarbe>, WithShortTexts<Z_GlasProfilFarbe>}) {
    Item const item = Written(*make());
    auto blob = Blob(BlobBytes(*item)).GetValue();
    // One object for each way of reading: a record, an item, an item without its blob, and the
    // blob alone. Each starts with short texts, so a count of 0 proves that reading removed them;
    // the two long texts remain even when the item brings none.
    std::unique_ptr<Z_GlasFarbBasis> const read[] = {make(), make(), make(), make()};
    EXPECT_TRUE(Load(*read[0], Pack(*make())));
    EXPECT_TRUE(Read(*read[1], item));
    EXPECT_TRUE(Read(*read[2], Without(*item, L"archiv")));
    read[3]->SetDataFromArchive(blob);
    for (auto const& colour : read) {
      EXPECT_EQ(colour->GetKurzTexte().Anzahl(), 0);
      EXPECT_EQ(colour->GetLangTexte().Anzahl(), 2);
    }
  }
}

TEST_F(Colours, AnItemOfTheOtherKindChangesNothing) {
  auto const glass = WithShortTexts<Z_GlasGlasFarbe>();
  auto const profile = WithShortTexts<Z_GlasProfilFarbe>();
  Bytes const before = Pack(*glass, *profile);
  EXPECT_FALSE(Read(*glass, Written(Z_GlasProfilFarbe())));
  // The class name is recognised regardless of case: "glas" still marks the item as a glass
  // colour, which a profile colour refuses.
  EXPECT_FALSE(Read(*profile, With(*Written(Z_GlasGlasFarbe()), {L"classname", X_String(L"glas")})));
  EXPECT_EQ(Pack(*glass, *profile), before);

  // A class name that belongs to neither kind is accepted, and is written out again unchanged.
  EXPECT_TRUE(Read(*glass, MakeItem(1, {{L"classname", X_String(L"no kind")}})));
  EXPECT_EQ(Written(*glass)->GetItemValue(L"classname")->GetStringValue(), L"no kind");
}

TEST_F(Colours, CopiesAreComplete) {
  for (auto const make : {WithShortTexts<Z_GlasGlasFarbe>, WithShortTexts<Z_GlasProfilFarbe>}) {
    EXPECT_EQ(Pack(*Own(make()->CreateCopy())), Pack(*make()));
  }
}

TEST_F(Colours, EachKindLacksWhatTheOtherAdds) {
  auto const glass = Filled<Z_GlasGlasFarbe>();
  EXPECT_TRUE(glass->IstGlasFarbe() && !glass->IstProfilFarbe() && !glass->IstZweifarbig());
  EXPECT_EQ(glass->GetRAL_FarbeInnen(), L"7016");
  // Comparing addresses shows that the inner colour of a glass is the very same object as its
  // outer colour, not an equal copy.
  EXPECT_EQ(&glass->GetRGB_FarbeInnen(), &glass->GetRGB_Farbe());
  auto const profile = Filled<Z_GlasProfilFarbe>();
  EXPECT_TRUE(profile->IstProfilFarbe() && !profile->IstGlasFarbe() && !profile->IstTransparent());
}

TEST_F(Colours, AKindEmptiesOnlyItsOwnFields) {
  auto const glass = Filled<Z_GlasGlasFarbe>();
  auto const profile = Filled<Z_GlasProfilFarbe>();
  // Taken before emptying, because the texts and the outer colour must come through unchanged.
  // Emptying clears the flags and the profile's inner RAL text, but not its inner RGB value.
  Bytes const head = KindHead(*glass);
  glass->SetEmpty();
  profile->SetEmpty();
  EXPECT_EQ(Pack(*glass), Pack(BasePart(2, L"GLAS"), V(2), head, false));
  EXPECT_EQ(Pack(*profile), Pack(BasePart(2, L"SPROSSE"), V(1), head, false, L"", kInner));

  // The qualified call bypasses the override and empties the common part. Even then the key and
  // the outer colour stay, so the blank object is given both.
  glass->Z_GlasFarbBasis::SetEmpty();
  Z_GlasGlasFarbe blank(Z_ID(1));
  blank.SetRGB_Farbe(kOuter);
  EXPECT_EQ(Pack(*glass), Pack(blank));
}

TEST_F(Colours, ListMakesFindsAndSorts) {
  Z_GlasFarbBasisListe list;
  // "GLASS" names no kind and gives null, while "Sprosse" is matched despite its case.
  EXPECT_EQ(list.CreateItemByClassName(L"GLASS"), nullptr);
  list.AddTail(list.CreateItemByClassName(L"Sprosse"));
  AddFilled<Z_GlasGlasFarbe>(list);
  EXPECT_TRUE(list.GetElementByIdx(0)->IstProfilFarbe() && list.GetElementByIdx(0)->GetZid().IsValid());
  Z_GlasFarbBasis const* glass = list.GetElementByIdx(1);
  EXPECT_EQ(list.GetElementByZid(Z_ID(1)), glass);
  EXPECT_EQ(list.GetElementByKey(L"KEY"), glass);
  EXPECT_EQ(list.GetElementByBez(L"KURZ"), glass);
  for (auto const compare : {Z_GlasFarbBasis::CompareByBasisKey, Z_GlasFarbBasis::CompareBySystemEntry}) {
    // Descending comes first because the glass already stands at index 1; this way every sort has
    // to move it.
    for (bool const ascending : {false, true}) {
      list.Sort(compare, ascending);
      EXPECT_EQ(list.GetElementByIdx(ascending ? 1 : 0), glass);
    }
  }
}

}  // namespace
}  // namespace test
