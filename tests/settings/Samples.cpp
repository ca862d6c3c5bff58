/*
 * Fills the setting classes with sample values and lists the classes and their lists as subjects
 * for the contract suite. The tests in SettingsTest.cpp spell out the same values in their
 * expected records and dumps, so a value changed here must be changed there too.
 */
#include "tests/settings/Samples.h"

using namespace test;

void Fill(Z_GlasTextWiderstandsklasse& texts) {
  texts.SetZid(Z_ID(1));
  texts.SetBasisKey(L"key");
  // Each class gets its own text, so that maps stored in the wrong order would show.
  FillTexts(texts.GetText_RC1N(), L"1n");
  FillTexts(texts.GetText_RC2N(), L"2n");
  FillTexts(texts.GetText_RC2(), L"2");
  FillTexts(texts.GetText_RC3(), L"3");
  FillTexts(texts.GetText_RC4(), L"4");
  FillTexts(texts.GetText_RC5(), L"5");
  FillTexts(texts.GetText_RC6(), L"6");
}

void Fill(Z_GlasUserZeitEntry& entry) {
  entry.SetZeit(2.5);
  entry.SetPlatzNr(7);
  entry.SetFormel(L"B*H");
}

void Fill(Z_GlasUserZeitTabelle& table) {
  FillNamed(table);
  // Adds two equal entries, as EntryList in the tests expects.
  AddFilled<Z_GlasUserZeitEntry, Z_GlasUserZeitEntry>(*table.GetGlasUserZeitEntryListeForChange());
}

void Fill(Z_GlasUserZeitFilter& filter) {
  FillNamed(filter);
  filter.SetZeitFilter(AT_GlasZeitFilterDef{6});
  // Must stay below 4, which already reads back as 1. The same holds for the other kinds: the time
  // filter, for example, ends at 6.
  filter.SetFuellungsTyp(AT_FuellungsTypDef{3});
  filter.SetMaterialart(AT_MaterialArtDef{2});
  filter.SetFensterform(AT_FensterFormDef{4});
  filter.SetMontageart(AT_MontageArtDef{5});
  filter.SetFilterWertVon(1.5);
  filter.SetFilterWertBis(9.5);
  filter.SetZeittabelle(Z_ID(2));
  filter.SetFib(true);
  filter.SetHinweis(L"hinweis");
}

Subjects test::SettingSubjects() {
  return {
      SubjectOf<Z_GlasTextWiderstandsklasse>({.source = "ZGlasSystemEinstellung"}),
      ListOf<Z_GlasSystemEinstellungListe, Z_GlasTextWiderstandsklasse>({.source = "ZGlasSystemEinstellung"}),
      SubjectOf<Z_GlasUserZeitEntry>({.source = "ZGlasUserZeitEntry"}),
      ListOf<Z_GlasUserZeitEntryListe, Z_GlasUserZeitEntry>({.source = "ZGlasUserZeitEntry"}),
      SubjectOf<Z_GlasUserZeitTabelle>({.source = "ZGlasUserZeitTabelle"}),
      ListOf<Z_GlasUserZeitTabelleListe, Z_GlasUserZeitTabelle, Z_GlasUserZeitTabelle>(
          {.source = "ZGlasUserZeitTabelle"}),
      SubjectOf<Z_GlasUserZeitFilter>({.source = "ZGlasUserZeitFilter"}),
      ListOf<Z_GlasUserZeitFilterListe, Z_GlasUserZeitFilter>({.source = "ZGlasUserZeitFilter"}),
  };
}
