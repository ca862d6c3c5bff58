// The mappings, the replacement build-up and the overview rows.
#include "tests/mappings/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

// Runs the parameterised Contract tests once for each subject in MappingSubjects(), so a type
// gains them by being added to that list. The instance names come from the printed subjects, and
// GoogleTest needs those to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Mappings, Contract, testing::ValuesIn(MappingSubjects()), testing::PrintToStringParamName());

using Mappings = Quiet;
using Replacements = Quiet;
using MappingOverviews = Quiet;

using Spacer = Z_GlasMapping_Abstandhalter;
using Colour = Z_GlasMapping_ProfilFarbe;
using Special = Z_GlasMapping_Sonderglas;
using Muntin = Z_GlasMapping_Sprosse;
using Standard = Z_GlasMapping_Standardglas;
using Replacement = Z_GlasProduktReplacement;
using SpecialRow = Z_GlasMappingSonderglasUebersicht;
using StandardRow = Z_GlasMappingStandardglasUebersicht;

/// `record(version)` is the sample's record in that version. Reading it into the sample must give the sample again,
/// but for what `reset(sample, version)` does: the fields that the version lacks and that do not keep their value.
template <class T, class Record, class Reset>
void ExpectVersions(int newest, Record record, Reset reset) {
  // Pins the writer to the newest layout before the loop turns to the readers; a changed store
  // fails here and not in the middle of the versions.
  EXPECT_EQ(Pack(*Filled<T>()), record(newest));
  for (int version = 1; version <= newest; ++version) {
    SCOPED_TRACE(version);
    // The target is filled, not blank, so a field that the reader leaves alone still shows its
    // sample value. With a blank target, keeping a field and clearing it would look the same.
    auto const read = Filled<T>();
    auto const expected = Filled<T>();
    ASSERT_TRUE(Load(*read, record(version)));
    reset(*expected, version);
    EXPECT_EQ(Pack(*read), Pack(*expected));
  }
}

// For types whose older records leave the absent fields as they were: the reset does nothing, so
// every version must give back the full sample.
template <class T, class Record>
void ExpectVersions(int newest, Record record) {
  ExpectVersions<T>(newest, record, [](T&, int) {});
}

// Records of versions 1 and 2 end before the usage, and loading them sets it to 0 where the sample
// had 7. It takes the common base, so the mapping and its overview row share the rule.
void ResetUsage(vitrea::SpecialGlassEntry& mapping, int version) {
  if (version < 3) mapping.SetStdVerwendung(0);
}

// Goes through the exchange item and not the archive record; the two carry their own version
// numbers, such as v2 here against V(3) for the spacer.
template <class T>
std::string ItemOfSample() {
  return DumpWithBlobs(*Written(*Filled<T>()));
}

// Filling first makes visible what SetEmpty leaves standing: in the mappings, the object's own key
// and its main reference survive.
template <class T>
std::unique_ptr<T> Emptied() {
  auto object = Filled<T>();
  object->SetEmpty();
  return object;
}

// Version 1 has neither text. Version 2 alone has an extra id between the designation and the
// reference: it is packed as 99, must be read past, and must not end up in the reference, which
// stays 2. Version 3 no longer has it.
TEST_F(Mappings, Spacer) {
  ExpectVersions<Spacer>(3, [](int v) {
    return Pack(V(v), Z_ID(1), 7, PackIf(v >= 2, L"bez"), PackIf(v == 2, Z_ID(99)), Z_ID(2), PackIf(v >= 2, L"bem"));
  });
  EXPECT_EQ(ItemOfSample<Spacer>(),
            "v2 zid=#1 randverbundprofil=7 randprofilbez='bez' id_abstandhalter=#2 bemerkung='bem' archiv=<blob 1>");
  EXPECT_EQ(Pack(*Emptied<Spacer>()), Pack(V(3), Z_ID(1), 0, L"", Z_ID(2), L""));
}

