#include "Vitrea/mappings/ZGlasMappingStandardglas.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasMappingStandardglas";
constexpr ListForm<Z_GlasMapping_Standardglas> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

void StandardGlassEntry::EmptyMapping() {
  m_Glaspreisliste = m_Standardglas = m_StandardglasBez = m_Bemerkung = Z_LStringW();
  m_GlasProduktChanged = false;
}

// Z_GlasMapping_Standardglas

template <class Form, class Self>
void Z_GlasMapping_Standardglas::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 5);
  form(self.m_Zid, self.m_Glaspreisliste, self.m_Standardglas);
  form.Since(4, self.m_StandardglasBez);
  form(self.m_IdGlasprodukt, self.m_ProduktReplacement);
  form.Since(2, self.m_GlasProduktChanged);
  form.Since(3, self.m_Bemerkung);
  form.Since(5, self.m_HexCode);
}

template <class Self>
auto Z_GlasMapping_Standardglas::Blob(Self& self) {
  return BlobOf(1, self.m_ProduktReplacement);
}

template <class Form, class Self>
void Z_GlasMapping_Standardglas::Item(Form& form, Self& self) {
  form.Version(4);
  ItemHead(form, self);
  form(u"id_glasprodukt", self.m_IdGlasprodukt);
  form(u"glasprodukt_changed", self.m_GlasProduktChanged);
  form(u"bemerkung", self.m_Bemerkung);
  form(u"hexcode", self.m_HexCode);
  form.Blob(u"archiv", Blob(self));
}

void Z_GlasMapping_Standardglas::SetEmpty() {
  EmptyMapping();
  m_ProduktReplacement.SetEmpty();
  m_HexCode.Empty();
}

bool Z_GlasMapping_Standardglas::CopyDataTo(Z_GlasMapping_Standardglas* target) const {
  if (!CopyFieldsExcept(this, target, &Z_GlasMapping_Standardglas::m_Zid)) return false;
  target->m_ProduktReplacement.CopyData(&m_ProduktReplacement);
  return true;
}

AT_Ordnung Z_GlasMapping_Standardglas::CompareByGlaspreisliste(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Standardglas>(a, b, &Z_GlasMapping_Standardglas::m_Glaspreisliste);
}

AT_Ordnung Z_GlasMapping_Standardglas::CompareByStandardglas(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasMapping_Standardglas>(a, b, &Z_GlasMapping_Standardglas::m_Standardglas);
}

int Z_GlasMapping_Standardglas::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasMapping_Standardglas::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasMapping_Standardglas::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasMapping_Standardglas::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasMapping_Standardglas::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasMapping_Standardglas::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasMapping_StandardglasListe

Z_GlasMapping_StandardglasListe::Z_GlasMapping_StandardglasListe() : ExchangedList(kList) {}

Z_GlasMapping_Standardglas* Z_GlasMapping_StandardglasListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasMapping_Standardglas::GetZid, zid);
}
