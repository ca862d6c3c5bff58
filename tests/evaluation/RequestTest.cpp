// The product request and the muntin request.
#include "tests/evaluation/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using ProductRequests = Quiet;
using MuntinRequests = Quiet;
using Request = Z_GlasRequestProdukt;
using Muntins = Z_GlasRequestInSprosse;

// Checks the product request through its archive record and its exchange item, and the muntin
// request through its item, as it packs to nothing. A Flag row joins an item key with a getter and
// a setter. FilledBut clears one flag in a filled object, and RequestRecord builds the matching
// record by hand, so two flags that were swapped would show up. The order of kFlags must therefore
// agree with the indexes in RequestRecord. The other tests pin down what older versions, sparse
// items, SetEmpty and CreateCopy reset, keep or carry along.
template <class T>
struct Flag {
  wchar_t const* key;
  // Member pointers let one loop drive flags whose accessors have unrelated names.
  bool (T::*get)() const;
  void (T::*set)(bool);
};

/// In the order of the record.
constexpr Flag<Request> kFlags[] = {
    {L"rqp_gedreht", &Request::GetMasseGedreht, &Request::SetMasseGedreht},
    {L"rqp_folgeprodukt", &Request::HasFolgeProdukt, &Request::SetFolgeProdukt},
    {L"rqp_build_dt", &Request::BuildErfassungsDrucktext, &Request::SetBuildErfassungsDrucktext},
    {L"rqp_randverbundchanged", &Request::IstRandverbundChanged, &Request::SetRandverbundChanged},
    {L"rqp_scheibenaufbauchanged", &Request::IstScheibenaufbauChanged, &Request::SetScheibenaufbauChanged},
    {L"rqp_technischewertechanged", &Request::IstTechnischeWerteChanged, &Request::SetTechnischeWerteChanged},
    {L"rqp_multirandverbundincluded", &Request::IstMultiRandverbundIncluded, &Request::SetMultiRandverbundIncluded},
    {L"rqp_multifolgeprodukt", &Request::IstMultiFolgeprodukt, &Request::SetMultiFolgeprodukt},
    {L"rqp_druckausgleichsventil", &Request::HasDruckausgleichsVentil, &Request::SetDruckausgleichsVentil},
    {L"rqp_aufrufausauswertung", &Request::IstAufrufAusAuswertung, &Request::SetAufrufAusAuswertung},
    {L"rqp_single2d", &Request::IstSingle2DConfiguration, &Request::SetSingle2DConfiguration},
    {L"rqp_stufenglas", &Request::IstStufenglas, &Request::SetStufenglas},
    {L"rqp_stufenglaschanged", &Request::IstStufenglasChanged, &Request::SetStufenglasChanged},
};

/// A filled object with this one flag cleared, which its getter and its key must show.
template <class T>
std::unique_ptr<T> FilledBut(Flag<T> const& flag) {
  // A filled object has these flags set, so the cleared one is the exception that a mix-up would
  // move to another place.
  auto object = Filled<T>();
  std::invoke(flag.set, *object, false);
  EXPECT_FALSE(std::invoke(flag.get, *object)) << flag.key;
  EXPECT_FALSE(Written(*object)->GetItemValue(flag.key)->GetBoolValue()) << flag.key;
  return object;
}