TEST_F(Mappings, ProfileColour) {
  // A version 1 record stops after the remark. Loading it must set the inner and outer colour ids
  // to 0, not keep the sample's 3 and 4.
  ExpectVersions<Colour>(
      2, [](int v) { return Pack(V(v), Z_ID(1), 7, L"bez", Z_ID(2), L"bem", PackIf(v >= 2, Z_ID(3), Z_ID(4))); },
      [](Colour& mapping, int v) {
        if (v >= 2) return;
        mapping.SetIdProfilFarbeInnen(Z_ID(0));
        mapping.SetIdProfilFarbeAussen(Z_ID(0));
      });
  EXPECT_EQ(ItemOfSample<Colour>(),
            "v1 zid=#1 randprofilfarbe=7 randprofilfarbebez='bez' id_profilfarbe=#2 id_profilfarbe_innen=#3 "
            "id_profilfarbe_aussen=#4 bemerkung='bem' archiv=<blob 1>");
  // Emptying treats the three colour ids differently: the main one keeps its 2, the inner and
  // outer ones go to 0.
  EXPECT_EQ(Pack(*Emptied<Colour>()), Pack(V(2), Z_ID(1), 0, L"", Z_ID(2), L"", Z_ID(0), Z_ID(0)));
}

TEST_F(Mappings, SpecialGlass) {
  // The designation and the remark arrive with version 2 and keep their values when absent, while
  // the usage arrives with version 3 and is reset. A version 2 record therefore gives back
  // everything but the 7.
  auto const record = [](int v) {
    return Pack(V(v), Z_ID(1), L"liste", L"code", PackIf(v >= 2, L"bez"), Z_ID(2), 6.5, PackIf(v >= 2, L"bem"),
                PackIf(v >= 3, 7));
  };
  ExpectVersions<Special>(3, record, ResetUsage);
  EXPECT_EQ(ItemOfSample<Special>(),
            "v2 zid=#1 glaspreisliste='liste' sonderglas='code' sonderglasbez='bez' glas=#2 glasdicke=6.5 "
            "bemerkung='bem' stdverwendung=7 archiv=<blob 1>");
  EXPECT_EQ(Pack(*Emptied<Special>()), Pack(V(3), Z_ID(1), L"", L"", L"", Z_ID(2), 0.0, L"", 0));
}

TEST_F(Mappings, Muntin) {
  // As with the spacer, only version 2 has a superfluous id, 99, before the real references. The
  // inner and outer colour ids come together in version 4; for versions 1 to 3 the reset below
  // expects both to be 0.
  auto const record = [](int v) {
    return Pack(V(v), Z_ID(1), 7, L"bez", PackIf(v == 2, Z_ID(99)), Z_ID(2), Z_ID(3), PackIf(v >= 2, L"bem"),
                PackIf(v >= 4, Z_ID(4), Z_ID(5)));
  };
  ExpectVersions<Muntin>(4, record, [](Muntin& mapping, int v) {
    if (v >= 4) return;
    mapping.SetIdSprossenFarbeInnen(Z_ID(0));
    mapping.SetIdSprossenFarbeAussen(Z_ID(0));
  });
  EXPECT_EQ(ItemOfSample<Muntin>(),
            "v2 zid=#1 sprossennummer=7 sprossennrbez='bez' id_sprosse=#2 id_sprossenfarbe=#3 "
            "id_sprossenfarbe_innen=#4 id_sprossenfarbe_aussen=#5 bemerkung='bem' archiv=<blob 1>");
  EXPECT_EQ(Pack(*Emptied<Muntin>()), Pack(V(4), Z_ID(1), 0, L"", Z_ID(2), Z_ID(3), L"", Z_ID(0), Z_ID(0)));
}

