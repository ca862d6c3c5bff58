/*
 * Declares the overloads that fill the mapping types with known values, and the subject list
 * through which the contract tests reach them; a new mapping needs both an overload and an entry
 * in that list.
 */
#pragma once

#include "Vitrea/mappings/ZGlasMappingAbstandhalter.h"
#include "Vitrea/mappings/ZGlasMappingProfilFarbe.h"
#include "Vitrea/mappings/ZGlasMappingSonderglasUebersicht.h"
#include "Vitrea/mappings/ZGlasMappingSprosse.h"
#include "Vitrea/mappings/ZGlasMappingStandardglasUebersicht.h"
#include "tests/products/Samples.h"

void Fill(Z_GlasMapping_Abstandhalter& mapping);
void Fill(Z_GlasMapping_ProfilFarbe& mapping);
void Fill(Z_GlasMapping_Sonderglas& mapping);
void Fill(Z_GlasMapping_Sprosse& mapping);
void Fill(Z_GlasProduktReplacement& replacement);
void Fill(Z_GlasMapping_Standardglas& mapping);
void Fill(Z_GlasMappingSonderglasUebersicht& row);
void Fill(Z_GlasMappingStandardglasUebersicht& row);

namespace test {

Subjects MappingSubjects();

}  // namespace test