/// The record of a filled request in that version, with the flag of that index cleared.
Bytes RequestRecord(int version, int cleared = -1) {
  // The default index -1 matches no flag, so all of them are true. With 11, for example,
  // `IstStufenglas` alone is false.
  auto const flag = [cleared](int index) { return index != cleared; };
  auto const r = Filled<Request>();
  // These parts are stored as complete records of their own, one after the other, between the edge
  // seal values and the fields of version 6.
  Bytes const parts =
      Pack(r->GetGlasProduktScheibe1(), r->GetGlasProduktScheibe2(), r->GetGlasProduktScheibe3(),
           r->GetGlasProduktScheibe4(), r->GetGlasProduktSZR1(), r->GetGlasProduktSZR2(), r->GetGlasProduktSZR3(),
           r->GetTechnischeWerte(), r->GetEigenschaften(), *r->GetServiceProdukt(), r->GetMultiRandverbund());
  // Later versions insert fields in the middle as well as at the end: flag 0 belongs to version 8
  // but stands before the fields of version 1 that follow it. A reader must test the version at
  // each such place, or everything behind it shifts.
  return Pack(V(version), 1000.0, 500.0, 0.5, PackIf(version >= 5, 0.4, 12.0), PackIf(version >= 8, flag(0)), 7, 5,
              flag(1), L"2", PackIf(version >= 3, L"de", L"fr", flag(2)), L"by", L"at", flag(3), flag(4), flag(5),
              flag(6), PackIf(version >= 4, flag(7)), Z_ID(1), Z_ID(2), Z_ID(3), Z_ID(4), L"AH", L"AF", L"SD", L"DA",
              flag(8), parts, PackIf(version >= 6, flag(9), flag(10)), PackIf(version >= 7, 260),
              PackIf(version >= 9, flag(11), flag(12), Z_ID(5), Z_ID(6), Z_ID(7), L"SV", L"RE", L"KB"),
              PackIf(version >= 10, 9));
}

TEST_F(ProductRequests, EachFlagHasItsPlaceAndItsKey) {
  int index = 0;
  // The 13 rows are compared with the indexes 0 to 12, so a new flag needs a row here and the same
  // index in RequestRecord.
  for (auto const& flag : kFlags) EXPECT_EQ(Pack(*FilledBut(flag)), RequestRecord(10, index++)) << flag.key;
}

TEST_F(ProductRequests, OlderVersionResetsSomeFieldsAndLeavesTheOthers) {
  for (int version = 1; version <= 10; ++version) {
    auto const expected = Filled<Request>();
    // The three conditions list what loading resets when the record is too old. Fields of versions
    // 4, 6, 9 and 10 are not listed, because they keep what the request held before.
    if (version < 8) expected->SetMasseGedreht(false);
    if (version < 5) {
      expected->SetFlaecheExakt(0);
      expected->SetGewichtExakt(0);
    }
    if (version < 3) {
      expected->SetDrucktextSprache1(L"");
      expected->SetDrucktextSprache2(L"");
      expected->SetBuildErfassungsDrucktext(false);
    }
    auto const request = Filled<Request>();
    ASSERT_TRUE(Load(*request, RequestRecord(version))) << version;
    // The changed state is reset below version 7. It is checked by itself and then set again, so
    // that the comparison of the whole records covers the remaining fields.
    EXPECT_EQ(request->GetFolgeProduktChangedState(), version >= 7 ? 260 : 0) << version;
    request->SetFolgeProduktChangedState(260);
    EXPECT_EQ(Pack(*request), Pack(*expected)) << version;
  }
}

// The permission is written under two pairs of keys, with and without the prefix `rqp_`. The parts
// are shown as {...}, as the dump is limited to one level.
TEST_F(ProductRequests, Item) {
  EXPECT_EQ(
      Dump(*Written(*Filled<Request>()), 1),
      "v3 rqp_breite=1000.0 rqp_hoehe=500.0 rqp_flaeche=0.5 rqp_flaecheexakt=0.4 rqp_gewichtexakt=12.0 "
      "rqp_gedreht=true rqp_modellform=7 rqp_materialart=5 rqp_permittedby='by' rqp_permittedat='at' "
      "rqp_folgeprodukt=true rqp_aufrufmodus='2' rqp_lang1='de' rqp_lang2='fr' rqp_build_dt=true "
      "rqp_aufrufausauswertung=true rqp_single2d=true rqp_stufenglas=true rqp_stufenglaschanged=true rqp_stufenform=9 "
      "rqp_randverbundchanged=true rqp_scheibenaufbauchanged=true rqp_technischewertechanged=true "
      "rqp_multirandverbundincluded=true rqp_multifolgeprodukt=true rqp_folgeproduktchangedflags=260 "
      "rqp_idabstandshalter=#1 rqp_idabstandshalterfarbe=#2 rqp_idsekundaerdichtung=#3 rqp_iddichtungsausfuehrung=#4 "
      "rqp_abstandshalter_key='AH' rqp_abstandshalterfarbe_key='AF' rqp_sekundaerdichtung_key='SD' "
      "rqp_dichtungsausfuehrung_key='DA' rqp_druckausgleichsventil=true rqp_idglasstufenverbund=#5 "
      "rqp_idrandeinfaerbung=#6 rqp_idkantenbearbeitung=#7 rqp_glasstufenverbund_key='SV' rqp_randeinfaerbung_key='RE' "
      "rqp_kantenbearbeitung_key='KB' permitted_by='by' permitted_at='at' eigenschaften{...} techwerte{...} "
      "glasproduktelemente{...} multi_randverbund{...} serviceprodukt{...}");
}