// The replacement is nested as a complete record, with its own version, right after the product
// id. Around it the layout grew by one field at a time: the changed flag in 2, the remark in 3,
// the designation in 4 and the hex code in 5. All of them keep their values when absent.
TEST_F(Mappings, StandardGlass) {
  auto const replacement = Filled<Replacement>();
  ExpectVersions<Standard>(5, [&](int v) {
    return Pack(V(v), Z_ID(1), L"liste", L"code", PackIf(v >= 4, L"bez"), Z_ID(2), *replacement, PackIf(v >= 2, true),
                PackIf(v >= 3, L"bem"), PackIf(v >= 5, L"hex"));
  });
  Item const item = Written(*Filled<Standard>());
  EXPECT_EQ(Dump(*item),
            "v4 zid=#1 glaspreisliste='liste' standardglas='code' standardglasbez='bez' id_glasprodukt=#2 "
            "glasprodukt_changed=true bemerkung='bem' hexcode='hex' archiv=<blob>");
  // The item's blob holds just a version and the replacement; the other stored fields travel as
  // named item values.
  EXPECT_EQ(BlobBytes(*item), Pack(V(1), *replacement));

  auto const emptied = Emptied<Standard>();
  EXPECT_EQ(Pack(*emptied), Pack(V(5), Z_ID(1), L"", L"", L"", Z_ID(2), *Emptied<Replacement>(), false, L"", L""));
  // Starting from the emptied mapping shows that the blob alone brings the whole replacement back.
  // It is labelled version 9 although the writer stores 1, so the reader has to accept a higher
  // number.
  auto blob = Blob(Pack(V(9), *replacement)).GetValue();
  emptied->SetDataFromArchive(blob);
  EXPECT_EQ(Pack(emptied->GetProduktReplacement()), Pack(*replacement));
}

// Reading an item must succeed when its archive field holds a blob made from no bytes, and also
// when it holds an integer in place of a blob.
TEST_F(Mappings, ABlobWithoutDataIsNotJudged) {
  Spacer mapping;
  EXPECT_TRUE(Read(mapping, MakeItem(1, {{L"archiv", Blob({})}})));
  EXPECT_TRUE(Read(mapping, MakeItem(1, {{L"archiv", X_Int32(1)}})));
}

// The getter is passed in because each mapping has a different name for its display text. Copying
// to null returns false, and copying an object to itself returns true and must not change it.
template <class T>
void ExpectCopyOfAllButTheKey(Z_LStringW (T::*displayText)() const) {
  SCOPED_TRACE(T::StaticClassName().ToUtf8());
  auto const source = Filled<T>();
  T target(Z_ID(9));
  EXPECT_FALSE(source->CopyDataTo(nullptr));
  EXPECT_TRUE(source->CopyDataTo(&target));
  EXPECT_TRUE(target.CopyDataTo(&target));
  // The target was made with key 9 and the source has key 1. Giving the source the target's key
  // makes the whole records comparable, and shows that the copy left the target's key alone.
  source->SetZid(Z_ID(9));
  EXPECT_EQ(Pack(target), Pack(*source));

  // Display texts are not part of the record, so the comparison above can't see them. Emptying,
  // loading a blank record and reading a blank item must all leave the copied text in place.
  target.SetEmpty();
  EXPECT_TRUE(Load(target, Pack(T())) && Read(target, Written(T())));
  EXPECT_FALSE((target.*displayText)().IsEmpty());
}

TEST_F(Mappings, DisplayTextsAreCopiedAndSurviveEmptyingAndReading) {
  ExpectCopyOfAllButTheKey(&Spacer::GetAbstandhalterBez);
  ExpectCopyOfAllButTheKey(&Colour::GetProfilFarbeKey);
  ExpectCopyOfAllButTheKey(&Special::GetGlasKurzBez);
  ExpectCopyOfAllButTheKey(&Muntin::GetSprosseKey);
  ExpectCopyOfAllButTheKey(&Standard::GetGlasProduktText);
}

/// The comparator looks at the field that the setter sets.
template <class T, class Setter, class Value = Z_LStringW>
void ExpectOrder(IGlasDataObjectListe::CompareFunction compare, Setter set, Value const& greater = L"Z") {
  // Both objects start as the same sample, so only the field changed by the setter can put a
  // before b. The default "Z" also rules out comparing by character code, where 'Z' (0x5A) comes
  // before the 'b' (0x62) of "bez".
  auto const a = Filled<T>();
  auto const b = Filled<T>();
  std::invoke(set, *b, greater);
  EXPECT_EQ(compare(a.get(), b.get()), ORD_Less);
}

