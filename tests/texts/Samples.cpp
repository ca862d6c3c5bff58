/*
 * Builds the filled text section and print layout that the tests compare against, and lists the
 * subjects that the shared contracts run on. Filling a layout reuses the section's Fill through
 * Filled, then replaces the key in each of its three lists. The subjects pick the matching Fill by
 * type whenever they create a filled object.
 */
#include "tests/texts/Samples.h"

#include "Vitrea/rules/ZCheckupObjectEntry.h"

using namespace test;

namespace {

// Only the key tells the sections apart, so a record that mixes up the layout's lists no longer
// compares equal. The list takes over the released section.
void AddSection(Z_GlasTextAbschnittListe& list, Z_ID zid) {
  auto section = Filled<Z_GlasTextAbschnitt>();
  section->SetZid(zid);
  list.AddTail(section.release());
}

}  // namespace

void Fill(Z_GlasTextAbschnitt& section) {
  section.SetZid(Z_ID(1));
  section.SetKurzBez(L"kurz");
  section.SetLangBez(L"lang");
  auto entry = std::make_unique<Z_CheckupObjectEntry>();
  entry->GetCheckupItem().SetStringValue(L"glas", L"esg");
  section.GetCheckupObjectForChange().AddEntry(entry.release());
  FillTexts(section.GetDruckTexteForChange(), L"druck");
  section.SetTextArchive(Blob(Pack(L"opaque")));
}

void Fill(Z_GlasDruckTextaufbau& layout) {
  FillNamed(layout);
  layout.SetAktiv(true);
  layout.SetStandardDef(AT_DruckTextStandardDef{6});
  AddSection(layout.GetErfassungTextListeForChange(), Z_ID(11));
  AddSection(layout.GetFertigungTextListeForChange(), Z_ID(12));
  AddSection(layout.GetBestellungTextListeForChange(), Z_ID(13));
}

// badChild is given for the layout list because ListOf would otherwise build that message from the
// class names.
Subjects test::TextSubjects() {
  return {
      SubjectOf<Z_GlasTextAbschnitt>({.source = "ZGlasTextAbschnitt"}),
      ListOf<Z_GlasTextAbschnittListe, Z_GlasTextAbschnitt, Z_GlasTextAbschnitt>({.source = "ZGlasTextAbschnitt"}),
      SubjectOf<Z_GlasDruckTextaufbau>(
          {.source = "ZGlasDruckTextaufbau", .noItem = "GlasDruckTextAufbau-ExchangeClass invalid!"}),
      ListOf<Z_GlasDruckTextaufbauListe, Z_GlasDruckTextaufbau>(
          {.source = "ZGlasDruckTextaufbau",
           .noItem = "GlasDruckTextAufbauListe-ExchangeClass invalid!",
           .badChild = "GlasDruckTextAufbauListe: GlasDruckTextAufbau-Class invalid!"}),
  };
}
