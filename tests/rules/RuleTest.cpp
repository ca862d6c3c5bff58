// Product rules with their validators, limitations and results, and special permissions.
#include "tests/rules/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using LimitationResults = Quiet;
using Limitations = Quiet;
using Validators = Quiet;
using ProductRules = Quiet;
using Permissions = Quiet;

INSTANTIATE_TEST_SUITE_P(Rules, Contract, testing::ValuesIn(RuleSubjects()), testing::PrintToStringParamName());

Bytes EmptyList() { return Pack(V(1), 0); }

/// Both a new object and an emptied sample, each with the sample's key, have this record.
template <class T>
void ExpectEmptyRecord(Bytes const& record) {
  auto const object = Filled<T>();
  EXPECT_EQ(Pack(T(object->GetZid())), record);
  object->SetEmpty();
  EXPECT_EQ(Pack(*object), record);
}

Bytes ResultRecord(int version, int component = 15, int reaction = 1) {
  return Pack(V(version), Z_ID(5), component, L"bez", reaction, Z_Zid_Array{Z_ID(6), Z_ID(7)}, Z_Real_Array<>{4.0, 6.5},
              PackIf(version >= 2, Z_Int32_Array{8}));
}

TEST_F(LimitationResults, RecordVersionsAndRanges) {
  EXPECT_EQ(Pack(*Filled<Z_GlasLimitationResult>()), ResultRecord(2));
  ExpectEmptyRecord<Z_GlasLimitationResult>(Pack(V(2), Z_ID(5), 2, L"", 0, 0, 0, 0));
  auto const result = Filled<Z_GlasLimitationResult>();
  ASSERT_TRUE(Load(*result, ResultRecord(1, 16, 2)));
  EXPECT_EQ(Pack(*result), ResultRecord(2, 0, 0));
  ASSERT_TRUE(Load(*result, ResultRecord(2, -1, -1)));
  EXPECT_EQ(Pack(*result), ResultRecord(2, 0, 0));
}

TEST_F(LimitationResults, ReadingAnItemAppendsItsValues) {
  auto const result = Filled<Z_GlasLimitationResult>();
  Item const item = Written(*result);
  EXPECT_EQ(Dump(*item),
            "v1 zid=#5 komponente=15 langbez='bez' reaktion=1 entryliste[zid=#6 zid=#7] "
            "dickenliste[glasdicke=4.0 glasdicke=6.5] enumliste[enumdef=8]");
  Z_ExchangeItemSequence* thicknesses = item->GetItemSequence(L"dickenliste");
  thicknesses->AddItem(new Z_ExchangeValue(L"glasdicke", X_Double()));
  thicknesses->AddItem(new Z_ExchangeItemClass(L"glasdicke"));
  thicknesses->AddItem(new Z_ExchangeValue(L"any name", X_Double(8.0)));
  ASSERT_TRUE(Read(*result, item));
  EXPECT_EQ(result->GetDickenListe(), (Z_Real_Array<>{4.0, 6.5, 4.0, 6.5, 8.0}));
  item->AddVersionEntry(2);
  EXPECT_FALSE(Read(*result, item));
  EXPECT_EQ(result->GetEnumListe(), (Z_Int32_Array{8, 8}));
}

