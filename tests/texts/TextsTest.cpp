// Text sections and print-text layouts.
#include "tests/support/Contracts.h"
#include "tests/texts/Samples.h"

namespace test {
namespace {

// Runs each contract once per subject; the test name suffix comes from PrintTo, which prints the
// subject's class name.
INSTANTIATE_TEST_SUITE_P(Texts, Contract, testing::ValuesIn(TextSubjects()), testing::PrintToStringParamName());

using Sections = Quiet;
using Layouts = Quiet;
using Section = Z_GlasTextAbschnitt;
using Layout = Z_GlasDruckTextaufbau;

TEST_F(Sections, RecordAndItem) {
  auto const section = Filled<Section>();
  // The tail that both forms share: the record has it inline after the names, while the item wraps
  // it in a blob behind a version byte of its own.
  Bytes const parts = Pack(section->GetCheckupObject(), section->GetDruckTexte(), section->GetTextArchive());
  EXPECT_EQ(Pack(*section), Pack(V(1), Z_ID(1), L"kurz", L"lang", parts));
  Item const item = Written(*section);
  EXPECT_EQ(Dump(*item), "v1 zid=#1 kurzbez='kurz' langbez='lang' archiv=<blob>");
  EXPECT_EQ(BlobBytes(*item), Pack(V(1), parts));

  section->SetEmpty();
  EXPECT_EQ(Pack(*section), Pack(Section(Z_ID(1))));
}

// The comparator is not part of the record, so equal bytes cannot show whether it was copied.
// AllEqual calls any two texts equal, which lets the condition glas = "esg" match the value "vsg";
// the copy has no such comparator and rejects it.
TEST_F(Sections, CreateCopyLeavesOutOnlyTheComparator) {
  struct AllEqual : IComparator {
    int Compare(Z_LStringW const&, Z_LStringW const&) const override { return 0; }
  } const allEqual;
  Z_CheckupItemListe values;
  values.AddTail(new Z_CheckupItem);
  values[0]->SetStringValue(L"glas", L"vsg");
  Z_Error error;

  auto const section = Filled<Section>();
  section->GetCheckupObject().SetComparator(&allEqual);
  auto const copy = Own(section->CreateCopy());
  EXPECT_EQ(Pack(*copy), Pack(*section));
  EXPECT_TRUE(section->GetCheckupObject().DoesMatch(values, error));
  EXPECT_FALSE(copy->GetCheckupObject().DoesMatch(values, error));
}

// The keys 1, 2, 1, 3 become 1, 3, 1, 2 after the first swap. The other two swaps name an index
// outside 0 to 3 and change nothing. Removing key 1 takes only the first match, which leaves 3, 1,
// 2.
TEST_F(Sections, AreSwappedAndRemoved) {
  Z_GlasTextAbschnittListe list;
  for (int const key : {1, 2, 1, 3}) list.AddTail(new Section(Z_ID(key)));
  list.SwapElements(1, 3);
  list.SwapElements(0, 4);
  list.SwapElements(-1, 1);
  EXPECT_TRUE(list.RemoveElementByZid(Z_ID(1)));
  EXPECT_FALSE(list.RemoveElementByZid(Z_ID(9)));
  EXPECT_EQ(Pack(list), Pack(V(1), 3, Section(Z_ID(3)), Section(Z_ID(1)), Section(Z_ID(2))));
}

Bytes SectionLists() {
  auto const layout = Filled<Layout>();
  return Pack(layout->GetErfassungTextListe(), layout->GetFertigungTextListe(), layout->GetBestellungTextListe());
}

/// `standard` is a flag in version 1 and a number in version 2.
template <class Standard>
Bytes LayoutRecord(int version, Standard standard) {
  // The type of `standard` selects the archive call, so a bool is stored as a flag and an int as a
  // number.
  return Pack(V(version), Z_ID(1), L"kurz", L"lang", L"bez", true, standard, SectionLists());
}

TEST_F(Layouts, Version1AndUnknownStandardsReadAsNoStandard) {
  EXPECT_EQ(Pack(*Filled<Layout>()), LayoutRecord(2, 6));
  // Loading into a filled layout shows that the old standard 6 is overwritten with 0 and that the
  // sections are replaced, not added to.
  for (Bytes const& record : {LayoutRecord(1, true), LayoutRecord(2, 7), LayoutRecord(2, -1)}) {
    auto const layout = Filled<Layout>();
    ASSERT_TRUE(Load(*layout, record));
    EXPECT_EQ(Pack(*layout), LayoutRecord(2, 0));
  }
  for (int const version : {1, 2}) {
    auto const layout = Filled<Layout>();
    // The item holds nothing but textstd, so the other fields must keep their filled values.
    // Version 1 still resets the standard to 0 instead of keeping 6 or taking 3.
    ASSERT_TRUE(Read(*layout, MakeItem(version, {{L"textstd", X_Int32(3)}})));
    EXPECT_EQ(Pack(*layout), LayoutRecord(2, version == 1 ? 0 : 3));
  }
}

TEST_F(Layouts, ItemAndItsBlob) {
  Item const item = Written(*Filled<Layout>());
  EXPECT_EQ(Dump(*item),
            "v2 zid=#1 kurzbez='kurz' langbez='lang' bezeichnungt='bez' aktiv=true textstd=6 archiv=<blob>");
  EXPECT_EQ(BlobBytes(*item), Pack(V(1), SectionLists()));
  Layout layout;
  // The blob's version byte is 9 here, yet its lists are read, and writing them again gives
  // version 1.
  auto blob = Blob(Pack(V(9), SectionLists())).GetValue();
  layout.SetDataFromArchive(blob);
  EXPECT_EQ(BlobBytes(*Written(layout)), BlobBytes(*item));
}

TEST_F(Layouts, CopyingReplacesTheSectionsAndEmptyingKeepsTheKey) {
  auto const source = Filled<Layout>();
  Layout target(Z_ID(9));
  // Two sections that the source lacks: they would remain in the record if copying appended to the
  // lists.
  AddFilled<Section, Section>(target.GetFertigungTextListeForChange());
  EXPECT_FALSE(source->CopyDataTo(nullptr));
  EXPECT_TRUE(source->CopyDataTo(&target));
  EXPECT_TRUE(target.CopyDataTo(&target));
  // Copying leaves the target's key at 9, so the source must take the same key before the records
  // can be equal.
  source->SetZid(Z_ID(9));
  EXPECT_EQ(Pack(target), Pack(*source));
  target.SetEmpty();
  EXPECT_EQ(Pack(target), Pack(Layout(Z_ID(9))));
}

TEST_F(Layouts, AreFoundByExactNameAndOrdered) {
  Z_GlasDruckTextaufbauListe list;
  AddFilled<Layout>(list);
  list.AddTail(new Layout(Z_ID(2)));
  EXPECT_EQ(list.GetElementByKey(L"kurz"), list[0]);
  EXPECT_EQ(list.GetElementByKey(L"KURZ"), nullptr);
  EXPECT_EQ(Layout::CompareByAktiv(list[1], list[0]), ORD_Less);
  // Once both layouts are active, only the standard can still set them apart: 6 in the first, none
  // given in the second.
  list.GetElementByZid(Z_ID(2))->SetAktiv(true);
  EXPECT_EQ(Layout::CompareByStandard(list[0], list[1]), ORD_Greater);
}

template <class List>
Z_ID KeyOfAKeylessChild() {
  // The list item has no version entry and its single child has only a version, hence no zid to
  // read. A failed read returns a default key.
  Item const item = MakeItem(0);
  item->AddItem(new Z_ExchangeItemSequence(L"liste"));
  item->GetItemSequence(L"liste")->AddItem(MakeItem(1));
  List list;
  return Read(list, item) ? list.GetElementByIdx(0)->GetZid() : Z_ID();
}

TEST_F(Layouts, AndSectionsGetAFreshKeyFromAnItemWithoutOne) {
  EXPECT_TRUE(KeyOfAKeylessChild<Z_GlasDruckTextaufbauListe>().IsValid());
  EXPECT_TRUE(KeyOfAKeylessChild<Z_GlasTextAbschnittListe>().IsValid());
}

}  // namespace
}  // namespace test
