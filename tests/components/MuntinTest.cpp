// Muntins with their thicknesses, colours and prices.
#include "tests/components/Checks.h"

namespace test {
namespace {

using MuntinPrices = Quiet;
using MuntinThicknesses = Quiet;
using MuntinColours = Quiet;
using Muntins = Quiet;
using Muntin = Z_GlasInSprosse;
using Amounts = Z_GlasInSprossenZuschlagPreis;
using Rates = Z_GlasInSprossenZuschlagSatz;

// Version 1 has one more text after the code, which loading drops. Version 3 adds the delivery
// time and version 4 the active flag.
Bytes CommonRecord(Z_LStringW const& tag, int v = 4) {
  return Pack(V(v), tag, Z_ID(4), Z_ID(8), L"code", PackIf(v < 2, L"dropped"), PackIf(v >= 3, 9),
              PackIf(v >= 4, false));
}

Bytes const kRates = Pack(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0);

TEST_F(MuntinPrices, EachKindHasItsFormsAndEmptiesAndCopiesOnlyItsOwnFields) {
  Bytes joints;
  for (int amount = 1; amount <= 7; ++amount) joints = Pack(joints, Z_Currency(amount));
  std::pair<Z_LStringW, Bytes> const cases[] = {
      {L"SPROSSENFELDPROFILPREIS", Pack(Z_Currency(11), 12, Z_Currency(13), Z_Currency(14), 15.0, joints)},
      {L"SPROSSENZUSCHLAGPREIS", joints},
      {L"SPROSSENZUSCHLAGSATZ", kRates},
  };
  // A copy is needed because the thickness that owns the list is gone at the end of this
  // statement. The three rows come in the order of `cases`.
  auto const prices = Own(Filled<Z_GlasInSprossenDicke>()->GetGlasSprossenFarbPreisListe()->CreateCopy());
  for (int index = 0; index < 3; ++index) {
    auto const& [tag, fields] = cases[index];
    SCOPED_TRACE(tag.ToUtf8());
    Z_GlasInSprossenFarbPreis& price = *prices->GetElementByIdx(index);
    EXPECT_EQ(
        Pack(price.IstSprossenFeldProfilPreis(), price.IstSprossenZuschlagPreis(), price.IstSprossenZuschlagSatz()),
        Pack(index == 0, index == 1, index == 2));
    // In the record a version of their own precedes the kind's fields, while the blob below holds
    // the fields bare.
    EXPECT_EQ(Pack(price), Pack(CommonRecord(tag), V(1), fields));
    EXPECT_EQ(
        Dump(*Written(price)),
        "v1 v1 classname='" + tag.ToUtf8() +
            "' id_sprfarbe=#4 rabattgrp=#8 bestellcode='code' lieferzeit=9 aktiv=false archiv=<blob> archiv=<blob>");
    EXPECT_EQ(BlobBytes(*Written(price)), fields);

    auto const made = Own(Z_GlasInSprossenFarbPreisListe::CreateItemByClassName(Z_LStringW(tag).MakeLower()));
    // CopyData passes on only the fields of the kind. The ids, the code and the delivery time stay
    // as in a new price, and the active flag stays true though the source has false.
    made->CopyData(&price);
    EXPECT_EQ(Pack(*made), Pack(V(4), tag, Z_ID(), Z_ID(), L"", 0, true, V(1), fields));
    price.SetEmpty();
    // SetEmpty leaves the common fields alone too; the kind's own become zero bytes of the same
    // length.
    EXPECT_EQ(Pack(price), Pack(CommonRecord(tag), V(1), Bytes(fields.size())));
  }
  // All three rows have the colour 4, so the first one wins.
  EXPECT_EQ(prices->GetElementByZid(Z_ID(4)), prices->GetElementByIdx(0));
}

TEST_F(MuntinPrices, EveryVersionLoads) {
  auto const record = [](int v) { return Pack(CommonRecord(L"SPROSSENZUSCHLAGSATZ", v), V(1), kRates); };
  ExpectVersions<Rates>(4, record, [](int v, Rates const& price, auto const&) {
    EXPECT_EQ(price.GetLieferzeit(), v >= 3 ? 9 : 0);
    // A record from before the flag loads as active, even into a sample that was not.
    EXPECT_EQ(price.IstAktiv(), v < 4);
  });
}

TEST_F(MuntinPrices, AnotherKindChangesNothing) {
  auto const amounts = Filled<Amounts>();  // its blob is as long as that of the rates
  Rates rates;
  // The length of the blob cannot tell the two kinds apart, so the class name has to. An item
  // without any class name is accepted, as the last read shows.
  EXPECT_FALSE(Read(rates, Written(*amounts)));
  rates.CopyData(amounts.get());
  rates.CopyData(nullptr);
  EXPECT_EQ(Pack(rates), Pack(Rates()));
  EXPECT_TRUE(Read(rates, Without(*Written(*Filled<Rates>()), L"classname")));
  EXPECT_EQ(Pack(rates), Pack(*Filled<Rates>()));
}

TEST_F(MuntinThicknesses, FormsAndLookups) {
  // Each row is preceded by its tag, which the row's own record then repeats.
  Bytes const prices = Pack(V(1), 3, L"SPROSSENFELDPROFILPREIS", *Filled<Z_GlasInSprossenFeldProfilPreis>(),
                            L"SPROSSENZUSCHLAGPREIS", *Filled<Amounts>(), L"SPROSSENZUSCHLAGSATZ", *Filled<Rates>());
  ExpectItem<Z_GlasInSprossenDicke>("v1 dicke=8.0 minszrmass=12.0 maxszrmass=20.0 archiv=<blob>", prices);
  Z_GlasInSprossenDickeListe list;
  AddFilled<Z_GlasInSprossenDicke, Z_GlasInSprossenDicke>(list);
  list[0]->SetEmpty();
  EXPECT_EQ(Pack(list), Pack(V(1), 2, V(1), 0.0, 0.0, 0.0, kNoRows, V(1), 8.0, 12.0, 20.0, prices));
  // A thickness matches within a small tolerance: one that is 0.008 off is found, one that is 0.01
  // off is not.
  EXPECT_EQ(list.GetElementByDicke(8.008), list[1]);
  EXPECT_EQ(list.GetElementByDicke(8.01), nullptr);
  EXPECT_EQ(list.GetDickenText(), L"/0/8/");
}

TEST_F(MuntinColours, Forms) {
  Z_RGBA_Value const outer(1, 2, 3, 4);
  Z_RGBA_Value const inner(5, 6, 7, 8);
  // Version 1 ends with a text where version 2 has the price group and the translated texts;
  // loading drops that text. Version 3 adds the third name.
  auto const record = [&](int v) {
    return Pack(V(v), Z_ID(4), Z_ID(6), L"GRAU", L"name", PackIf(v >= 3, L"bez"), L"7035", outer, true, L"9016", inner,
                true, v >= 2 ? Pack(Z_ID(7), ComponentTexts()) : Pack(L"dropped"));
  };
  // An old record clears the third name here, while a seal or a gas filling keeps the one it had.
  ExpectVersions<Z_GlasInSprossenFarbe>(3, record, [](int v, auto const& colour, auto const&) {
    EXPECT_EQ(colour.GetIdFarbPreisgruppe(), Z_ID(v >= 2 ? 7 : 0));
    EXPECT_EQ(colour.GetLangTexte().Anzahl(), v >= 2 ? 2 : 0);
    EXPECT_EQ(colour.GetBezeichnungT(), v >= 3 ? L"bez" : L"");
  });
  ExpectItem<Z_GlasInSprossenFarbe>(
      "v1 zid=#4 id_sprfarbbasis=#6 farbtext='GRAU' farbbez='name' farbbezt='bez' ralfarbe='7035' "
      "ralfarbeinnen='9016' stdfarbe=true id_preisgrp=#7 archiv=<blob>",
      Pack(V(2), outer, true, inner, ComponentTexts()));

  Z_GlasInSprossenFarbe colour(Z_ID(99), true);
  // A gas filling keeps its own key when it is copied to, but a colour takes over the source's: 99
  // becomes 4.
  ExpectCopiedTo(colour, Z_ID(4));
  EXPECT_TRUE(Read(colour, MakeItem(1, {{L"archiv", Blob(Pack(V(1), outer, true, inner))}})));
  // A blob of version 1 ends before the texts, and reading it removes those that the copy brought.
  EXPECT_EQ(colour.GetLangTexte().Anzahl(), 0);
  colour.SetEmpty();
  EXPECT_EQ(Pack(colour), Pack(Z_GlasInSprossenFarbe(Z_ID(4), false)));
}

TEST_F(Muntins, Forms) {
  Bytes const parts = Pack(OneRow<Z_GlasInSprossenFarbe>(), OneRow<Z_GlasInSprossenDicke>(), ComponentTexts());
  auto const record = [&](int v) {
    return Pack(V(v), Z_ID(1), Z_ID(2), L"kurz", L"lang", L"bez", true, Z_ID(3), Z_ID(5), Z_ID(4), 26.0, 14, L"/8/",
                parts, PackIf(v >= 2, L"GRAU"));
  };
  ExpectVersions<Muntin>(2, record, [](int v, Muntin const& muntin, auto const&) {
    EXPECT_EQ(muntin.GetKeyStandardFarbe(), v >= 2 ? L"GRAU" : L"");
  });
  ExpectItem<Muntin>(
      "v1 zid=#1 id_lieferant=#2 kurzbez='kurz' langbez='lang' bezeichnungt='bez' aktiv=true id_sprbasis=#3 "
      "id_sprparam=#5 id_sprfarbe=#4 key_sprfarbe='GRAU' breite=26.0 lieferzeit=14 dickentext='/8/' archiv=<blob>",
      Pack(V(1), parts));
}

TEST_F(Muntins, ACopyHasTheWidthTooAndKeepsItsDisplayTexts) {
  Muntin copy(Z_ID(99));
  copy.SetSprossenBasisKurzBez(L"base");
  copy.SetSprossenParamKurzBez(L"set");
  // The key 99 stays. The two display texts are in no record, so they are checked by themselves at
  // the end.
  ExpectCopiedTo(copy, Z_ID(99));
  EXPECT_EQ(copy.GetBreite(), 26.0);
  EXPECT_EQ(copy.GetDickenTextList(), L"8");
  copy.SetEmpty();
  // Emptying drops the names, the width, the delivery time, the thickness text, the rows and the
  // translations, but keeps the ids and the colour key.
  EXPECT_EQ(Pack(copy), Pack(V(2), Z_ID(99), Z_ID(2), L"", L"", L"", true, Z_ID(3), Z_ID(5), Z_ID(4), 0.0, 0, L"",
                             kNoRows, kNoRows, kNoTexts, L"GRAU"));
  EXPECT_EQ(copy.GetSprossenBasisKurzBez() + copy.GetSprossenParamKurzBez(), L"baseset");
}

TEST_F(Muntins, AreSortedAndFound) {
  ExpectOrder<Muntin>(Muntin::CompareByBreite, &Muntin::SetBreite, 18.0);
  // Thickness texts are ordered as texts: /10/ comes before /8/, although 10 is more.
  ExpectOrder<Muntin>(Muntin::CompareByDickenText, &Muntin::SetDickenText, L"/10/");
  ExpectOrder<Muntin>(Muntin::CompareByLieferzeit, &Muntin::SetLieferzeit, 2);
  ExpectOrder<Muntin>(Muntin::CompareBySprossenBasis, &Muntin::SetIDSprossenBasis, Z_ID(1));
  ExpectOrder<Muntin>(Muntin::CompareBySprossenParam, &Muntin::SetIDSprossenParam, Z_ID(2));
  ExpectOrder<Muntin>(Muntin::CompareByStandardFarbe, &Muntin::SetIDStandardFarbe, Z_ID(3));

  Z_GlasInSprosseListe list;
  AddFilled<Muntin, Muntin>(list);
  // The two muntins are alike until the first gets another supplier, so a lookup with supplier 2
  // has to pass over it.
  list.GetElementByIdx(0)->SetIDLieferant(Z_ID(9));
  // The sample's short name is in lower case: this lookup ignores case, unlike that of the edge
  // colourings.
  EXPECT_EQ(list.GetElementByKey(L"KURZ"), list[0]);
  EXPECT_EQ(list.GetElementByBasisZid(Z_ID(3)), list[0]);
  EXPECT_EQ(list.GetElementByIdLieferantUndSprossenBasis(Z_ID(2), Z_ID(3)), list[1]);
  // 5 is the id of the sample's parameter set, not of its basis, so nothing is found.
  EXPECT_EQ(list.GetElementByIdLieferantUndSprossenBasis(Z_ID(2), Z_ID(5)), nullptr);
  EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(2), L"KURZ"), list[1]);
}

}  // namespace
}  // namespace test