TEST_F(LimitationResults, ListsAppendCopyAndRemove) {
  Z_GlasLimitationResultListe list;
  AddFilled<Z_GlasLimitationResult>(list);
  list.AddTail(list.CreateItem());
  Z_ID const fresh = list.GetElementByIdx(1)->GetZid();
  EXPECT_TRUE(fresh.IsValid());
  EXPECT_TRUE(list.AddResultListe(list));
  EXPECT_TRUE(list.CopyData(list));
  EXPECT_TRUE(list.RemoveElementByZid(Z_ID(5)));
  EXPECT_FALSE(list.RemoveElementByZid(Z_ID(99)));
  EXPECT_EQ(Pack(list), Pack(V(1), 3, Z_GlasLimitationResult(fresh), ResultRecord(2), Z_GlasLimitationResult(fresh)));
  EXPECT_TRUE(list.CopyData(Z_GlasLimitationResultListe()));
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(Limitations, RecordAndItem) {
  auto const limitation = Filled<Z_GlasProduktLimitation>();
  Bytes const parts = Pack(*Filled<Z_CheckupObject>(), V(1), 1, ResultRecord(2));
  EXPECT_EQ(Pack(*limitation), Pack(V(1), Z_ID(4), 9, L"kurz", L"lang", parts));
  EXPECT_EQ(Dump(*Written(*limitation)), "v1 zid=#4 komponente=9 kurzbez='kurz' langbez='lang' archiv=<blob>");
  EXPECT_EQ(BlobBytes(*Written(*limitation)), Pack(V(1), parts));
  ExpectEmptyRecord<Z_GlasProduktLimitation>(Pack(V(1), Z_ID(4), 0, L"", L"", Z_CheckupObject(), EmptyList()));
}

TEST_F(Validators, RecordAndItem) {
  auto const validator = Filled<Z_GlasProduktValidator>();
  Bytes const parts = Pack(*Filled<Z_CheckupObject>(), validator->GetMeldungsTexte());
  EXPECT_EQ(Pack(*validator), Pack(V(1), Z_ID(3), 7, L"kurz", L"lang", 3, parts));
  EXPECT_EQ(Dump(*Written(*validator)),
            "v1 zid=#3 komponente=7 kurzbez='kurz' langbez='lang' reaktion=3 archiv=<blob>");
  EXPECT_EQ(BlobBytes(*Written(*validator)), Pack(V(1), parts));
  ExpectEmptyRecord<Z_GlasProduktValidator>(
      Pack(V(1), Z_ID(3), 2, L"", L"", 1, Z_CheckupObject(), Z_GlasIsoCodeTextMap(10)));

  EXPECT_TRUE(Read(*validator, MakeItem(1, {{L"komponente", X_Int32(16)}, {L"reaktion", X_Int32(4)}})));
  EXPECT_EQ(Pack(*validator), Pack(V(1), Z_ID(3), 0, L"kurz", L"lang", 1, parts));
}

TEST_F(Validators, SwapOnlyInsideTheirList) {
  Z_GlasProduktValidatorListe list;
  for (int const key : {1, 2}) list.AddTail(new Z_GlasProduktValidator(Z_ID(key)));
  list.SwapElements(0, 1);
  list.SwapElements(0, 2);
  EXPECT_EQ(list.GetElementByZid(Z_ID(2)), list[0]);
}

Bytes RuleLists() {
  return Pack(V(1), 1, *Filled<Z_GlasProduktLimitation>(), V(1), 1, *Filled<Z_GlasProduktValidator>(), V(1), 1,
              Z_GlasProduktValidator(Z_ID(10)));
}

Bytes RuleRecord(int version, int panes = 3, Z_ID key = Z_ID(1)) {
  return Pack(V(version), key, Z_ID(2), panes, L"kurz", L"lang", PackIf(version != 1, L"bez"), true, RuleLists());
}

TEST_F(ProductRules, RecordVersions) {
  auto const rule = Filled<Z_GlasProduktRegel>();
  EXPECT_EQ(Pack(*rule), RuleRecord(2));
  ASSERT_TRUE(Load(*rule, RuleRecord(1, 7)));
  EXPECT_EQ(Pack(*rule), RuleRecord(2, 1));
  rule->SetEmpty();
  EXPECT_EQ(Pack(*rule), Pack(V(2), Z_ID(1), Z_ID(2), 2, L"", L"", L"", false, EmptyList(), EmptyList(), EmptyList()));
  EXPECT_EQ(Pack(*rule), Pack(Z_GlasProduktRegel(Z_ID(1), Z_ID(2))));
}

TEST_F(ProductRules, AForeignVersionIsReportedAndReadAsVersion2) {
  for (int const version : {0, 3}) {
    Z_GlasProduktRegel rule;
    EXPECT_TRUE(Load(rule, RuleRecord(version))) << version;
    EXPECT_EQ(messages.Take().size(), 1U);
    EXPECT_EQ(Pack(rule), RuleRecord(2));
  }
}

TEST_F(ProductRules, ItemNamesTheNumberOfPanesTwice) {
  auto const rule = Filled<Z_GlasProduktRegel>();
  Item const item = Written(*rule);
  EXPECT_EQ(Dump(*item),
            "v1 zid=#1 classname='3' id_lieferant=#2 produktaufbauart=3 kurzbez='kurz' langbez='lang' "
            "bezeichnungt='bez' aktiv=true archiv=<blob>");
  EXPECT_EQ(BlobBytes(*item), Pack(V(1), RuleLists()));
  for (auto const& [name, number, panes] : {std::tuple{X_String(), X_Int32(), 3},
                                            {X_String(L"2"), X_Int32(), 2},
                                            {X_String(L"3"), X_Int32(4), 4},
                                            {X_String(L"abc"), X_Int32(), 1}}) {
    EXPECT_TRUE(Read(*rule, MakeItem(1, {{L"produktaufbauart", number}, {L"classname", name}})));
    EXPECT_EQ(Pack(*rule), RuleRecord(2, panes));
  }

  Z_GlasProduktRegel other;
  auto blob = Blob(Pack(V(7), RuleLists())).GetValue();
  other.SetDataFromArchive(blob);
  EXPECT_EQ(BlobBytes(*Written(other)), BlobBytes(*item));
}

TEST_F(ProductRules, CopiesKeepTheirOwnKey) {
  Z_GlasProduktRegel target(Z_ID(77));
  AddFilled<Z_GlasProduktValidator>(target.GetAufbauValidatorListeForChange());
  EXPECT_TRUE(Filled<Z_GlasProduktRegel>()->CopyDataTo(&target));
  EXPECT_TRUE(target.CopyDataTo(&target));
  EXPECT_FALSE(target.CopyDataTo(nullptr));
  EXPECT_EQ(Pack(target), RuleRecord(2, 3, Z_ID(77)));
}

TEST_F(ProductRules, AreFoundAndCompared) {
  Z_GlasProduktRegelListe list;
  auto* other = new Z_GlasProduktRegel(Z_ID(8), Z_ID(9));
  other->SetKurzBez(L"Kurz");
  other->SetLangBez(L"Z");
  list.AddTail(other);
  AddFilled<Z_GlasProduktRegel>(list);
  EXPECT_EQ(list.GetElementByZid(Z_ID(1)), list[1]);
  EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(2), L"KURZ"), list[1]);
  EXPECT_EQ(Z_GlasProduktRegel::CompareByAktiv(list[0], list[1]), ORD_Less);
  EXPECT_EQ(Z_GlasProduktRegel::CompareByAufbauart(list[0], list[1]), ORD_Less);
  EXPECT_EQ(Z_GlasProduktRegel::CompareByKurzBez(list[0], list[1]), ORD_Equal);
  EXPECT_EQ(Z_GlasProduktRegel::CompareByLangBez(list[0], list[1]), ORD_Greater);
}

