/*
 * Fills a supplier and a settings object with fixed values and offers both classes and their lists
 * as subjects for the contract tests. The supplier tests repeat these values as literals, so a
 * change here needs the same change there. FillNamed sets the fields common to named entries, and
 * the supplier's Fill builds on it.
 */
#include "tests/suppliers/Samples.h"

using namespace test;

void test::FillNamed(vitrea::NamedEntry& entry) {
  entry.SetZid(Z_ID(1));
  entry.SetKurzBez(L"kurz");
  entry.SetLangBez(L"lang");
  entry.SetBezeichnungT(L"bez");
}

void Fill(Z_GlasLieferant& supplier) {
  FillNamed(supplier);
  supplier.SetDatengeber(L"geber");
  // The blob goes into the item but not into the packed record, hence itemHoldsMore on the
  // supplier's subjects.
  supplier.SetArchive(Blob(Pack(L"opaque")).GetValue());
}

void Fill(Z_GlasLieferantenEinstellungen& settings) {
  settings.SetZid(Z_ID(1));
  settings.SetIDLieferant(Z_ID(2));
  settings.SetPreisZuschlag_Maut(Z_Currency(1.5));
  settings.SetPreisZuschlag_Energie(Z_Currency(2.5));
  settings.SetAustauschauswertung_Glas(true);
  settings.SetAustauschauswertung_Sekundaerdichtung(true);
  settings.SetAbstandshalterAuswertung(true);
  settings.SetRastersprung(30);
  settings.SetTextTrennzeichen(L"/");
  settings.SetSprossenMitGlasRabatt(true);
  settings.SetSprossenMassRunden(true);
  settings.SetKomponentenZuschlagArt(AT_GlasKomponentenZuschlagDef{1});
  settings.SetSandwichZuschlagArt(AT_GlasKomponentenZuschlagDef{2});
  settings.SetSprossenAuswertArt(AT_SprossenAuswertArtDef{4});
  settings.SetSprossenKalkBasis(AT_SprossenKalkBasisDef{6});
  settings.SetGlasFlaechenZuschlag(AT_GlasZuschlagBasisDef{3});
  settings.SetVerhaeltnisZuschlag(AT_GlasZuschlagBasisDef{4});

  using Ratio = Z_GlasFlaechenVerhaeltnisZuschlag;
  // New settings start with 40 model rows; without this the table would hold 41 rather than one.
  settings.GetGlasModellZuschlagListeForChange()->RemoveAll();
  AddFilled<Z_GlasModellZuschlag>(*settings.GetGlasModellZuschlagListeForChange());
  Fill(*settings.GetGlasProduktgruppenTreeForChange());
  AddFilled<Z_GlasSprFlaechenZuschlag>(*settings.GetGlasSprFlaechenZuschlagListeForChange());
  AddFilled<Ratio>(*settings.GetGlasFlaechenZuschlagListeForChange());
  // Both ratio tables hold the same row type, so one row above and two here tell them apart.
  AddFilled<Ratio, Ratio>(*settings.GetVerhaeltnisZuschlagListeForChange());
}

Subjects test::SupplierSubjects() {
  return {
      SubjectOf<Z_GlasLieferant>({.source = "ZGlasLieferant", .itemHoldsMore = true}),
      ListOf<Z_GlasLieferantListe, Z_GlasLieferant, Z_GlasLieferant>(
          {.source = "ZGlasLieferant", .itemHoldsMore = true}),
      SubjectOf<Z_GlasLieferantenEinstellungen>({.source = "ZGlasLieferantenEinstellungen"}),
      ListOf<Z_GlasLieferantenEinstellungenListe, Z_GlasLieferantenEinstellungen>(
          {.source = "ZGlasLieferantenEinstellungen"}),
  };
}
