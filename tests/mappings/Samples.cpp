/*
 * Fills one object of each mapping type with fixed sample values and lists these types for the
 * contract tests. The helpers in the unnamed namespace set what several types have in common; an
 * overload of Fill calls the fitting helper and then adds the fields of its own type. The ids
 * within an object differ, so a mix-up shows in its record. MappingsTest.cpp spells out the same
 * values in its expected records and items, so a value changed here must be changed there too.
 */
#include "tests/mappings/Samples.h"

using namespace test;

namespace {

// The own key is 1 in every sample; references to other objects start at 2, so the two can't be
// confused.
void FillMapping(vitrea::MappingEntry& mapping) {
  mapping.SetZid(Z_ID(1));
  mapping.SetBemerkung(L"bem");
}

// Serves the mapping and its overview row. The usage must not be 0, because 0 is what loading an
// older record sets it to.
void FillSpecialGlass(vitrea::SpecialGlassEntry& mapping) {
  FillMapping(mapping);
  mapping.SetGlaspreisliste(L"liste");
  mapping.SetSonderglas(L"code");
  mapping.SetSonderglasBez(L"bez");
  mapping.SetIdGlas(Z_ID(2));
  mapping.SetGlasDicke(6.5);
  mapping.SetStdVerwendung(7);
}

// Leaves out the replacement and the hex code, which the overview row does not store. The flag is
// true so that emptying it to false can be seen.
void FillStandardGlass(vitrea::StandardGlassEntry& mapping) {
  FillMapping(mapping);
  mapping.SetGlaspreisliste(L"liste");
  mapping.SetStandardglas(L"code");
  mapping.SetStandardglasBez(L"bez");
  mapping.SetIdGlasprodukt(Z_ID(2));
  mapping.SetGlasProduktChanged(true);
}

}  // namespace

void Fill(Z_GlasMapping_Abstandhalter& mapping) {
  FillMapping(mapping);
  mapping.SetRandverbundprofil(7);
  mapping.SetRandverbundprofilBez(L"bez");
  mapping.SetIdAbstandhalter(Z_ID(2));
  // The key and the name are display texts: neither the record nor the item contains them, but the
  // copy and comparator tests need them set.
  mapping.SetAbstandhalterKey(L"key");
  mapping.SetAbstandhalterBez(L"name");
}

void Fill(Z_GlasMapping_ProfilFarbe& mapping) {
  FillMapping(mapping);
  mapping.SetRandProfilfarbe(7);
  mapping.SetRandProfilfarbeBez(L"bez");
  // Three different ids, since the main colour survives emptying while the inner and outer ones do
  // not.
  mapping.SetIdProfilFarbe(Z_ID(2));
  mapping.SetIdProfilFarbeInnen(Z_ID(3));
  mapping.SetIdProfilFarbeAussen(Z_ID(4));
  mapping.SetProfilFarbeKey(L"key");
  mapping.SetProfilFarbeBez(L"name");
}

void Fill(Z_GlasMapping_Sonderglas& mapping) {
  FillSpecialGlass(mapping);
  // Here the supplier and short name are display texts outside the record; in the overview row
  // below, the same values are stored.
  mapping.SetGlasLieferantText(L"lief");
  mapping.SetGlasKurzBez(L"kurz");
}

void Fill(Z_GlasMapping_Sprosse& mapping) {
  FillMapping(mapping);
  mapping.SetSprossennummer(7);
  mapping.SetSprossennummerBez(L"bez");
  mapping.SetIdSprosse(Z_ID(2));
  mapping.SetIdSprossenFarbe(Z_ID(3));
  mapping.SetIdSprossenFarbeInnen(Z_ID(4));
  mapping.SetIdSprossenFarbeAussen(Z_ID(5));
  // These three texts are for display and sorting only and do not appear in the record.
  mapping.SetSprosse(L"key");
  mapping.SetSprosseBez(L"name");
  mapping.SetSprosseFarbtext(L"farbe");
}