void ExpectEmptyParts(Request const& request) {
  EXPECT_EQ(request.GetGlasProduktScheibe4().GetGlasDicke(), 0.0);
  EXPECT_TRUE(request.GetTechnischeWerte().Equals(Z_GlasTechnischeWerte()));
  EXPECT_FALSE(request.GetEigenschaften().IstDurchwurfhemmend());
  EXPECT_EQ(request.GetMultiRandverbund().GetKeyAbstandshalter(), L"");
  EXPECT_EQ(request.GetServiceProdukt()->GetPSIWert(), 0.0);
  // Even an emptied service product of this request still has a working product.
  EXPECT_NE(request.GetServiceProdukt()->GetArbeitsProdukt(), nullptr);
}

TEST_F(ProductRequests, SparseItemKeepsTheValuesButEmptiesThePermissionAndTheParts) {
  auto const request = Filled<Request>();
  ASSERT_TRUE(request->HasSondererlaubnis());
  // The null height counts as absent and leaves 500, and the material 6 is turned into 1. The
  // permission is taken from the keys without prefix, so both "new" texts are ignored and the
  // absent `permitted_by` empties the name.
  ASSERT_TRUE(Read(*request, MakeItem(1, {{L"rqp_breite", X_Double(2000)},
                                          {L"rqp_hoehe", X_Double()},
                                          {L"rqp_materialart", X_Int32(6)},
                                          {L"rqp_permittedby", X_String(L"new")},
                                          {L"rqp_permittedat", X_String(L"new")},
                                          {L"permitted_at", X_String(L"old")}})));
  EXPECT_EQ(request->GetMaterialart(), 1);
  EXPECT_EQ(request->GetPermittedBy() + request->GetPermittedAt(), L"old");
  // A date without a name is not a special permission.
  EXPECT_FALSE(request->HasSondererlaubnis());
  ExpectEmptyParts(*request);
  // Reading does not recompute the area, so it is still 0.5 although the width is now 2000.
  // SetFlaeche gives 2000 x 500 / 1,000,000 = 1.0, and SetBreite recomputes by itself: 500 x 500
  // gives 0.25.
  EXPECT_EQ(request->GetFlaeche(), 0.5);
  request->SetFlaeche();
  EXPECT_EQ(request->GetFlaeche(), 1.0);
  request->SetBreite(500);
  EXPECT_EQ(request->GetFlaeche(), 0.25);
}

TEST_F(ProductRequests, SetEmptyKeepsTheSevenKeys) {
  auto const request = Filled<Request>();
  request->SetEmpty();
  // Checked separately, because the dumps compared at the end hide the content of the parts.
  ExpectEmptyParts(*request);
  Request expected;
  EXPECT_EQ(expected.GetMaterialart(), 3);
  Item const item = Written(*Filled<Request>());
  Item const keys = MakeItem(3);
  for (int index = 0; index < item->GetCount(); ++index) {
    // Exactly the seven id entries begin with these six characters. They are moved into a new
    // request by reading, which then stands for the emptied one.
    if (item->GetItemByIdx(index)->GetName().Left(6) == L"rqp_id") keys->AddItem(item->GetItemByIdx(index)->Clone());
  }
  Read(expected, keys);
  EXPECT_EQ(Dump(*Written(*request), 1), Dump(*Written(expected), 1));
}

