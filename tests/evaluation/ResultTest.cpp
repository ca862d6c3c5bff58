// The evaluation result and its articles.
#include "tests/evaluation/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using Articles = Quiet;
using Results = Quiet;

// Hands the caller a raw pointer that no one owns yet; the tests pass it on to
// SetArtikelZeitListe. The single entry 5 gives the text that WritesTimes looks for.
Z_ExchangeItemSequence* Times() {
  auto* times = new Z_ExchangeItemSequence(L"zeiten");
  times->AddItem(new Z_ExchangeValue(L"zeit", X_Int32(5)));
  return times;
}

// Matches the end of the dump, so it holds only while the time list is written last. Each call
// writes the article anew, which matters because writing gives the list away.
bool WritesTimes(Z_EvaluationArtikel const& article) { return Dump(*Written(article)).ends_with(" zeiten[zeit=5]"); }

TEST_F(Articles, RecordAndItem) {
  auto const article = Filled<Z_EvaluationArtikel>();
  // The 4 between 22.0 and 24 is the price mode, which Fill sets through a unit name instead of a
  // number.
  EXPECT_EQ(Pack(*article), Pack(V(3), L"K", L"B", L"A", L"L", L"E", L"S", L"W", L"C", 9.0, 10.0, Z_Currency(11), 12.0,
                                 true, 14, 15, 16.0, 17.0, 18.0, 19.0, 20.0, 21.0, 22.0, 4, Z_Currency(24)));
  EXPECT_EQ(Dump(*Written(*article)),
            "v3 key='K' bez='B' arti='A' text='L' einh='E' sort='S' wag='W' bcode='C' agew=9.0 stange=10.0 "
            "preis=$11.0000 versch=12.0 ausdb=true verlauf=14 anz=15 breite=16.0 hoehe=17.0 dicke=18.0 deckb=19.0 "
            "laenge=20.0 flaeche=21.0 vol=22.0 modus=4 artpreis=$24.0000");
  // The list is set just before SetEmpty, so equality with a fresh article of key K shows that the
  // list goes too while the key stays.
  article->SetArtikelZeitListe(Times());
  article->SetEmpty();
  EXPECT_EQ(Dump(*Written(*article)), Dump(*Written(Z_EvaluationArtikel(L"K"))));
}

TEST_F(Articles, PriceModeFollowsTheExactNameOfTheUnit) {
  Z_EvaluationArtikel article;
  EXPECT_EQ(article.GetPreisModus(), 0);
  // One article runs through all cases, so each call must replace the mode left by the one before:
  // 2, 1, 3, 1. The lower-case spelling falls back to 1, not to the initial 0.
  std::pair<wchar_t const*, int> const cases[] = {
      {L"IENUM_BASISEINHEIT_M", 2}, {L"ienum_basiseinheit_m", 1}, {L"IENUM_BASISEINHEIT_QM", 3}, {L"", 1}};
  for (auto const& [unit, mode] : cases) {
    article.SetPreisModus(unit);
    EXPECT_EQ(article.GetPreisModus(), mode);
  }
}

TEST_F(Articles, TimeSequenceGoesToTheFirstItemAndACopyHasItsOwn) {
  Z_EvaluationArtikel article;
  Z_ExchangeItemSequence* times = Times();
  article.SetArtikelZeitListe(Times());
  article.SetArtikelZeitListe(times);
  // Setting the same pointer again must not free the list that the article already holds.
  article.SetArtikelZeitListe(times);
  // The copy has to be taken before the first write, while the article still has its list.
  Z_EvaluationArtikel const copy = article;
  // The 24 plain values take indexes 0 to 23, so the list sits at 24. Finding the same pointer
  // there proves that it was handed over, not copied; the second write below therefore has none.
  EXPECT_EQ(Written(article)->GetItemByIdx(24), times);
  EXPECT_FALSE(WritesTimes(article));
  EXPECT_TRUE(WritesTimes(copy));
}

