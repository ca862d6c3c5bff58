/*
 * Declares the sample fillers of the setting classes and the list of subjects over which the
 * contract suite runs.
 */
#pragma once

#include "Vitrea/settings/ZGlasSystemEinstellung.h"
#include "Vitrea/settings/ZGlasUserZeitFilter.h"
#include "Vitrea/settings/ZGlasUserZeitTabelle.h"
#include "tests/suppliers/Samples.h"

void Fill(Z_GlasTextWiderstandsklasse& texts);
void Fill(Z_GlasUserZeitEntry& entry);
/// With two entries.
void Fill(Z_GlasUserZeitTabelle& table);
void Fill(Z_GlasUserZeitFilter& filter);

namespace test {

Subjects SettingSubjects();

}  // namespace test
