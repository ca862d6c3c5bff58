#include "Vitrea/mappings/ZGlasMappingSonderglas.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasMappingSonderglas";
constexpr ListForm<Z_GlasMapping_Sonderglas> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

void SpecialGlassEntry::EmptyMapping() {
  m_Glaspreisliste = m_Sonderglas = m_SonderglasBez = m_Bemerkung = Z_LStringW();
  m_GlasDicke = 0.0;
  m_StdVerwendung = 0;
}

// Z_GlasMapping_Sonderglas

template <class Form, class Self>
void Z_GlasMapping_Sonderglas::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 3);
  RecordHead(form, self);
  form.Since(2, self.m_Bemerkung);
  form.SinceOr(3, self.m_StdVerwendung, 0);
}

template <class Form, class Self>
void Z_GlasMapping_Sonderglas::Item(Form& form, Self& self) {
  form.Version(2);
  ItemHead(form, self);
  form(u"bemerkung", self.m_Bemerkung);
  form(u"stdverwendung", self.m_StdVerwendung);
  BareBlob(form);
}

bool Z_GlasMapping_Sonderglas::CopyDataTo(Z_GlasMapping_Sonderglas* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasMapping_Sonderglas::m_Zid);
}

AT_Ordnung Z_GlasMapping_Sonderglas::CompareByGlaspreisliste(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Sonderglas>(a, b, &Z_GlasMapping_Sonderglas::m_Glaspreisliste);
}

AT_Ordnung Z_GlasMapping_Sonderglas::CompareBySonderglas(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Sonderglas>(a, b, &Z_GlasMapping_Sonderglas::m_Sonderglas);
}

int Z_GlasMapping_Sonderglas::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasMapping_Sonderglas::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasMapping_Sonderglas::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasMapping_Sonderglas::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasMapping_Sonderglas::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasMapping_SonderglasListe

Z_GlasMapping_SonderglasListe::Z_GlasMapping_SonderglasListe() : ExchangedList(kList) {}

Z_GlasMapping_Sonderglas* Z_GlasMapping_SonderglasListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasMapping_Sonderglas::GetZid, zid);
}
