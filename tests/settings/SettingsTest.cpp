// System settings, system references, and the user's time tables and filters.
#include "Vitrea/settings/ZGlasSystemRefHelper.h"
#include "tests/settings/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

// The test names come from printing the subjects, so each must print as a unique name of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, Contract, testing::ValuesIn(SettingSubjects()), testing::PrintToStringParamName());

using SystemSettings = Quiet;
using SystemReferences = Quiet;
using TimeTables = Quiet;
using TimeFilters = Quiet;
using ClassTexts = Z_GlasTextWiderstandsklasse;
using Table = Z_GlasUserZeitTabelle;
using Filter = Z_GlasUserZeitFilter;

// Joins the maps in the order in which the record stores them; RC2N comes before RC2.
Bytes SevenMaps(ClassTexts& t) {
  return Pack(t.GetText_RC1N(), t.GetText_RC2N(), t.GetText_RC2(), t.GetText_RC3(), t.GetText_RC4(), t.GetText_RC5(),
              t.GetText_RC6());
}

TEST_F(SystemSettings, RecordAndItem) {
  auto const texts = Filled<ClassTexts>();
  Bytes const maps = SevenMaps(*texts);
  // The second V(1) is the version of the part that travels as the blob. In the item the fields
  // before it become values of their own, and the blob starts with that version.
  EXPECT_EQ(Pack(*texts), Pack(V(1), Z_ID(1), L"WIDERSTAND", L"key", V(1), maps));
  Item const item = Written(*texts);
  EXPECT_EQ(Dump(*item), "v1 zid=#1 classname='WIDERSTAND' key='key' archiv=<blob>");
  EXPECT_EQ(BlobBytes(*item), Pack(V(1), maps));

  texts->SetEmpty();
  // Emptying clears only the texts; the key, the kind name and the basis key stay.
  EXPECT_EQ(Pack(*texts), Pack(V(1), Z_ID(1), L"WIDERSTAND", L"key", V(1), SevenMaps(*Blank<ClassTexts>())));
  // The version 9 at the front does not keep the maps from being read.
  auto blob = Blob(Pack(V(9), maps)).GetValue();
  texts->SetDataFromArchive(blob);
  EXPECT_EQ(SevenMaps(*texts), maps);
}

TEST_F(SystemSettings, TheKindNameIsDataAndIsCopiedWithTheRest) {
  auto const texts = Filled<ClassTexts>();
  // The item holds nothing but the kind name, so the other fields must stay as they were filled.
  ASSERT_TRUE(Read(*texts, MakeItem(1, {{L"classname", X_String(L"other")}})));
  EXPECT_EQ(Pack(*Own(texts->CreateCopy())), Pack(V(1), Z_ID(1), L"other", L"key", V(1), SevenMaps(*texts)));
}

TEST_F(SystemSettings, ASetterReplacesTheTextsOfItsClass) {
  auto const texts = Filled<ClassTexts>();
  Z_GlasIsoCodeTextMap english;
  english.SetAt(L"en", L"three");
  texts->SetText_RC3(english);
  // Hands the setter its own map. A setter that emptied the target before copying would lose the
  // text here.
  texts->SetText_RC3(texts->GetText_RC3());
  EXPECT_EQ(Pack(texts->GetText_RC3()), Pack(english));
}

TEST_F(SystemSettings, AnUnknownStoredKindEndsTheListAndFailsTheArchive) {
  auto const texts = Filled<ClassTexts>();
  Z_GlasSystemEinstellungListe list;
  // The first kind name is in lower case, yet is accepted and stored again in capitals. The second
  // is unknown and ends the load, so the third element is never reached although it is valid.
  Z_Archive archive(Pack(V(1), 3, L"widerstand", *texts, L"OTHER", *texts, L"WIDERSTAND", *texts));
  list.LoadFromArchive(archive, nullptr);
  EXPECT_TRUE(archive.HasFailed());
  EXPECT_EQ(messages.Take().size(), 1U);
  // The element read before the failure stays in the list, and the count is 1 instead of the
  // announced 3.
  EXPECT_EQ(Pack(list), Pack(V(1), 1, L"WIDERSTAND", *texts));
  EXPECT_EQ(list.GetElementByKey(L"KEY"), list[0]);
}

