#include "Vitrea/prices/ZGlasGroessenZuschlag.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasGroessenZuschlagListe";
constexpr ListForm<Z_GlasGroessenZuschlag> kList{.source = kSource, .make = MakeEmpty, .keptSorted = true};
}  // namespace

template <class Form, class Self>
void Z_GlasGroessenZuschlag::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, {.written = 1, .newest = 2});
  form(self.m_BreiteBis, self.m_HoeheBis, self.m_Zuschlag);
}

Z_GlasGroessenZuschlag::Z_GlasGroessenZuschlag() { Init(); }

void Z_GlasGroessenZuschlag::Init() {
  MakeSurcharge(kNewPreisBezug, GZA_EinzelPreis);
  SetEmpty();
}

void Z_GlasGroessenZuschlag::SetEmpty() {
  m_BreiteBis = m_HoeheBis = 0.0;
  EmptySurcharge();
}

Z_GlasGroessenZuschlag* Z_GlasGroessenZuschlag::CreateCopy() const { return CopyOf(*this); }

void Z_GlasGroessenZuschlag::SetGlasZuschlag(Z_GlasZuschlag* surcharge) {
  if (surcharge != nullptr) m_Zuschlag.Reset(surcharge);
}

int Z_GlasGroessenZuschlag::ArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasGroessenZuschlag::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasGroessenZuschlag::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

// Z_GlasGroessenZuschlagListe

Z_GlasGroessenZuschlagListe::Z_GlasGroessenZuschlagListe() : ArchivedList(kList) {}

Z_GlasGroessenZuschlag* Z_GlasGroessenZuschlagListe::GetElementByBreiteAndHoehe(double const& breite,
                                                                                double const& hoehe) const {
  return FindFirst([&](auto const& row) {
    return NearlyEqual(row.GetBreiteBis(), breite) && NearlyEqual(row.GetHoeheBis(), hoehe);
  });
}

bool Z_GlasGroessenZuschlagListe::CopyDataTo(Z_GlasGroessenZuschlagListe* target) const { return CopyEachTo(target); }

Z_GlasGroessenZuschlagListe* Z_GlasGroessenZuschlagListe::CreateCopy() const { return CopyEachToNew(*this); }

AT_Ordnung Z_GlasGroessenZuschlagListe::CompareElements(void const* first, void const* second) const {
  AT_Ordnung const byWidth = CompareRowsBy(first, second, &Z_GlasGroessenZuschlag::GetBreiteBis);
  return byWidth != ORD_Equal ? byWidth : CompareRowsBy(first, second, &Z_GlasGroessenZuschlag::GetHoeheBis);
}
