#pragma once

#include "Vitrea/products/ZGlasMultiRandverbund.h"
#include "Vitrea/products/ZGlasProduktUebersicht.h"
#include "Vitrea/products/ZGlasProduktgruppe.h"
#include "Vitrea/products/ZGlasServiceProdukt.h"
#include "Vitrea/products/ZGlasStandardProdukt.h"
#include "Vitrea/products/ZGlasStandardProduktUebersicht.h"
#include "tests/prices/Samples.h"

void Fill(Z_GlasEigenschaften& properties);
void Fill(Z_GlasProduktEigenschaften& properties);
void Fill(Z_GlasTechnischeWerte& values);
void Fill(Z_GlasMassGrenzen& limits);
void Fill(Z_GlasProduktAenderbarFlags& flags);
void Fill(Z_GlasProduktScheibe& pane);
void Fill(Z_GlasProduktSZR& cavity);
void Fill(Z_GlasProduktVorlage& product);
void Fill(Z_GlasProduktVariante& product);
void Fill(Z_SandwichProdukt& product);
void Fill(Z_GlasProduktgruppe& group);
/// Root 550 with the groups A (and below it A1), B and C.
void Fill(Z_GlasProduktgruppenTree& tree);
void Fill(Z_GlasMultiRandverbund& summary);
/// A variant that started from a sandwich product.
void Fill(Z_GlasServiceProdukt& service);
void Fill(Z_GlasStandardProdukt& product);
void Fill(Z_GlasProduktUebersicht& row);
void Fill(Z_GlasStandardProduktUebersicht& row);

namespace test {

/// Panes #41 to #44 of 4, 6, 8.5 and 10 (the second turned), cavities #51 to #53 of 16, 12 and 14.
void FillLayers(vitrea::ProductLayers& layers);
/// A page whose rows are the children of a list's item.
Item Page(Z_ExchangeItemClass const& listItem, int start, int total);

Subjects ProductSubjects();

}  // namespace test