TEST_F(ProductRequests, ChangedStateShowsTwelveBitsAndCarriesTheRest) {
  // The position in this table is the number of the bit.
  constexpr bool (Request::*kBits[])() const = {&Request::GetFolgeProduktChangedState_Abstandshalter,
                                                &Request::GetFolgeProduktChangedState_Sekundaerdichtung,
                                                &Request::GetFolgeProduktChangedState_Glas1,
                                                &Request::GetFolgeProduktChangedState_Glas2,
                                                &Request::GetFolgeProduktChangedState_Glas3,
                                                &Request::GetFolgeProduktChangedState_Glas4,
                                                &Request::GetFolgeProduktChangedState_Gasfuellung,
                                                &Request::GetFolgeProduktChangedState_AbstandshalterFarbe,
                                                &Request::GetFolgeProduktChangedState_GlasStufenVerbund,
                                                &Request::GetFolgeProduktChangedState_Kantenbearbeitung,
                                                &Request::GetFolgeProduktChangedState_Randeinfaerbung,
                                                &Request::GetFolgeProduktChangedState_Rueckenabdeckung};
  Request request;
  for (int bit = 0; bit < 12; ++bit) {
    // The bits of the earlier passes are still set here, so this also shows that none of them is
    // mistaken for this one.
    EXPECT_FALSE((request.*kBits[bit])()) << bit;
    // The shift binds tighter than the or, so the value is 4096 plus the bit of this pass. 4096 is
    // bit 12, the first one beyond the twelve.
    request.SetFolgeProduktChangedState(4096 | 1 << bit);
    EXPECT_TRUE((request.*kBits[bit])()) << bit;
  }
  wchar_t const* key = L"rqp_folgeproduktchangedflags";
  // The setter adds to the bits already set and drops 4096. After twelve passes all twelve bits
  // are there, giving 0xFFF, where plain assignment would have left the last one alone.
  EXPECT_EQ(Written(request)->GetItemValue(key)->GetInt32Value(), 0xFFF);
  // Reading replaces the state and keeps unknown bits: 4100 is 4096 + 4. The getter shows 4, but
  // the copy still writes 4100.
  Read(request, MakeItem(3, {{key, X_Int32(4100)}}));
  EXPECT_EQ(request.GetFolgeProduktChangedState(), 4);
  EXPECT_EQ(Written(*Own(request.CreateCopy()))->GetItemValue(key)->GetInt32Value(), 4100);
}

TEST_F(ProductRequests, OnlyTwoCallModesComeFromTheConstruction) {
  Request request;
  // The mode is compared as a whole text, so neither "23" nor " 2" with its leading blank counts.
  for (Z_LStringW const mode : {L"2", L"3", L"1", L"23", L" 2", L""}) {
    request.SetAufrufModus(mode);
    EXPECT_EQ(request.IstAufrufAusKonstruktion(), mode == L"2" || mode == L"3");
  }
}

TEST_F(ProductRequests, CreateCopyCopiesTheProductsAsTheServiceProductDoes) {
  auto const request = Filled<Request>();
  auto const copy = Own(request->CreateCopy());
  Z_GlasProdukt* working = copy->GetServiceProduktForChange()->GetArbeitsProduktForChange();
  Z_ID const key = request->GetServiceProdukt()->GetArbeitsProdukt()->GetZid();
  // The copied working product gets a key of its own. The original key is put back into the copy,
  // so that the records can be compared for everything else.
  EXPECT_NE(working->GetZid(), key);
  working->SetZid(key);
  EXPECT_EQ(Pack(*copy), Pack(*request));
}

TEST_F(ProductRequests, CreateCopyLeavesTheBulkMarksOfItsPartsBehind) {
  Request request;
  // One pane, one cavity and the multiple edge seal stand for the parts. The marks are set on the
  // parts themselves, not on the request.
  request.GetGlasProduktScheibe4ForChange().SetBulkDataUpdate(true);
  request.GetGlasProduktSZR3ForChange().SetBulkDataUpdate(true);
  request.GetMultiRandverbundForChange().SetBulkDataUpdate(true);
  auto const copy = Own(request.CreateCopy());
  EXPECT_FALSE(copy->GetGlasProduktScheibe4().GetBulkDataUpdate());
  EXPECT_FALSE(copy->GetGlasProduktSZR3().GetBulkDataUpdate());
  EXPECT_FALSE(copy->GetMultiRandverbund().GetBulkDataUpdate());
}

