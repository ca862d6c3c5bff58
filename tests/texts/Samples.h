#pragma once

#include "Vitrea/texts/ZGlasDruckTextaufbau.h"
#include "tests/suppliers/Samples.h"

/// Its condition is that "glas" equals the text "esg".
void Fill(Z_GlasTextAbschnitt& section);
/// With one section in each list: #11 for entry, #12 for production and #13 for the order.
void Fill(Z_GlasDruckTextaufbau& layout);

namespace test {

Subjects TextSubjects();

}  // namespace test
