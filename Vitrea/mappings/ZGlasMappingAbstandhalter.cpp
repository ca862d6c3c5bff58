#include "Vitrea/mappings/ZGlasMappingAbstandhalter.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasMappingAbstandhalter";
constexpr ListForm<Z_GlasMapping_Abstandhalter> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasMapping_Abstandhalter::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 3);
  form(self.m_Zid, self.m_Randverbundprofil);
  form.Since(2, self.m_RandverbundprofilBez);
  if (version == 2) form.Skip(Z_ID());
  form(self.m_IdAbstandhalter);
  form.Since(2, self.m_Bemerkung);
}

template <class Form, class Self>
void Z_GlasMapping_Abstandhalter::Item(Form& form, Self& self) {
  form.Version(2);
  form(u"zid", self.m_Zid);
  form(u"randverbundprofil", self.m_Randverbundprofil);
  form(u"randprofilbez", self.m_RandverbundprofilBez);
  form(u"id_abstandhalter", self.m_IdAbstandhalter);
  form(u"bemerkung", self.m_Bemerkung);
  BareBlob(form);
}

void Z_GlasMapping_Abstandhalter::SetEmpty() {
  m_Randverbundprofil = 0;
  m_RandverbundprofilBez = m_Bemerkung = Z_LStringW();
}

bool Z_GlasMapping_Abstandhalter::CopyDataTo(Z_GlasMapping_Abstandhalter* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasMapping_Abstandhalter::m_Zid);
}

AT_Ordnung Z_GlasMapping_Abstandhalter::CompareByRandverbundprofil(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Abstandhalter>(a, b, &Z_GlasMapping_Abstandhalter::m_Randverbundprofil);
}

AT_Ordnung Z_GlasMapping_Abstandhalter::CompareByRandprofilBez(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Abstandhalter>(a, b, &Z_GlasMapping_Abstandhalter::m_RandverbundprofilBez);
}

AT_Ordnung Z_GlasMapping_Abstandhalter::CompareByBemerkung(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Abstandhalter>(a, b, &Z_GlasMapping_Abstandhalter::m_Bemerkung);
}

AT_Ordnung Z_GlasMapping_Abstandhalter::CompareByAbstandshalterKey(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Abstandhalter>(a, b, &Z_GlasMapping_Abstandhalter::m_AbstandhalterKey);
}

AT_Ordnung Z_GlasMapping_Abstandhalter::CompareByAbstandshalterBez(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Abstandhalter>(a, b, &Z_GlasMapping_Abstandhalter::m_AbstandhalterBez);
}

int Z_GlasMapping_Abstandhalter::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasMapping_Abstandhalter::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasMapping_Abstandhalter::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasMapping_Abstandhalter::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasMapping_Abstandhalter::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasMapping_AbstandhalterListe

Z_GlasMapping_AbstandhalterListe::Z_GlasMapping_AbstandhalterListe() : ExchangedList(kList) {}

Z_GlasMapping_Abstandhalter* Z_GlasMapping_AbstandhalterListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasMapping_Abstandhalter::GetZid, zid);
}