TEST_F(Mappings, EachComparatorUsesItsField) {
  // Numeric fields get 10 against the sample's 7. Compared as texts, "10" would come before "7",
  // so the test also demands a comparison by number.
  ExpectOrder<Spacer>(Spacer::CompareByRandverbundprofil, &Spacer::SetRandverbundprofil, 10);
  ExpectOrder<Spacer>(Spacer::CompareByRandprofilBez, &Spacer::SetRandverbundprofilBez);
  ExpectOrder<Spacer>(Spacer::CompareByBemerkung, &Spacer::SetBemerkung);
  ExpectOrder<Spacer>(Spacer::CompareByAbstandshalterKey, &Spacer::SetAbstandhalterKey);
  ExpectOrder<Spacer>(Spacer::CompareByAbstandshalterBez, &Spacer::SetAbstandhalterBez);
  ExpectOrder<Colour>(Colour::CompareByRandProfilfarbe, &Colour::SetRandProfilfarbe, 10);
  ExpectOrder<Colour>(Colour::CompareByRandprofilBez, &Colour::SetRandProfilfarbeBez);
  ExpectOrder<Colour>(Colour::CompareByBemerkung, &Colour::SetBemerkung);
  ExpectOrder<Colour>(Colour::CompareByProfilFarbeKey, &Colour::SetProfilFarbeKey);
  ExpectOrder<Colour>(Colour::CompareByProfilFarbeBez, &Colour::SetProfilFarbeBez);
  ExpectOrder<Special>(Special::CompareByGlaspreisliste, &Special::SetGlaspreisliste);
  ExpectOrder<Special>(Special::CompareBySonderglas, &Special::SetSonderglas);
  ExpectOrder<Muntin>(Muntin::CompareBySprossennummer, &Muntin::SetSprossennummer, 10);
  ExpectOrder<Muntin>(Muntin::CompareBySprossennummerBez, &Muntin::SetSprossennummerBez);
  ExpectOrder<Muntin>(Muntin::CompareByBemerkung, &Muntin::SetBemerkung);
  ExpectOrder<Muntin>(Muntin::CompareBySprosse, &Muntin::SetSprosse);
  ExpectOrder<Muntin>(Muntin::CompareBySprosseBez, &Muntin::SetSprosseBez);
  ExpectOrder<Muntin>(Muntin::CompareBySprossseFarbe, &Muntin::SetSprosseFarbtext);
  ExpectOrder<Standard>(Standard::CompareByGlaspreisliste, &Standard::SetGlaspreisliste);
  ExpectOrder<Standard>(Standard::CompareByStandardglas, &Standard::SetStandardglas);
}

// A version 1 record is a version and 7 * 8 + 9 * 8 = 128 further bytes, all 1 here. Loading it
// must succeed and leave the filled sample untouched. Version 2 lacks just the three closing
// texts, which keep their values.
TEST_F(Replacements, EveryVersionLoadsAndTheFirstIsDropped) {
  ExpectVersions<Replacement>(3, [](int v) {
    if (v == 1) return Pack(V(1), Bytes(7 * 8 + 9 * 8, std::byte{1}));
    return Pack(V(v), L"s1", L"s2", L"s3", L"s4", 1.5, 2.5, 3.5, 4.5, false, true, false, true, 11.0, 12.0, 13.0, L"g1",
                L"g2", L"g3", L"ah", L"sd", *Filled<Z_GlasProduktEigenschaften>(), *Filled<Z_GlasTechnischeWerte>(),
                PackIf(v >= 3, L"stufe", L"rand", L"kante"));
  });
  // The item of a replacement carries nothing but its version; the fields are stored through the
  // blob of the standard glass mapping.
  EXPECT_EQ(ItemOfSample<Replacement>(), "v1");
}

TEST_F(Replacements, SetEmptyKeepsOnlyTheGlassProperties) {
  Replacement expected;
  // The cast selects the Fill overload of the base class, so only the base part of the properties
  // is set and the product's own additions stay at their defaults. Exactly that part must survive
  // SetEmpty.
  Fill(static_cast<Z_GlasEigenschaften&>(expected.GetEigenschaftenForChange()));
  EXPECT_EQ(Pack(*Emptied<Replacement>()), Pack(expected));
}