TEST_F(Results, RecordAndItem) {
  auto const result = Filled<Z_EvaluationOutputDaten>();
  // The record skips 9, 18, 22, 27, 36 and 39, the basis values, which appear only in the item
  // below.
  EXPECT_EQ(Pack(*result), Pack(V(3), 5.0, 6.0, 7.0, 8.0, 10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 19.0, 20.0,
                                21.0, 23.0, 24.0, 25.0, 26.0, 28.0, 29.0, 30.5, 31.5, 32.0, 33.0, 34.0, 35.0, 1.5, 2.5,
                                3.5, 4, 37.5, 38.0, 40.5, 41.0, V(1), 1, *Filled<Z_EvaluationArtikel>()));
  EXPECT_EQ(Dump(*Written(*result), 2),
            "matpreise{grp_produkt=$5.0000 zus_produkt=$6.0000 zus_glas=$7.0000 zus_fix=$8.0000 grp_glas_b=$9.0000 "
            "grp_glas=$10.0000 zus_absth=$11.0000 zus_sdicht=$12.0000 zus_gasf=$13.0000 zus_drucka=$14.0000 "
            "zus_randef=$15.0000 zus_stufen=$16.0000 zus_kanten=$17.0000 prs_glas_b=$18.0000 prs_glas=$19.0000 "
            "zus_modell=$20.0000 zus_prozent=$21.0000 gls_brutto_b=$22.0000 gls_brutto=$23.0000 grp_sprosse=$24.0000 "
            "zus_sprosse=$25.0000 sus_sprosse=$26.0000 mat_brutto_b=$27.0000 mat_brutto=$28.0000 mat_rabatt=$29.0000 "
            "ras_glas=30.5 ras_sprosse=31.5 mat_netto=$32.0000 zus_maut=$33.0000 zus_energie=$34.0000 "
            "mat_gesamt=$35.0000 flz_basis=36 flz_satz=37.5 flz_preis=$38.0000 bhz_basis=39 bhz_satz=40.5 "
            "bhz_preis=$41.0000} auswertung{breite=1.5 hoehe=2.5 flaeche=3.5 lieferzeit=4} artikelliste[artikel{...}]");
}

TEST_F(Results, SetEmptyKeepsTheBasisValues) {
  auto const result = Filled<Z_EvaluationOutputDaten>();
  result->SetEmpty();
  // The 276 bytes are 34 eight-byte numbers and the four-byte delivery time: 34 * 8 + 4. The
  // closing 0 is the count of the emptied article list.
  EXPECT_EQ(Pack(*result), Pack(V(3), Bytes(276), V(1), 0));
  Item const item = Written(*result);
  EXPECT_TRUE(Dump(*item).ends_with("artikelliste[]"));
  // The record has no place for these six values, so only the item can show that they survive
  // SetEmpty.
  for (wchar_t const* key :
       {L"grp_glas_b", L"prs_glas_b", L"gls_brutto_b", L"mat_brutto_b", L"flz_basis", L"bhz_basis"}) {
    EXPECT_NE(item->GetItemClass(L"matpreise")->GetItemValue(key)->GetDoubleValue(), 0.0) << key;
  }
}

TEST_F(Results, EmptySlotAmongTheArticlesIsReported) {
  Z_EvaluationOutputDaten result;
  result.GetArtikelListeForChange()->AddTail(nullptr);
  EXPECT_EQ(Written(result), nullptr);
  // The size is asked for while the empty slot is in the list, so computing it has to cope with
  // the null pointer as well. The failure is expected from the store.
  Z_Archive archive(result.GetArchiveSize(nullptr));
  result.StoreToArchive(archive, nullptr);
  EXPECT_TRUE(archive.HasFailed());
  EXPECT_EQ(messages.Take().size(), 2U);
}

}  // namespace
}  // namespace test
