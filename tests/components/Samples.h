#pragma once

#include "Vitrea/components/ZGlasAbstandshalter.h"
#include "Vitrea/components/ZGlasGasFuellung.h"
#include "Vitrea/components/ZGlasInSprosse.h"
#include "Vitrea/components/ZGlasKantenbearbeitungen.h"
#include "Vitrea/components/ZGlasKomponentenBasis.h"
#include "Vitrea/components/ZGlasRandeinfaerbungen.h"
#include "Vitrea/components/ZGlasSekundaerDichtung.h"
#include "tests/prices/Samples.h"

/// Any of the kinds. It has no short texts, since no reader keeps them.
void Fill(Z_GlasKomponentenBasis& kind);
void Fill(Z_GlasPSIWert& value);
void Fill(Z_GlasSZRFarbPreis& row);
void Fill(Z_GlasSZRDicke& width);
void Fill(Z_GlasSZRFarbe& colour);
void Fill(Z_GlasAbstandshalter& spacer);
void Fill(Z_GlasSekundaerDichtung& seal);
void Fill(Z_GlasGasFuellung& gas);
void Fill(Z_GlasRandeinfaerbungen& colouring);
void Fill(Z_GlasKantenbearbeitungen& processing);
void Fill(Z_GlasInSprossenFeldProfilPreis& price);
void Fill(Z_GlasInSprossenZuschlagPreis& price);
void Fill(Z_GlasInSprossenZuschlagSatz& price);
/// With a price of each kind.
void Fill(Z_GlasInSprossenDicke& thickness);
void Fill(Z_GlasInSprossenFarbe& colour);
void Fill(Z_GlasInSprosse& muntin);

namespace test {

/// The long texts that these samples have.
Z_GlasIsoCodeTextMap ComponentTexts();

Subjects ComponentSubjects();

}  // namespace test