TEST_F(Replacements, CopiesAreCompleteAndSetNullValues) {
  EXPECT_EQ(Pack(*Own(Filled<Replacement>()->CreateCopy())), Pack(*Filled<Replacement>()));
  // Both mappings start blank, with null values inside their replacements. Copying to another
  // object must turn these into values that are not null in the target, whereas copying the source
  // to itself must leave its own nulls as they are.
  Standard source;
  Standard target;
  source.CopyDataTo(&target);
  source.CopyDataTo(&source);
  EXPECT_FALSE(target.GetProduktReplacement().GetTechnischeWerte().GetDBTech_UG_Wert().IsNull());
  EXPECT_FALSE(target.GetProduktReplacement().GetEigenschaften().GetDBSchallschutz().IsNull());
  EXPECT_TRUE(source.GetProduktReplacement().GetTechnischeWerte().GetDBTech_UG_Wert().IsNull());
}

TEST_F(MappingOverviews, SpecialGlassRow) {
  // The supplier and product texts are in every version, between the thickness and the remark.
  // Unlike the mapping, the row writes no archive field to its item.
  auto const record = [](int v) {
    return Pack(V(v), Z_ID(1), L"liste", L"code", PackIf(v >= 2, L"bez"), Z_ID(2), 6.5, L"lief", L"kurz", L"lang",
                PackIf(v >= 2, L"bem"), PackIf(v >= 3, 7));
  };
  ExpectVersions<SpecialRow>(3, record, ResetUsage);
  EXPECT_EQ(ItemOfSample<SpecialRow>(),
            "v2 zid=#1 glaspreisliste='liste' sonderglas='code' sonderglasbez='bez' glas=#2 glasdicke=6.5 "
            "lieferant_kurzbez='lief' standardprodukt_kurzbez='kurz' standardprodukt_langbez='lang' bemerkung='bem' "
            "stdverwendung=7");
  EXPECT_EQ(Pack(*Emptied<SpecialRow>()), Pack(V(3), Z_ID(1), L"", L"", L"", Z_ID(2), 0.0, L"", L"", L"", L"", 0));
}

TEST_F(MappingOverviews, StandardGlassRow) {
  ExpectVersions<StandardRow>(3, [](int v) {
    // The changed flag and the remark arrive together in version 2, the designation only in
    // version 3. When absent they keep their values, so a version 1 record leaves the flag true.
    return Pack(V(v), Z_ID(1), L"liste", L"code", PackIf(v >= 3, L"bez"), L"lief", L"kurz", L"lang", Z_ID(2),
                PackIf(v >= 2, true, L"bem"));
  });
  EXPECT_EQ(ItemOfSample<StandardRow>(),
            "v2 zid=#1 glaspreisliste='liste' standardglas='code' standardglasbez='bez' lieferant_kurzbez='lief' "
            "standardprodukt_kurzbez='kurz' standardprodukt_langbez='lang' id_glasprodukt=#2 glasprodukt_changed=true "
            "bemerkung='bem'");
  EXPECT_EQ(Pack(*Emptied<StandardRow>()), Pack(V(3), Z_ID(1), L"", L"", L"", L"", L"", L"", Z_ID(2), false, L""));
}

template <class List, class Row>
void ExpectPagingAndKeylessCopies() {
  List source;
  AddFilled<Row>(source);
  List list;
  // The page delivers one row, which must land at index 2 and be found by its key while the list
  // still reports that it is not completely loaded.
  ASSERT_TRUE(list.AddFromExchangeItem(Page(*Written(source), 2, 3).get(), nullptr));
  EXPECT_FALSE(list.IsListCompletlyLoaded());
  Row* row = list.GetElementByZid(Z_ID(1));
  ASSERT_TRUE(row != nullptr && row == list[2]);

  // The copy has to be taken while the row still has key 1. Only then does clearing the row's key
  // and finding both records equal prove that CreateCopy left the key out.
  auto const copy = Own(row->CreateCopy());
  row->SetZid(Z_ID());
  EXPECT_EQ(Pack(*copy), Pack(*row));
}

TEST_F(MappingOverviews, RowsArriveInPagesAndAreCopiedWithoutTheirKey) {
  ExpectPagingAndKeylessCopies<Z_GlasMappingSonderglasUebersichtListe, SpecialRow>();
  ExpectPagingAndKeylessCopies<Z_GlasMappingStandardglasUebersichtListe, StandardRow>();
}

}  // namespace
}  // namespace test
