/*
 * Gives the pane classes fixed sample values and lists the classes that the shared contract tests
 * run on. A Fill for a derived class first calls the one for its base and then adds or replaces
 * its own values; a pane ends by receiving one option, whose class follows from the pane's kind.
 * Neighbouring fields mostly get different values, so that a swapped pair shows up in a packed
 * record. The expected records and item dumps in the tests repeat these values as literals, so a
 * value changed here has to be changed there too.
 */
#include "tests/panes/Samples.h"

#include "tests/prices/Samples.h"

using namespace test;

namespace {

void FillMaterial(vitrea::PaneMaterial& material) {
  FillEntry(material);
  material.SetAktiv(true);
  FillTexts(material.GetLangTexteForChange(), L"text");
}

// The option's class has to fit the list's flags, because a list's record holds no class tag and
// is read back by the flags alone. A list with neither flag gets a plain Z_GlasDicke.
void AddOption(Z_GlasDickeListe& options) {
  if (options.IstVerbundListe()) {
    AddFilled<Z_GlasDicke_Verbund>(options);
  } else if (options.IstSandwichListe()) {
    AddFilled<Z_GlasDicke_Sandwich>(options);
  } else {
    AddFilled<Z_GlasDicke>(options);
  }
}

}  // namespace

void Fill(Z_GlasVerbundElement& ply) {
  ply.SetZid(Z_ID(71));
  ply.SetIdGlas(Z_ID(72));
  ply.SetGlasDicke(4.0);
  ply.SetIdVerbundstoff(Z_ID(73));
}

void Fill(Z_GlasSandwichArtikel& article) {
  article.SetZid(Z_ID(81));
  article.SetArtikelKurzBez(L"kurz");
  article.SetArtikelLangBez(L"lang");
  article.SetArtikelEinheit(L"qm");
  article.SetArtikelPreis(Z_Currency(9.5));
  article.SetArtikelPreisDeaktiv(true);
  article.SetAnzahl(3);
  article.SetDicke(1.5);
  article.SetDeckbreite(90.0);
  // 2 survives a load, whereas a record with 3 is read back as 0, so a higher value here would
  // break the round trip.
  article.SetSandwichArtikelVerlauf(AT_SandwichArtikelVerlaufDef{2});
  article.SetKorrekturBreite(-2.0);
  article.SetKorrekturHoehe(-4.0);
}

void Fill(Z_GlasDicke& option) {
  Z_GlasZuschlag const surcharge = Surcharge(GZA_Preisliste);
  option.SetZid(Z_ID(61));
  option.SetDicke(8.5);
  option.SetMaxStufenBreite(120.0);
  option.SetBestellCode(L"code");
  // The argument points to a local that ends with this function, so the option has to hold its own
  // copy.
  option.SetGlasZuschlag(&surcharge);
  Fill(option.GetMassGrenzenForChange());
}

void Fill(Z_GlasDicke_Verbund& option) {
  Z_GlasZuschlag const surcharge = Surcharge(GZA_Preistabelle);
  // The cast selects the overload for the base class; without it the function would call itself
  // without end. It has to come first, since it sets a price list that the price table then
  // replaces.
  Fill(static_cast<Z_GlasDicke&>(option));
  option.SetGlasZuschlag(&surcharge);
  // Two plies of 4.0 each, both with an interlayer id, make 8.0 of glass inside an option 8.5
  // thick. The tests of GetPureGlasDicke count on that difference.
  AddFilled<Z_GlasVerbundElement, Z_GlasVerbundElement>(option.GetVerbundAufbauForChange());
}

void Fill(Z_GlasDicke_Sandwich& option) {
  Fill(static_cast<Z_GlasDicke&>(option));
  AddFilled<Z_GlasSandwichArtikel>(option.GetSandwichAufbauForChange());
}