TEST_F(ProductRequests, WorksWithAndWithoutProducts) {
  Z_GlasProduktVorlage const origin(Z_ID(5));
  // The given template serves both as the origin and as the working product, so both show its key
  // 5.
  Request request(&origin, nullptr);
  EXPECT_EQ(request.GetServiceProdukt()->GetArbeitsProdukt()->GetZid(), Z_ID(5));
  EXPECT_EQ(request.GetServiceProdukt()->GetUrsprungsProdukt()->GetZid(), Z_ID(5));

  // Without products, writing, reading, packing and copying must all cope with the null pointers.
  Request bare;
  bare.GetServiceProduktForChange()->SetKeyKantenbearbeitung(L"kb");
  ASSERT_TRUE(Read(bare, Written(bare)));
  // `request` still has the products from above. Loading the bare record has to remove them, not
  // just leave them alone.
  ASSERT_TRUE(Load(request, Pack(bare)));
  EXPECT_EQ(request.GetServiceProdukt()->GetKantenbearbeitung_Key(), L"kb");
  ASSERT_TRUE(Load(request, Pack(*Own(bare.CreateCopy()))));
  EXPECT_EQ(request.GetServiceProdukt()->GetArbeitsProdukt(), nullptr);
}

TEST_F(MuntinRequests, ItemAndNoRecord) {
  auto const request = Filled<Muntins>();
  // This request has no archive form: it packs to no bytes at all, not even a version.
  EXPECT_EQ(Pack(*request), Bytes());
  EXPECT_EQ(Dump(*Written(*request), 2),
            "v1 sys_sprkey='spr' sys_sprfarbekey='farbe' sys_sprfarbeaussen='aussen' sys_sprfarbeinnen='innen' "
            "sys_sprlagekey='lage' likey='li' szrdicke1=16.0 szrdicke2=12.0 szrdicke3=14.0 sprbemerkung='bem' "
            "sprossenfarbe_changed=true sprossenfarbe_aus_einzelfabren=true sprossenfarbe_zweifarbig=true "
            "take_absthfarbe=true sprossenfarbe_fixed=true sprfarbeinput='input' sprossenfarbeaussen_failed=true "
            "sprossenfarbeinnen_failed=true sprossenfarbe_bez='bez' sprossenfarben[sprossefarbe{...} "
            "sprossefarbe{...}] lang1='de' lang2='fr'");
  // With two colours the list has two entries, and with the mark cleared just the first is
  // written.
  request->SetZweifarbig(false);
  EXPECT_EQ(
      Dump(*Written(*request)->GetItemSequence(L"sprossenfarben")),
      "sprossefarbe{sprossefarbe_rgbrot=1 sprossefarbe_rgbblau=3 sprossefarbe_rgbgruen=2 sprossefarbe_ral='9016'}");
}

TEST_F(MuntinRequests, EachFlagHasItsKey) {
  constexpr Flag<Muntins> kMuntinFlags[] = {
      {L"sprossenfarbe_changed", &Muntins::HasSprossenFarbeChanged, &Muntins::SetSprossenFarbeChanged},
      {L"sprossenfarbe_aus_einzelfabren", &Muntins::IstAusEinzelFarben, &Muntins::SetAusEinzelFarben},
      {L"sprossenfarbe_zweifarbig", &Muntins::IstZweifarbig, &Muntins::SetZweifarbig},
      {L"take_absthfarbe", &Muntins::IstAusAbstHalterFarbe, &Muntins::SetAusAbstHalterFarbe},
      {L"sprossenfarbe_fixed", &Muntins::IstSprossenFarbeFixed, &Muntins::SetSprossenFarbeFixed},
      {L"sprossenfarbeaussen_failed", &Muntins::IstFarbeKeyAussenFailed, &Muntins::SetFarbeKeyAussenFailed},
      {L"sprossenfarbeinnen_failed", &Muntins::IstFarbeKeyInnenFailed, &Muntins::SetFarbeKeyInnenFailed},
  };
  // The checks are inside FilledBut. The returned object is not needed, as there is no record to
  // compare.
  for (auto const& flag : kMuntinFlags) FilledBut(flag);
}

