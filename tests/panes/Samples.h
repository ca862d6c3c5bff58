#pragma once

#include "Vitrea/panes/ZGlasBasisGlasArt.h"
#include "Vitrea/panes/ZGlasFarbBasis.h"
#include "Vitrea/panes/ZGlasGlas.h"
#include "Vitrea/panes/ZGlasGlasStufenVerbund.h"
#include "Vitrea/panes/ZGlasVerbundstoff.h"
#include "tests/products/Samples.h"

void Fill(Z_GlasVerbundElement& ply);
void Fill(Z_GlasSandwichArtikel& article);
/// With a price list, which no option starts with; the laminate option has a price table.
void Fill(Z_GlasDicke& option);
void Fill(Z_GlasDicke_Verbund& option);
void Fill(Z_GlasDicke_Sandwich& option);
/// Any kind of pane, with one option of its class.
void Fill(Z_GlasGlas& pane);
void Fill(Z_GlasOrnamentGlas& pane);
void Fill(Z_GlasBasisGlasArt& row);
void Fill(Z_GlasBeschichtung& coating);
void Fill(Z_GlasVerbundstoff& interlayer);
void Fill(Z_GlasGlasStufenVerbund& laminate);
/// Without short texts, which no reader keeps.
void Fill(Z_GlasFarbBasis& colour);

namespace test {

Subjects PaneSubjects();

}  // namespace test
