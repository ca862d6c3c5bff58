/*
 * Resets edge work and turns its surcharge into display text.
 */
#include "Vitrea/components/EdgeWork.h"

namespace vitrea {

void EdgeWork::SetEmpty() {
  EmptyComponent();
  EmptySurcharge();
}

void EdgeWork::Init() {
  // The surcharge is made first because SetEmpty then empties it.
  MakeSurcharge();
  PrepareTexts();
  SetEmpty();
}

Z_LStringW EdgeWork::GetGlasZuschlagWert(Z_GlasZuschlag const* surcharge) {
  if (surcharge == nullptr) return {};
  if (surcharge->IsPreisgruppe()) return surcharge->GetPreisgruppe().ToString();
  if (surcharge->IsProzentsatz()) return MakeString(surcharge->GetZuschlagSatz(), 2, true);
  // A surcharge without a single-price object makes the cast null, which yields an empty text.
  auto const* price = dynamic_cast<Z_GlasPreis_EinzelPreis const*>(surcharge->GetGlasPreis());
  return surcharge->IsEinzelPreis() && price != nullptr ? price->GetPreisValue().ToString() : Z_LStringW();
}

}  // namespace vitrea