TEST_F(MuntinRequests, ColoursAreReadOnlyWhenChangedOrMadeOfSingleColours) {
  // Goes through all four combinations. Either mark is enough for the colours and their name to be
  // read, while the two-colour mark and the languages arrive in every case.
  for (bool const changed : {false, true}) {
    for (bool const single : {false, true}) {
      auto const sent = Filled<Muntins>();
      sent->SetSprossenFarbeChanged(changed);
      sent->SetAusEinzelFarben(single);
      Muntins request;
      ASSERT_TRUE(Read(request, Written(*sent)));
      EXPECT_EQ(request.GetFarbBezeichnung(), changed || single ? L"bez" : L"");
      EXPECT_EQ(request.GetRGB_FarbeInnen(), changed || single ? Z_RGBA_Value(4, 5, 6) : Z_RGBA_Value());
      EXPECT_TRUE(request.IstZweifarbig());
      EXPECT_EQ(request.GetDrucktextSprache2(), L"fr");
    }
  }
}

TEST_F(MuntinRequests, NumberOfColoursDecidesWhetherThereAreTwo) {
  // The components are cut to one byte: 300 becomes 300 - 256 = 44, and -1 becomes 255. Green is
  // absent from the item and gives 0.
  Z_RGBA_Value const read(44, 0, 255);
  for (int count = 0; count <= 3; ++count) {
    SCOPED_TRACE(count);
    auto colours = std::make_unique<Z_ExchangeItemSequence>(L"sprossenfarben");
    while (colours->GetCount() < count) {
      colours->AddItem(MakeItem(0, {{L"sprossefarbe_rgbrot", X_Int32(300)}, {L"sprossefarbe_rgbblau", X_Int32(-1)}}));
    }
    // The mark says the opposite of what the list holds, so the test shows that the number of
    // entries wins.
    Item const item = MakeItem(1, {{L"sprossenfarbe_zweifarbig", X_Bool(count != 2)}});
    item->AddItem(std::move(colours));
    auto const request = Filled<Muntins>();
    ASSERT_TRUE(Read(*request, item));
    EXPECT_EQ(request->IstZweifarbig(), count == 2);
    // An empty list leaves the outer colour at 1, 2, 3. The inner colour is taken over for exactly
    // two entries, so three are treated like one.
    EXPECT_EQ(request->GetRGB_Farbe(), count > 0 ? read : Z_RGBA_Value(1, 2, 3));
    EXPECT_EQ(request->GetRGB_FarbeInnen(), count == 2 ? read : Z_RGBA_Value(4, 5, 6));
    // The entries have no RAL text, and the one held before stays.
    EXPECT_EQ(request->GetRAL_Farbe(), L"9016");
  }
}

TEST_F(MuntinRequests, SetEmptyKeepsTheChangedFlagTheColoursAndTheLanguages) {
  auto const request = Filled<Muntins>();
  request->SetEmpty();
  Muntins expected;
  // Only what survives is set on the new request. Everything else must equal its defaults.
  expected.SetSprossenFarbeChanged(true);
  expected.SetRGB_Farbe({1, 2, 3});
  expected.SetDrucktextSprache1(L"de");
  expected.SetDrucktextSprache2(L"fr");
  EXPECT_EQ(Dump(*Written(*request)), Dump(*Written(expected)));
  // The inner colour also survives but was not set in `expected`, and the dumps match all the
  // same. It needs a check through its getter.
  EXPECT_EQ(request->GetRGB_FarbeInnen(), Z_RGBA_Value(4, 5, 6));
}

}  // namespace
}  // namespace test
