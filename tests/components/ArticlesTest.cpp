// Secondary seals, gas fills, edge colourings and edge processing.
#include "tests/components/Checks.h"

namespace test {
namespace {

using Seals = Quiet;
using GasFills = Quiet;
using EdgeWork = Quiet;
using Seal = Z_GlasSekundaerDichtung;
using Gas = Z_GlasGasFuellung;
using Colouring = Z_GlasRandeinfaerbungen;
using Processing = Z_GlasKantenbearbeitungen;

std::string const kOpening = "zid=#1 id_lieferant=#2 kurzbez='kurz' langbez='lang' bezeichnungt='bez' aktiv=true ";

/// The fields with which the records open. The third name came with version `bezSince`.
Bytes Opening(int v, int bezSince) {
  // Seals pass 4 and the other articles 3, so a seal's record of version 3 has no third name while
  // a gas filling's has one.
  return Pack(V(v), Z_ID(1), Z_ID(2), L"kurz", L"lang", PackIf(v >= bezSince, L"bez"), true);
}

// What SetEmpty leaves of the opening: both ids and the active flag stay, the three names go. The
// third name is written whatever `v` is, so pass the newest version.
Bytes EmptiedOpening(int v) { return Pack(V(v), Z_ID(1), Z_ID(2), L"", L"", L"", true); }

Z_GlasZuschlag EmptiedSurcharge() {
  Z_GlasZuschlag surcharge = Surcharge(GZA_Preisliste);
  surcharge.SetEmpty();
  return surcharge;
}

TEST_F(Seals, Forms) {
  Bytes const parts = Pack(2, Z_ID(6), Z_ID(7), OneRow<Z_GlasDichtungZuschlag>());
  // Each version after the first adds one field: 2 the delivery time, 3 the standard surcharge, 4
  // the third name, 5 the price group, 6 the key. All but the third name go at the end.
  auto const record = [&](int v) {
    return Pack(Opening(v, 4), ComponentTexts(), Z_ID(3), parts, true, PackIf(v >= 2, 14), PackIf(v >= 3, Z_ID(4)),
                PackIf(v >= 5, Z_ID(5)), PackIf(v >= 6, L"KEY"));
  };
  // Each record is loaded into a filled sample, so a field that it lacks shows what becomes of the
  // old value. Delivery time, standard surcharge and key are reset, while the third name and the
  // price group keep what the sample had.
  ExpectVersions<Seal>(6, record, [](int v, Seal const& seal, auto const&) {
    EXPECT_EQ(seal.GetLieferzeit(), v >= 2 ? 14 : 0);
    EXPECT_EQ(seal.GetIDStandardDichtungZuschlag(), Z_ID(v >= 3 ? 4 : 0));
    EXPECT_EQ(seal.GetKeyStandardDichtungZuschlag(), v >= 6 ? L"KEY" : L"");
    EXPECT_EQ(seal.GetBezeichnungT(), L"bez");
    EXPECT_EQ(seal.GetIdPreisfindungsgruppe(), Z_ID(5));
  });
  ExpectItem<Seal>("v2 " + kOpening +
                       "id_dichtungbasis=#3 uvschutz=true lieferzeit=14 id_standardzuschlag=#4 "
                       "key_standardzuschlag='KEY' id_preisgruppe=#5 archiv=<blob>",
                   Pack(V(1), parts, ComponentTexts()));
}

TEST_F(Seals, KeepTheirSurchargeRowsAndGiveTheirDesigns) {
  Seal seal(Z_ID(1));
  seal.SetDichtungBasisKurzBez(L"shown");
  ExpectCopiedTo(seal, Z_ID(1));
  Z_GlasDichtungZuschlagListe ignored;
  seal.SetGlasDichtungZuschlagListe(&ignored);
  seal.SetEmpty();
  // Emptying clears the names, the texts, the list of two ids and the delivery time. The surcharge
  // rows, the UV flag, the single ids and the key stay.
  EXPECT_EQ(Pack(seal), Pack(EmptiedOpening(6), kNoTexts, Z_ID(3), 0, OneRow<Z_GlasDichtungZuschlag>(), true, 0,
                             Z_ID(4), Z_ID(5), L"KEY"));
  EXPECT_EQ(seal.GetDichtungBasisKurzBez(), L"shown");

  // Without an entry the seal's standard surcharge is looked up. That is 4, which SetEmpty has
  // kept. No row has this key at first, so the result is the empty id; the row added next has it
  // and gives 9. The key 1 finds the sample's row and gives 2.
  EXPECT_EQ(seal.GetIDDichtungZuschlagBasis(Z_ID()), Z_ID());
  seal.GetGlasDichtungZuschlagListeForChange()->AddTail(new Z_GlasDichtungZuschlag(Z_ID(4), Z_ID(9)));
  EXPECT_EQ(seal.GetIDDichtungZuschlagBasis(Z_ZidFactory::GetZidKeinenEintrag()), Z_ID(9));
  EXPECT_EQ(seal.GetIDDichtungZuschlagBasis(Z_ID(1)), Z_ID(2));
}

TEST_F(Seals, AreSortedAndFound) {
  ExpectOrder<Seal>(Seal::CompareByLieferzeit, &Seal::SetLieferzeit, 2);
  ExpectOrder<Seal>(Seal::CompareByDichtungsBasis, &Seal::SetIDDichtungBasis, Z_ID(1));
  ExpectOrder<Seal>(Seal::CompareByStandardDichtungZuschlag, &Seal::SetIDStandardDichtungZuschlag, Z_ID(2));
  Z_GlasSekundaerDichtungListe list;
  AddFilled<Seal>(list);
  EXPECT_EQ(list.GetElementByBasisZid(Z_ID(3)), list[0]);
  EXPECT_EQ(list.GetElementByIdLieferantUndKurzBez(Z_ID(3), L"kurz"), nullptr);
}

TEST_F(GasFills, Forms) {
  auto const record = [](int v) {
    return Pack(Opening(v, 3), ComponentTexts(), Z_ID(3), 90.0, Surcharge(GZA_Preisliste), L"code", PackIf(v >= 2, 14),
                PackIf(v >= 4, Z_ID(5)), PackIf(v >= 5, 2));
  };
  // The sample already has 2 as its price reference, so the blank object has to show what an old
  // record leaves, which is 1. It is reused for every version; this works because the versions
  // rise and the fifth is the first to bring a 2. Unlike a seal, a filling loses its price group
  // when the record has none.
  ExpectVersions<Gas>(5, record, [](int v, Gas const& gas, Gas const& fresh) {
    EXPECT_EQ(gas.GetLieferzeit(), v >= 2 ? 14 : 0);
    EXPECT_EQ(gas.GetIdPreisfindungsgruppe(), Z_ID(v >= 4 ? 5 : 0));
    EXPECT_EQ(gas.GetBezeichnungT(), L"bez");
    EXPECT_EQ(fresh.GetGlasPreisBezug(), v >= 5 ? 2 : 1);
  });
  Bytes const parts = Pack(Surcharge(GZA_Preisliste), ComponentTexts());
  ExpectItem<Gas>(
      "v1 " + kOpening +
          "id_gasartbasis=#3 fuellgrad=90.0 bestellcode='code' lieferzeit=14 id_preisgruppe=#5 archiv=<blob>",
      Pack(V(2), parts, 2));
  // A blob of version 1 ends before the price reference and gives 2, which the sample holds. In
  // version 2 a stored 0 is read as 3.
  for (int const v : {1, 2}) {
    auto const gas = Filled<Gas>();
    EXPECT_TRUE(Read(*gas, MakeItem(1, {{L"archiv", Blob(Pack(V(v), parts, PackIf(v >= 2, 0)))}})));
    EXPECT_EQ(gas->GetGlasPreisBezug(), v >= 2 ? 3 : 2);
  }
}

TEST_F(GasFills, AreCopiedEmptiedAndSorted) {
  Gas gas(false);
  // This constructor makes no surcharge, so the copy below has to create one and not just fill it.
  EXPECT_EQ(gas.GetGlasZuschlag(), nullptr);
  gas.SetGasartBasisKurzBez(L"shown");
  ExpectCopiedTo(gas, Z_ID());
  gas.SetZid(Z_ID(1));
  gas.SetEmpty();
  EXPECT_EQ(Pack(gas), Pack(EmptiedOpening(5), kNoTexts, Z_ID(3), 0.0, EmptiedSurcharge(), L"", 0, Z_ID(5), 1));
  EXPECT_EQ(gas.GetGasartBasisKurzBez(), L"shown");

  ExpectOrder<Gas>(Gas::CompareByBestellcode, &Gas::SetBestellcode, L"a");
  ExpectOrder<Gas>(Gas::CompareByFuellgrad, &Gas::SetFuellgrad, 89.0);
  ExpectOrder<Gas>(Gas::CompareByGasartBasis, &Gas::SetIDGasartBasis, Z_ID(1));
  ExpectOrder<Gas>(Gas::CompareByLieferzeit, &Gas::SetLieferzeit, 2);
}

TEST_F(EdgeWork, FormsOfTheProcessing) {
  // Up to version 3 an id follows the opening. The newest record has no place for it, but loading
  // must still step over it to read the later fields right.
  auto const record = [](int v) {
    return Pack(Opening(v, 3), PackIf(v < 4, Z_ID(77)), L"code", ComponentTexts(), Surcharge(GZA_Preisliste),
                PackIf(v >= 2, 14));
  };
  ExpectVersions<Processing>(4, record, [](int v, Processing const& entry, auto const&) {
    EXPECT_EQ(entry.GetLieferzeit(), v >= 2 ? 14 : 0);
    EXPECT_EQ(entry.GetBezeichnungT(), L"bez");
  });
  ExpectItem<Processing>("v2 " + kOpening + "bestellcode='code' lieferzeit=14 archiv=<blob>",
                         Pack(V(1), Surcharge(GZA_Preisliste), ComponentTexts()));
  Processing copy(false);
  ExpectCopiedTo(copy, Z_ID());
}

TEST_F(EdgeWork, FormsOfTheColouring) {
  Bytes const kindsAndColour = Pack(V(1), 1, Z_GlasBasisGlasArt(BGA_Sandwich), L"9005", Z_RGBA_Value(1, 2, 3, 4));
  auto const record = [&](int v) {
    return Pack(Opening(v, 3), PackIf(v < 4, Z_ID(77)), 1.5, PackIf(v >= 5, 2), L"code", ComponentTexts(),
                Surcharge(GZA_Preisliste), kindsAndColour, PackIf(v >= 2, 14));
  };
  ExpectVersions<Colouring>(5, record, [](int v, Colouring const& entry, Colouring const& fresh) {
    EXPECT_EQ(entry.GetLieferzeit(), v >= 2 ? 14 : 0);
    EXPECT_EQ(fresh.GetGlasPreisBezug(), v >= 5 ? 2 : 1);
  });
  ExpectItem<Colouring>(
      "v2 " + kOpening + "zugabemass=1.5 bestellcode='code' lieferzeit=14 glaspreisbezug=2 archiv=<blob>",
      Pack(V(1), Surcharge(GZA_Preisliste), ComponentTexts(), kindsAndColour));
  Colouring copy(false);
  ExpectCopiedTo(copy, Z_ID());
}

TEST_F(EdgeWork, AnEmptyColouringHasFiveGlassKindsAndTakesOverAnotherList) {
  Bytes kinds = Pack(V(1), 5);
  // An empty colouring lists the kinds 1 to 5, each with its flag false, in place of the sample's
  // single kind.
  for (int kind = 1; kind <= 5; ++kind) kinds = Pack(kinds, V(1), kind, false);
  auto const entry = Filled<Colouring>();
  entry->SetEmpty();
  Z_GlasBasisGlasArtListe* const old = entry->GetGlasBasisGlasArtListeForChange();
  // Handing the entry its own list, or null, changes nothing. The list has to survive the first
  // call, as it is packed below.
  entry->SetZulGasartenListe(old);
  entry->SetZulGasartenListe(nullptr);
  // The order code and the RGB value stay here, though the RAL text goes. A gas filling loses its
  // code as well.
  EXPECT_EQ(Pack(*entry), Pack(EmptiedOpening(5), 0.0, 1, L"code", kNoTexts, EmptiedSurcharge(), kinds, L"",
                               Z_RGBA_Value(1, 2, 3, 4), 0));
  EXPECT_EQ(Pack(*Colouring(Z_ID(1)).GetGlasBasisGlasArtListe()), kinds);

  auto* const other = new Z_GlasBasisGlasArtListe;
  entry->SetZulGasartenListe(other);
  EXPECT_EQ(entry->GetGlasBasisGlasArtListe(), other);
  // The replaced list is emptied but not deleted, so the test takes it over.
  EXPECT_TRUE(Own(old)->IsEmpty());
}

TEST_F(EdgeWork, ASurchargeShowsTheValueOfItsKind) {
  Processing entry;
  entry.SetZuschlagPreis(Z_Currency(12.5));
  entry.SetPreisgruppe(Z_ID(31));
  entry.SetZuschlagSatz(7.5);
  for (auto const& [kind, text] : {std::pair{GZA_EinzelPreis, L"12.5000"},
                                   {GZA_Preisgruppe, L"31"},
                                   {GZA_Prozentsatz, L"7.50"},
                                   {GZA_NotSet, L""},
                                   {GZA_Preisliste, L""}}) {
    // All three values were set beforehand, so just the kind decides which one is shown: prices
    // with four decimals, rates with two.
    entry.SetZuschlagArt(kind);
    EXPECT_EQ(Processing::GetGlasZuschlagWert(entry.GetGlasZuschlag()), text);
  }
  // The kind is not enough by itself: this surcharge now has the kind that gave 12.5000 above, yet
  // it shows nothing.
  Z_GlasZuschlag tiered = Surcharge(GZA_Preisliste);
  tiered.SetZuschlagArt(GZA_EinzelPreis);
  EXPECT_EQ(Processing::GetGlasZuschlagWert(&tiered), L"");
  EXPECT_EQ(Processing::GetGlasZuschlagWert(nullptr), L"");
}

TEST_F(EdgeWork, IsSortedBySurchargeAndFoundByItsExactName) {
  ExpectOrder<Colouring>(Colouring::CompareByBestellcode, &Colouring::SetBestellcode, L"a");
  ExpectOrder<Colouring>(Colouring::CompareByZuschlagArt, &Colouring::SetZuschlagArt, GZA_EinzelPreis);
  ExpectOrder<Colouring>(Colouring::CompareByMindestZuschlag, &Colouring::SetMindestZuschlagPreis, Z_Currency(1));
  Processing nine;
  nine.SetZuschlagArt(GZA_Prozentsatz);
  Processing ten = nine;
  nine.SetZuschlagSatz(9);
  ten.SetZuschlagSatz(10);
  // The values are ordered as texts, so 10.00 comes before 9.00.
  EXPECT_EQ(Processing::CompareByZuschlagWert(&ten, &nine), ORD_Less);

  Z_GlasRandeinfaerbungenListe colourings;
  Z_GlasKantenbearbeitungenListe processings;
  AddFilled<Colouring>(colourings);
  AddFilled<Processing>(processings);
  EXPECT_TRUE(colourings.GetElementByKey(L"kurz") && processings.GetElementByKey(L"kurz"));
  EXPECT_FALSE(colourings.GetElementByKey(L"Kurz") || processings.GetElementByKey(L"Kurz"));
}

}  // namespace
}  // namespace test
