/*
 * Builds and searches a list that leads from a referring entry to its basis entry. AddSystemRef
 * fills it, and GetElementByZid looks a link up by its referring key.
 */
#include "Vitrea/settings/ZGlasSystemRefHelper.h"

using namespace vitrea;

namespace {
constexpr ListForm<Z_GlasSystemRefHelper> kList{};
}  // namespace

Z_GlasSystemRefHelperListe::Z_GlasSystemRefHelperListe() : TypedList(kList) {}

Z_GlasSystemRefHelperListe& Z_GlasSystemRefHelperListe::operator=(Z_GlasSystemRefHelperListe const& source) {
  IGlasDataObjectListe::operator=(source);
  return *this;
}

bool Z_GlasSystemRefHelperListe::AddSystemRef(Z_ID const& refId, Z_ID const& basisId, Z_LStringW const& basisKey) {
  auto link = std::make_unique<Z_GlasSystemRefHelper>();
  link->SetRefID(refId);
  link->SetBasisID(basisId);
  link->SetBasisKey(basisKey);
  // The unique_ptr frees the link if a setter throws; release then hands it over to the list.
  AddTail(link.release());
  return true;
}

Z_GlasSystemRefHelper* Z_GlasSystemRefHelperListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasSystemRefHelper::GetRefID, zid);
}
