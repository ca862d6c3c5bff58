#include "Vitrea/mappings/ZGlasMappingProfilFarbe.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasMappingProfilFarbe";
constexpr ListForm<Z_GlasMapping_ProfilFarbe> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasMapping_ProfilFarbe::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_RandProfilfarbe, self.m_RandProfilfarbeBez, self.m_IdProfilFarbe, self.m_Bemerkung);
  form.SinceOr(2, self.m_IdProfilFarbeInnen, Z_ID(0));
  form.SinceOr(2, self.m_IdProfilFarbeAussen, Z_ID(0));
}

template <class Form, class Self>
void Z_GlasMapping_ProfilFarbe::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  form(u"randprofilfarbe", self.m_RandProfilfarbe);
  form(u"randprofilfarbebez", self.m_RandProfilfarbeBez);
  form(u"id_profilfarbe", self.m_IdProfilFarbe);
  form(u"id_profilfarbe_innen", self.m_IdProfilFarbeInnen);
  form(u"id_profilfarbe_aussen", self.m_IdProfilFarbeAussen);
  form(u"bemerkung", self.m_Bemerkung);
  BareBlob(form);
}

void Z_GlasMapping_ProfilFarbe::SetEmpty() {
  m_RandProfilfarbe = 0;
  m_RandProfilfarbeBez = m_Bemerkung = Z_LStringW();
  m_IdProfilFarbeInnen = m_IdProfilFarbeAussen = Z_ID(0);
}

bool Z_GlasMapping_ProfilFarbe::CopyDataTo(Z_GlasMapping_ProfilFarbe* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasMapping_ProfilFarbe::m_Zid);
}

AT_Ordnung Z_GlasMapping_ProfilFarbe::CompareByRandProfilfarbe(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_ProfilFarbe>(a, b, &Z_GlasMapping_ProfilFarbe::m_RandProfilfarbe);
}

AT_Ordnung Z_GlasMapping_ProfilFarbe::CompareByRandprofilBez(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_ProfilFarbe>(a, b, &Z_GlasMapping_ProfilFarbe::m_RandProfilfarbeBez);
}

AT_Ordnung Z_GlasMapping_ProfilFarbe::CompareByBemerkung(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_ProfilFarbe>(a, b, &Z_GlasMapping_ProfilFarbe::m_Bemerkung);
}

AT_Ordnung Z_GlasMapping_ProfilFarbe::CompareByProfilFarbeKey(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_ProfilFarbe>(a, b, &Z_GlasMapping_ProfilFarbe::m_ProfilFarbeKey);
}

AT_Ordnung Z_GlasMapping_ProfilFarbe::CompareByProfilFarbeBez(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_ProfilFarbe>(a, b, &Z_GlasMapping_ProfilFarbe::m_ProfilFarbeBez);
}

int Z_GlasMapping_ProfilFarbe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasMapping_ProfilFarbe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasMapping_ProfilFarbe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasMapping_ProfilFarbe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasMapping_ProfilFarbe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasMapping_ProfilFarbeListe

Z_GlasMapping_ProfilFarbeListe::Z_GlasMapping_ProfilFarbeListe() : ExchangedList(kList) {}

Z_GlasMapping_ProfilFarbe* Z_GlasMapping_ProfilFarbeListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasMapping_ProfilFarbe::GetZid, zid);
}