void Fill(Z_GlasGlas& pane) {
  pane.SetZid(Z_ID(1));
  pane.SetIDLieferant(Z_ID(2));
  pane.SetKurzBez(L"kurz");
  pane.SetLangBez(L"lang");
  pane.SetBezeichnungT(L"bez");
  pane.SetAktiv(true);
  pane.SetIdGlasFarbe(Z_ID(3));
  pane.SetGewicht(2.5);
  pane.SetSortierKennung(L"sort");
  pane.SetIdBeschichtung(Z_ID(4));
  pane.SetIdBeschichtung2(Z_ID(5));
  pane.SetTransparent(true);
  pane.SetRAL_Farbe(L"7016");
  pane.SetRGB_Farbe({1, 2, 3, 4});
  pane.SetSkizzenNr(L"skizze");
  pane.SetLieferZeit(10);
  pane.SetLieferZeitSchraeg(11);
  pane.SetLieferZeitRund(12);
  pane.SetLieferZeitSonstig(13);
  pane.SetIdFolgeGlas(Z_ID(6));
  pane.SetIdPreisfindungsgruppe(Z_ID(7));
  // Set by hand and not derived from the options: the one option added below is 8.5 thick, which
  // this text does not mention.
  pane.SetDickenText(L"/4/6/");
  // The middle and inner flags are left alone, which gives the true, false, false at the end of
  // the expected pane records.
  pane.SetAlsAussenScheibe(true);
  FillTexts(pane.GetLangTexteForChange(), L"text");
  Fill(pane.GetEigenschaftenForChange());
  AddOption(pane.GetDickeListeForChange());
}

void Fill(Z_GlasOrnamentGlas& pane) {
  Fill(static_cast<Z_GlasGlas&>(pane));
  pane.SetIdOrnamentBasis(Z_ID(8));
  pane.SetStrukturVerlauf(AT_StrukturVerlaufDef{3});
  pane.SetStrukturSeite(AT_StrukturSeiteDef{2});
  pane.SetZuschlagSatzStI(15.0);
}

void Fill(Z_GlasBasisGlasArt& row) {
  row.SetBasisGlasArt(BGA_VerbundGlas);
  row.SetAktiv(true);
}

void Fill(Z_GlasBeschichtung& coating) {
  FillMaterial(coating);
  coating.SetLageAufAussenScheibe(AT_StrukturSeiteDef{4});
  coating.SetLageAufMittelScheibe1(AT_StrukturSeiteDef{5});
  coating.SetLageAufMittelScheibe2(AT_StrukturSeiteDef{4});
  coating.SetLageAufInnenScheibe(AT_StrukturSeiteDef{5});
}

void Fill(Z_GlasVerbundstoff& interlayer) {
  FillMaterial(interlayer);
  interlayer.SetDicke(0.75);
}

void Fill(Z_GlasGlasStufenVerbund& laminate) {
  FillEntry(laminate);
  laminate.SetAktiv(true);
  laminate.SetGlasPreisBezug(AT_GlasPreisBezugDef{4});
  AddFilled<Z_GlasStufenZuschlag>(*laminate.GetGlasStufenZuschlagListeForChange());
}

void Fill(Z_GlasFarbBasis& colour) {
  colour.SetZid(Z_ID(1));
  colour.SetBasisKey(L"key");
  colour.SetKurzBez(L"kurz");
  colour.SetLangBez(L"lang");
  colour.SetBezeichnungT(L"bez");
  colour.SetSystemEntry(true);
  FillTexts(colour.GetLangTexte(), L"text");
  colour.SetRAL_Farbe(L"7016");
  colour.SetRGB_Farbe({1, 2, 3, 4});
  colour.SetTransparent(true);
  colour.SetZweifarbig(true);
  colour.SetRAL_FarbeInnen(L"9016");
  colour.SetRGB_FarbeInnen({5, 6, 7, 8});
}

