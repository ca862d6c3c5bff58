#pragma once

#include "Vitrea/prices/ZGlasDichtungZuschlag.h"
#include "Vitrea/prices/ZGlasFlaechenVerhaeltnisZuschlag.h"
#include "Vitrea/prices/ZGlasGrundPreisErmittlung.h"
#include "Vitrea/prices/ZGlasModellZuschlag.h"
#include "Vitrea/prices/ZGlasPreisgruppe.h"
#include "Vitrea/prices/ZGlasRabattgruppe.h"
#include "Vitrea/prices/ZGlasSprFlaechenZuschlag.h"
#include "Vitrea/prices/ZGlasStufenZuschlag.h"
#include "tests/support/Subject.h"

void Fill(Z_GlasStaffelpreis& tier);
void Fill(Z_GlasTabellenRaster& step);
void Fill(Z_GlasTabellenValue& cell);
void Fill(Z_GlasPreis_EinzelPreis& price);
void Fill(Z_GlasPreis_PreisListe& price);
void Fill(Z_GlasPreis_PreisTabelle& price);
/// With a price list, which no owner starts with.
void Fill(Z_GlasZuschlag& surcharge);
void Fill(Z_GlasDichtungZuschlag& row);
void Fill(Z_GlasGroessenZuschlag& row);
void Fill(Z_GlasStufenZuschlag& row);
void Fill(Z_GlasFlaechenVerhaeltnisZuschlag& row);
void Fill(Z_GlasModellZuschlag& row);
void Fill(Z_GlasSprFlaechenZuschlag& row);
void Fill(Z_GlasPreisermittlung& band);
void Fill(Z_GlasGrundPreisErmittlung& scheme);
void Fill(Z_GlasPreisgruppe& group);
void Fill(Z_GlasRabattgruppe& group);

namespace test {

/// Keys #1 and #2, and the names "kurz", "lang" and "bez".
void FillEntry(vitrea::SupplierEntry& entry);
/// A filled surcharge of that kind, with the price record that suits it.
Z_GlasZuschlag Surcharge(AT_GlasZuschlagArtDef kind);

Subjects PriceSubjects();

}  // namespace test
