// The component kinds, and the shared contracts for all components.
#include "tests/components/Checks.h"

namespace test {

// The name of each test comes from printing its subject, so every subject has to print as a
// different name of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Components, Contract, testing::ValuesIn(ComponentSubjects()),
                         testing::PrintToStringParamName());

namespace {

using ComponentKinds = Quiet;

Bytes BaseRecord(Z_LStringW const& tag, int version = 2) {
  return Pack(V(version), Z_ID(1), tag, L"KEY", L"kurz", L"lang", PackIf(version >= 2, L"bez"), true, false);
}

// The same bytes end a kind's record and make up the whole blob of its item. The map of short
// texts comes first and is empty in a sample.
Bytes KindPart(int version, Bytes const& fields) { return Pack(V(version), kNoTexts, ComponentTexts(), fields); }

TEST_F(ComponentKinds, EachTagMakesItsKindWithItsForms) {
  struct Case {
    Z_LStringW tag;
    bool (Z_GlasKomponentenBasis::*is)() const;
    int version;
    Bytes fields;
    Bytes emptied;
  };
  using Kind = Z_GlasKomponentenBasis;
  // Fill sets the variant and the width on every kind, but only the kinds listed with a flag or
  // with 26.0 store them. The two positions of an emptied muntin parameter set go back to 1, not
  // to 0.
  Case const cases[] = {
      {L"ORNAMENT", &Kind::IstOrnament, 1, {}, {}},
      {L"GAS", &Kind::IstGasart, 1, {}, {}},
      {L"ABSTH", &Kind::IstAbstandshalter, 2, Pack(true), Pack(false)},
      {L"DICHTUNG", &Kind::IstDichtung, 2, Pack(true), Pack(false)},
      {L"DICHTUNGAUSF", &Kind::IstDichtungAusf, 1, {}, {}},
      {L"SPROSSE", &Kind::IstSprosse, 1, Pack(26.0), Pack(0.0)},
      {L"SPROSSENPARAM", &Kind::IstSprossenParam, 1, Pack(2.5, 3, 7), Pack(0.0, 1, 1)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.tag.ToUtf8());
    // The tag is found in lower case too, and the new kind already has a valid key.
    auto const kind = Own(Z_GlasKomponentenBasisListe::CreateItemByClassName(Z_LStringW(c.tag).MakeLower()));
    ASSERT_TRUE(kind && kind->GetZid().IsValid());
    for (Case const& other : cases) EXPECT_EQ(std::invoke(other.is, *kind), &other == &c);
    Fill(*kind);
    EXPECT_EQ(Pack(*kind), Pack(BaseRecord(c.tag), KindPart(c.version, c.fields)));
    EXPECT_EQ(Dump(*Written(*kind)),
              "v1 zid=#1 classname='" + c.tag.ToUtf8() +
                  "' key='KEY' kurzbez='kurz' langbez='lang' bezeichnungt='bez' system=true aktiv=false archiv=<blob>");
    auto blob = Written(*kind)->GetItemValue(L"archiv")->GetBlobValue();

    kind->SetEmpty();
    // Emptying touches just the kind's own fields. The names and both text maps stay, unlike in
    // the articles.
    EXPECT_EQ(Pack(*kind), Pack(BaseRecord(c.tag), KindPart(c.version, c.emptied)));
    kind->SetDataFromArchive(blob);
    EXPECT_EQ(BlobBytes(*Written(*kind)), KindPart(c.version, c.fields));
  }
  EXPECT_EQ(Z_GlasKomponentenBasisListe::CreateItemByClassName(L"GLAS"), nullptr);
}

TEST_F(ComponentKinds, OldRecordsAndUnknownPositionsLoad) {
  auto const seal = Filled<Z_GlasDichtungBasis>();
  // Both parts are of version 1. The missing flag turns the sample's true into false, but the
  // third name, missing as well, stays.
  ASSERT_TRUE(Load(*seal, Pack(BaseRecord(L"DICHTUNG", 1), KindPart(1, {}))));
  EXPECT_FALSE(seal->GetVariante());
  EXPECT_EQ(seal->GetBezeichnungT(), L"bez");

  Z_GlasSprossenParamBasis parameters;
  // The positions 0 and 8 are not taken as they are; both load as 1.
  ASSERT_TRUE(Load(parameters, Pack(BaseRecord(L"SPROSSENPARAM"), KindPart(1, Pack(2.5, 0, 8)))));
  EXPECT_EQ(parameters.GetLageInDreifachGlas(), 1);
  EXPECT_EQ(parameters.GetLageInVierfachGlas(), 1);
}

TEST_F(ComponentKinds, CopiesKeepBothTextMapsButReadersDropTheShortTexts) {
  auto const kind = Filled<Z_GlasSprossenBasis>();
  FillTexts(kind->GetKurzTexte(), L"short");
  auto const copy = Own(kind->CreateCopy());
  EXPECT_EQ(Pack(*copy), Pack(*kind));

  // This has to come before `kind` is read from the item, since that removes the short texts which
  // the record is to bring along here.
  EXPECT_TRUE(Load(*copy, Pack(*kind)));
  EXPECT_TRUE(Read(*kind, MakeItem(1)));
  EXPECT_EQ(Pack(*copy), Pack(*Filled<Z_GlasSprossenBasis>()));
  EXPECT_EQ(Pack(*kind), Pack(*copy));
}

TEST_F(ComponentKinds, TheItemOfAnotherKindIsRefused) {
  Z_GlasSprossenBasis kind;
  EXPECT_FALSE(Read(kind, Written(*Filled<Z_GlasSprossenParamBasis>())));
  EXPECT_EQ(Pack(kind), Pack(Z_GlasSprossenBasis()));
}

}  // namespace
}  // namespace test