// Keys and thicknesses are set in pairs, but the record stores the four keys first and then the
// four thicknesses. Only 2 and 4 are turned, which gives the stored flags false, true, false,
// true.
void Fill(Z_GlasProduktReplacement& replacement) {
  replacement.SetScheibe1_Key(L"s1");
  replacement.SetScheibe1_Dicke(1.5);
  replacement.SetScheibe2_Key(L"s2");
  replacement.SetScheibe2_Dicke(2.5);
  replacement.SetScheibe3_Key(L"s3");
  replacement.SetScheibe3_Dicke(3.5);
  replacement.SetScheibe4_Key(L"s4");
  replacement.SetScheibe4_Dicke(4.5);
  replacement.SetScheibe2_Gedreht(true);
  replacement.SetScheibe4_Gedreht(true);
  replacement.SetSZR1_Dicke(11.0);
  replacement.SetSZR1_GasFuellungKey(L"g1");
  replacement.SetSZR2_Dicke(12.0);
  replacement.SetSZR2_GasFuellungKey(L"g2");
  replacement.SetSZR3_Dicke(13.0);
  replacement.SetSZR3_GasFuellungKey(L"g3");
  replacement.SetAbstandhalterKey(L"ah");
  replacement.SetSekundaerdichtungKey(L"sd");
  replacement.SetGlasStufenVerbund(L"stufe");
  replacement.SetRandeinfaerbungKey(L"rand");
  replacement.SetKantenbearbeitungKey(L"kante");
  // The nested objects are filled through their writable getters, so that the replacement's record
  // contains the same parts as the separately filled samples.
  Fill(replacement.GetEigenschaftenForChange());
  Fill(replacement.GetTechnischeWerteForChange());
}

void Fill(Z_GlasMapping_Standardglas& mapping) {
  FillStandardGlass(mapping);
  // The nested replacement equals a separately filled one, which lets the tests compare the two
  // records directly.
  Fill(mapping.GetProduktReplacementForChange());
  mapping.SetHexCode(L"hex");
  mapping.SetGlasLieferantText(L"lief");
  mapping.SetGlasProduktText(L"produkt");
}

// Supplier, short and long name are stored in this order between the thickness and the remark.
void Fill(Z_GlasMappingSonderglasUebersicht& row) {
  FillSpecialGlass(row);
  row.SetLieferantKurzBez(L"lief");
  row.SetGlasKurzBez(L"kurz");
  row.SetGlasLangBez(L"lang");
}

void Fill(Z_GlasMappingStandardglasUebersicht& row) {
  FillStandardGlass(row);
  row.SetLieferantKurzBez(L"lief");
  row.SetProduktKurzBez(L"kurz");
  row.SetProduktLangBez(L"lang");
}

// Each mapping and each overview row is followed by its list; the replacement has no list and is
// the only subject that sets formsDiffer. The message texts are given for the overview types
// alone, and badChild only for their lists.
Subjects test::MappingSubjects() {
  return {
      SubjectOf<Z_GlasMapping_Abstandhalter>({.source = "ZGlasMappingAbstandhalter"}),
      ListOf<Z_GlasMapping_AbstandhalterListe, Z_GlasMapping_Abstandhalter>({.source = "ZGlasMappingAbstandhalter"}),
      SubjectOf<Z_GlasMapping_ProfilFarbe>({.source = "ZGlasMappingProfilFarbe"}),
      ListOf<Z_GlasMapping_ProfilFarbeListe, Z_GlasMapping_ProfilFarbe>({.source = "ZGlasMappingProfilFarbe"}),
      SubjectOf<Z_GlasMapping_Sonderglas>({.source = "ZGlasMappingSonderglas"}),
      ListOf<Z_GlasMapping_SonderglasListe, Z_GlasMapping_Sonderglas>({.source = "ZGlasMappingSonderglas"}),
      SubjectOf<Z_GlasMapping_Sprosse>({.source = "ZGlasMappingSprosse"}),
      ListOf<Z_GlasMapping_SprosseListe, Z_GlasMapping_Sprosse>({.source = "ZGlasMappingSprosse"}),
      SubjectOf<Z_GlasMapping_Standardglas>({.source = "ZGlasMappingStandardglas"}),
      ListOf<Z_GlasMapping_StandardglasListe, Z_GlasMapping_Standardglas>({.source = "ZGlasMappingStandardglas"}),
      SubjectOf<Z_GlasProduktReplacement>({.source = "ZGlasProduktReplacement", .formsDiffer = true}),
      SubjectOf<Z_GlasMappingSonderglasUebersicht>(
          {.source = "ZGlasMappingSonderglasUebersicht", .noItem = "GlasMapping_Sonderglas-ExchangeClass invalid!"}),
      ListOf<Z_GlasMappingSonderglasUebersichtListe, Z_GlasMappingSonderglasUebersicht>(
          {.source = "ZGlasMappingSonderglasUebersicht",
           .noItem = "GlasMappingSonderglasListe-ExchangeClass invalid!",
           .badChild = "GlasMappingSonderglasListe: Class invalid!"}),
      SubjectOf<Z_GlasMappingStandardglasUebersicht>(
          {.source = "ZGlasMappingStandardglasUebersicht", .noItem = "GlasBasis-ExchangeClass invalid!"}),
      ListOf<Z_GlasMappingStandardglasUebersichtListe, Z_GlasMappingStandardglasUebersicht>(
          {.source = "ZGlasMappingStandardglasUebersicht",
           .noItem = "GlasMappingStandardglasListe-ExchangeClass invalid!",
           .badChild = "GlasMappingStandardglasListe: Class invalid!"}),
  };
}
