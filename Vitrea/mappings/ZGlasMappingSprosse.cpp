#include "Vitrea/mappings/ZGlasMappingSprosse.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasMappingSprosse";
constexpr ListForm<Z_GlasMapping_Sprosse> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasMapping_Sprosse::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 4);
  form(self.m_Zid, self.m_Sprossennummer, self.m_SprossennummerBez);
  if (version == 2) form.Skip(Z_ID());
  form(self.m_IdSprosse, self.m_IdSprossenFarbe);
  form.Since(2, self.m_Bemerkung);
  form.SinceOr(4, self.m_IdSprossenFarbeInnen, Z_ID(0));
  form.SinceOr(4, self.m_IdSprossenFarbeAussen, Z_ID(0));
}

template <class Form, class Self>
void Z_GlasMapping_Sprosse::Item(Form& form, Self& self) {
  form.Version(2);
  form(u"zid", self.m_Zid);
  form(u"sprossennummer", self.m_Sprossennummer);
  form(u"sprossennrbez", self.m_SprossennummerBez);
  form(u"id_sprosse", self.m_IdSprosse);
  form(u"id_sprossenfarbe", self.m_IdSprossenFarbe);
  form(u"id_sprossenfarbe_innen", self.m_IdSprossenFarbeInnen);
  form(u"id_sprossenfarbe_aussen", self.m_IdSprossenFarbeAussen);
  form(u"bemerkung", self.m_Bemerkung);
  BareBlob(form);
}

void Z_GlasMapping_Sprosse::SetEmpty() {
  m_Sprossennummer = 0;
  m_SprossennummerBez = m_Bemerkung = Z_LStringW();
  m_IdSprossenFarbeInnen = m_IdSprossenFarbeAussen = Z_ID(0);
}

bool Z_GlasMapping_Sprosse::CopyDataTo(Z_GlasMapping_Sprosse* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasMapping_Sprosse::m_Zid);
}

AT_Ordnung Z_GlasMapping_Sprosse::CompareBySprossennummer(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Sprosse>(a, b, &Z_GlasMapping_Sprosse::m_Sprossennummer);
}

AT_Ordnung Z_GlasMapping_Sprosse::CompareBySprossennummerBez(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Sprosse>(a, b, &Z_GlasMapping_Sprosse::m_SprossennummerBez);
}

AT_Ordnung Z_GlasMapping_Sprosse::CompareByBemerkung(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Sprosse>(a, b, &Z_GlasMapping_Sprosse::m_Bemerkung);
}

AT_Ordnung Z_GlasMapping_Sprosse::CompareBySprosse(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Sprosse>(a, b, &Z_GlasMapping_Sprosse::m_SprosseKey);
}

AT_Ordnung Z_GlasMapping_Sprosse::CompareBySprosseBez(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Sprosse>(a, b, &Z_GlasMapping_Sprosse::m_SprosseBez);
}

AT_Ordnung Z_GlasMapping_Sprosse::CompareBySprossseFarbe(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Sprosse>(a, b, &Z_GlasMapping_Sprosse::m_SprosseFarbtext);
}

int Z_GlasMapping_Sprosse::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasMapping_Sprosse::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasMapping_Sprosse::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasMapping_Sprosse::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasMapping_Sprosse::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasMapping_SprosseListe

Z_GlasMapping_SprosseListe::Z_GlasMapping_SprosseListe() : ExchangedList(kList) {}

Z_GlasMapping_Sprosse* Z_GlasMapping_SprosseListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasMapping_Sprosse::GetZid, zid);
}