TEST_F(SystemSettings, AKindStaysInForceForLaterChildrenAndAnUnknownOneIsRefusedInSilence) {
  Item const item = Written(Z_GlasSystemEinstellungListe());
  Z_ExchangeItemSequence* children = item->GetItemSequence(L"liste");
  children->AddItem(Written(*Filled<ClassTexts>()));
  // Has no kind name and therefore takes the kind of the child before it.
  children->AddItem(MakeItem(1));
  // The trailing blank makes the name an unknown one. The read then fails, but the two children
  // before it stay.
  children->AddItem(MakeItem(1, {{L"classname", X_String(L"WIDERSTAND ")}}));
  Z_GlasSystemEinstellungListe list;
  EXPECT_FALSE(Read(list, item));
  ASSERT_EQ(list.Anzahl(), 2);
  EXPECT_EQ(list.GetElementByZid(Z_ID(600)), list[1]);
  // The second element has an empty basis key, which sorts before "key".
  EXPECT_EQ(Z_GlasSystemEinstellung::CompareByBasisKey(list[0], list[1]), ORD_Greater);
}

TEST_F(SystemReferences, TheFirstLinkIsFoundAndNothingIsStoredOrExchanged) {
  Z_GlasSystemRefHelperListe list;
  EXPECT_TRUE(list.AddSystemRef(Z_ID(1), Z_ID(2), L"first"));
  // A second link for the same first key is accepted, but a search returns the one added first.
  EXPECT_TRUE(list.AddSystemRef(Z_ID(1), Z_ID(3), L"second"));
  EXPECT_EQ(list.Anzahl(), 2);
  // The search goes by the first key of a link only, not by the key it points to.
  EXPECT_EQ(list.GetElementByZid(Z_ID(2)), nullptr);
  Z_GlasSystemRefHelper const& link = *list.GetElementByZid(Z_ID(1));
  EXPECT_EQ(link.GetBasisID(), Z_ID(2));
  EXPECT_EQ(Pack(link), Bytes());
  EXPECT_EQ(Written(link), nullptr);
  EXPECT_EQ(Written(list), nullptr);
}

TEST_F(SystemReferences, AssignmentTakesOverCopiesAndTheTotal) {
  auto source = std::make_unique<Z_GlasSystemRefHelperListe>();
  source->AddSystemRef(Z_ID(1), Z_ID(2), L"key");
  source->ResetGesamtAnzahl();
  Z_GlasSystemRefHelperListe list;
  list = *source;
  // Assigning the list to itself must not empty it.
  list = std::as_const(list);
  // The source is gone before the checks, so elements merely shared with it would be dangling by
  // now.
  source.reset();
  EXPECT_EQ(list.GetGesamtAnzahl(), 1);
  EXPECT_EQ(list.GetElementByZid(Z_ID(1))->GetBasisKey(), L"key");
}

Bytes EntryRecord() { return Pack(V(1), 2.5, 7, L"B*H"); }
// Version, number of entries, then the entries, each with a version of its own.
Bytes EntryList() { return Pack(V(1), 2, EntryRecord(), EntryRecord()); }

TEST_F(TimeTables, AnEntryTravelsInItsBlob) {
  auto const entry = Own(Filled<Z_GlasUserZeitEntry>()->CreateCopy());
  EXPECT_EQ(Pack(*entry), EntryRecord());
  EXPECT_EQ(Dump(*Written(*entry)), "v1 archiv=<blob>");
  EXPECT_EQ(BlobBytes(*Written(*entry)), EntryRecord());
  entry->SetEmpty();
  EXPECT_EQ(Pack(*entry), Pack(V(1), 0.0, 0, L""));
}

TEST_F(TimeTables, RecordAndItem) {
  auto const table = Filled<Table>();
  EXPECT_EQ(Pack(*table), Pack(V(2), Z_ID(1), L"kurz", L"lang", L"bez", EntryList()));
  // A record of version 1 has no description, so the table keeps the "bez" it held, as the dump
  // below shows.
  ASSERT_TRUE(Load(*table, Pack(V(1), Z_ID(9), L"k", L"l", EntryList())));
  Item const item = Written(*table);
  EXPECT_EQ(Dump(*item), "v1 zid=#9 kurzbez='k' langbez='l' bezeichnungt='bez' archiv=<blob>");
  EXPECT_EQ(BlobBytes(*item), Pack(V(1), EntryList()));

  table->SetEmpty();
  // An emptied table equals a new one with the same key.
  EXPECT_EQ(Pack(*table), Pack(Table(Z_ID(9))));
  auto blob = Blob(Pack(V(9), EntryList())).GetValue();
  table->SetDataFromArchive(blob);
  EXPECT_EQ(Pack(*table->GetGlasUserZeitEntryListe()), EntryList());
}