template <class List>
bool GivesFreshKeys() {
  Item const item = Written(List());
  item->GetItemSequence(L"liste")->AddItem(MakeItem(1));
  List list;
  return Read(list, item) && list.GetElementByIdx(0)->GetZid().IsValid();
}

TEST_F(ProductRules, AndTheirPartsGetAFreshKeyFromAnItemWithoutOne) {
  EXPECT_TRUE(GivesFreshKeys<Z_GlasProduktRegelListe>());
  EXPECT_TRUE(GivesFreshKeys<Z_GlasLimitationResultListe>());
}

TEST_F(Permissions, StoreKeysAndPasswordButNoNames) {
  auto const permission = Filled<Z_GlasSondererlaubnis>();
  EXPECT_EQ(Pack(*permission), Pack(V(2), Z_ID(1), Z_ID(2), L"sesam"));
  EXPECT_EQ(Dump(*Written(*permission)), "v1 zid=#1 id_sondererlaubnis=#2 archiv=<blob>");
  EXPECT_EQ(BlobBytes(*Written(*permission)), Pack(V(1), L"sesam"));
  ASSERT_TRUE(Load(*permission, Pack(V(1), Z_ID(3), Z_ID(4), L"neu")));
  auto const copy = Own(permission->CreateCopy());
  EXPECT_EQ(Pack(*copy), Pack(V(2), Z_ID(3), Z_ID(4), L"neu"));
  EXPECT_EQ(copy->GetUserNameW() + copy->GetUserShortName(), L"namekurz");
  copy->SetEmpty();
  EXPECT_EQ(Pack(*copy, copy->GetUserNameW(), copy->GetUserShortName()), Pack(V(2), Z_ID(3), Z_ID(4), L"", L"", L""));
}

TEST_F(Permissions, AreFoundByUserAndComparedByName) {
  Z_GlasSondererlaubnisListe list;
  AddFilled<Z_GlasSondererlaubnis, Z_GlasSondererlaubnis>(list);
  EXPECT_EQ(list.GetElementByUserId(Z_ID(2)), list[0]);
  EXPECT_EQ(list.GetElementByUserId(Z_ID(1)), nullptr);
  list.GetElementByZid(Z_ID(1))->SetUserName(L"NAME");
  list.GetElementByZid(Z_ID(1))->SetUserShortName(L"Z");
  EXPECT_EQ(Z_GlasSondererlaubnis::CompareByUserName(list[0], list[1]), ORD_Equal);
  EXPECT_EQ(Z_GlasSondererlaubnis::CompareByUserShortName(list[0], list[1]), ORD_Greater);
}

}  // namespace
}  // namespace test