Subjects test::PaneSubjects() {
  // Builds the message from the name, so "VerbundElement" gives "VerbundElement-ExchangeClass
  // invalid!". The name is not always the class name, as the rows below show.
  auto const named = [](char const* source, std::string const& name) {
    return Traits{.source = source, .noItem = name + "-ExchangeClass invalid!"};
  };
  // For "Glas" the list's own message starts with "GlasListe", and badChild becomes "GlasListe:
  // Glas-Class invalid!".
  auto const namedList = [&](char const* source, std::string const& element) {
    Traits traits = named(source, element + "Liste");
    traits.badChild = element + "Liste: " + element + "-Class invalid!";
    return traits;
  };
  return {
      SubjectOf<Z_GlasVerbundElement>(named("ZGlasVerbundElement", "VerbundElement")),
      ListOf<Z_GlasVerbundElementListe, Z_GlasVerbundElement>(namedList("ZGlasVerbundElement", "VerbundElement")),
      SubjectOf<Z_GlasSandwichArtikel>(named("ZGlasSandwichArtikel", "SandwichArtikel")),
      ListOf<Z_GlasSandwichArtikelListe, Z_GlasSandwichArtikel>(namedList("ZGlasSandwichArtikel", "SandwichArtikel")),
      SubjectOf<Z_GlasDicke>({"ZGlasDicke"}),
      SubjectOf<Z_GlasDicke_Verbund>({"ZGlasDicke"}),
      SubjectOf<Z_GlasDicke_Sandwich>({"ZGlasDicke"}),
      ListOf<Z_GlasDickeListe, Z_GlasDicke, Z_GlasDicke>({"ZGlasDicke"}),
      SubjectOf<Z_GlasEinfachGlas>(named("ZGlasGlas", "EinfachGlas")),
      SubjectOf<Z_GlasEinfachESGlas>(named("ZGlasGlas", "EinfachESGlas")),
      SubjectOf<Z_GlasOrnamentGlas>({"ZGlasGlas"}),
      SubjectOf<Z_GlasOrnamentESGlas>({"ZGlasGlas"}),
      SubjectOf<Z_GlasVerbundGlas>(named("ZGlasGlas", "VerbundGlas")),
      SubjectOf<Z_GlasOrnamentVerbundGlas>({"ZGlasGlas"}),
      SubjectOf<Z_GlasSandwich>(named("ZGlasGlas", "Z_GlasSandwich")),
      ListOf<Z_GlasGlasListe, Z_GlasEinfachGlas, Z_GlasEinfachESGlas, Z_GlasOrnamentGlas, Z_GlasOrnamentESGlas,
             Z_GlasVerbundGlas, Z_GlasOrnamentVerbundGlas, Z_GlasSandwich>(namedList("ZGlasGlas", "Glas")),
      SubjectOf<Z_GlasBasisGlasArt>({"ZGlasBasisGlasArt"}),
      ListOf<Z_GlasBasisGlasArtListe, Z_GlasBasisGlasArt, Z_GlasBasisGlasArt>({"ZGlasBasisGlasArt"}),
      SubjectOf<Z_GlasBeschichtung>({"ZGlasBeschichtung"}),
      ListOf<Z_GlasBeschichtungListe, Z_GlasBeschichtung>({"ZGlasBeschichtung"}),
      SubjectOf<Z_GlasVerbundstoff>({"ZGlasVerbundstoff"}),
      ListOf<Z_GlasVerbundstoffListe, Z_GlasVerbundstoff>({"ZGlasVerbundstoff"}),
      SubjectOf<Z_GlasGlasStufenVerbund>({"ZGlasGlasStufenVerbund"}),
      ListOf<Z_GlasGlasStufenVerbundListe, Z_GlasGlasStufenVerbund>({"ZGlasGlasStufenVerbund"}),
      SubjectOf<Z_GlasGlasFarbe>({"ZGlasFarbBasis"}),
      SubjectOf<Z_GlasProfilFarbe>({"ZGlasFarbBasis"}),
      ListOf<Z_GlasFarbBasisListe, Z_GlasGlasFarbe, Z_GlasProfilFarbe>({"ZGlasFarbBasis"}),
  };
}