TEST_F(TimeTables, AreFoundAndOrderedWithoutRegardToCase) {
  Z_GlasUserZeitTabelleListe list;
  AddFilled<Table, Table>(list);
  list.GetElementByIdx(1)->SetKurzBez(L"Z");
  EXPECT_EQ(list.GetElementByKey(L"z"), list[1]);
  // Compares "kurz" with "Z". By character code Z would come first, so this also proves that case
  // is ignored.
  EXPECT_EQ(Table::CompareByKurzBez(list[0], list[1]), ORD_Less);
  EXPECT_EQ(Table::CompareByLangBez(list[0], list[1]), ORD_Equal);
}

// Names exist from version 2 on and the filling type from version 3 on; PackIf leaves out what an
// older record lacks. The remaining values repeat those of the sample filter.
Bytes FilterRecord(int version, Bytes const& names, int filling) {
  return Pack(V(version), Z_ID(1), PackIf(version >= 2, names), 6, PackIf(version >= 3, filling), 2, 4, 5, 1.5, 9.5,
              Z_ID(2), true, false, L"hinweis");
}

TEST_F(TimeFilters, EveryVersionLoads) {
  Bytes const held = Pack(L"kurz", L"lang", L"bez");
  Bytes const read = Pack(L"k", L"l", L"b");
  EXPECT_EQ(Pack(*Filled<Filter>()), FilterRecord(3, held, 3));
  for (int version = 1; version <= 3; ++version) {
    auto const filter = Filled<Filter>();
    ASSERT_TRUE(Load(*filter, FilterRecord(version, read, 2))) << version;
    // What a record lacks keeps its held value. Version 1 leaves the names and the filling 3
    // alone, version 2 replaces the names, and version 3 also sets the filling to 2. Storing
    // writes version 3 in each case.
    EXPECT_EQ(Pack(*filter), FilterRecord(3, version >= 2 ? read : held, version >= 3 ? 2 : 3)) << version;
  }
}

TEST_F(TimeFilters, TheBlobIsHandedBackUntilTheFilterIsEmptied) {
  auto const filter = Filled<Filter>();
  // The item carries only the blob, so the other fields keep their sample values. The 7 must come
  // back unchanged when the filter is written.
  ASSERT_TRUE(Read(*filter, MakeItem(1, {{L"archiv", Blob(Pack(V(7)))}})));
  EXPECT_EQ(DumpWithBlobs(*Written(*filter)),
            "v1 zid=#1 kurzbez='kurz' langbez='lang' bezeichnungt='bez' zeitfilter=6 fuellungstyp=3 materialart=2 "
            "fensterform=4 montageart=5 filterwertvon=1.5 filterwertbis=9.5 zeittabelle=#2 fib=true stufenglas=false "
            "hinweis='hinweis' archiv=<blob 7>");
  filter->SetEmpty();
  // The kinds fall back to 1, except for the material with 3. Only the key survives, and the blob
  // becomes null.
  EXPECT_EQ(Dump(*Written(*filter)),
            "v1 zid=#1 kurzbez='' langbez='' bezeichnungt='' zeitfilter=1 fuellungstyp=1 materialart=3 fensterform=1 "
            "montageart=1 filterwertvon=0.0 filterwertbis=0.0 zeittabelle=#0 fib=false stufenglas=false hinweis='' "
            "archiv=null");
}

TEST_F(TimeFilters, AKindOutOfRangeReadsAs1AndSortsFirst) {
  struct Case {
    wchar_t const* key;
    int tooHigh;
    IGlasDataObjectListe::CompareFunction compare;
  };
  for (auto const& [key, tooHigh, compare] : {
           Case{L"zeitfilter", 7, Filter::CompareByZeitFilter},
           Case{L"fuellungstyp", 4, Filter::CompareByFuellungsTyp},
           Case{L"materialart", 6, Filter::CompareByMaterialArt},
           Case{L"fensterform", 5, Filter::CompareByFensterForm},
           Case{L"montageart", 6, Filter::CompareByMontageArt},
       }) {
    SCOPED_TRACE(Z_LStringW(key).ToUtf8());
    // Tries the numbers just outside both ends of the range: for the time filter 0 and 7, where 1
    // to 6 are in use.
    for (int const number : {0, tooHigh}) {
      auto const filter = Filled<Filter>();
      ASSERT_TRUE(Read(*filter, MakeItem(1, {{key, X_Int32(number)}})));
      EXPECT_EQ(Written(*filter)->GetItemValue(key)->GetInt32Value(), 1);
      // The sample filter holds at least 2 in each of the five kinds, so the 1 read here must sort
      // before it.
      EXPECT_EQ(compare(filter.get(), Filled<Filter>().get()), ORD_Less);
    }
  }
}

}  // namespace
}  // namespace test
