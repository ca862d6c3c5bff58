#pragma once

#include "Vitrea/suppliers/ZGlasLieferant.h"
#include "Vitrea/suppliers/ZGlasLieferantenEinstellungen.h"
#include "tests/products/Samples.h"

void Fill(Z_GlasLieferant& supplier);
/// With one row in the model, muntin-field and area tables, and two in the aspect-ratio table.
void Fill(Z_GlasLieferantenEinstellungen& settings);

namespace test {

/// Key #1, and the names "kurz", "lang" and "bez".
void FillNamed(vitrea::NamedEntry& entry);

Subjects SupplierSubjects();

}  // namespace test
