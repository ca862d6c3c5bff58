#include "Vitrea/mappings/ZGlasMappingStandardglasUebersicht.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasMappingStandardglasUebersicht";
constexpr Z_FixedText kNoItem = u"GlasBasis-ExchangeClass invalid!";
constexpr ListForm<Z_GlasMappingStandardglasUebersicht> kList{
    .source = kSource,
    .make = Z_GlasMappingStandardglasUebersichtListe::CreateItem,
    .noItem = u"GlasMappingStandardglasListe-ExchangeClass invalid!",
    .badChild = u"GlasMappingStandardglasListe: Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasMappingStandardglasUebersicht::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 3);
  form(self.m_Zid, self.m_Glaspreisliste, self.m_Standardglas);
  form.Since(3, self.m_StandardglasBez);
  form(self.m_LieferantKurzBez, self.m_ProduktKurzBez, self.m_ProduktLangBez, self.m_IdGlasprodukt);
  form.Since(2, self.m_GlasProduktChanged, self.m_Bemerkung);
}

template <class Form, class Self>
void Z_GlasMappingStandardglasUebersicht::Item(Form& form, Self& self) {
  form.Version(2);
  ItemHead(form, self);
  form(u"lieferant_kurzbez", self.m_LieferantKurzBez);
  form(u"standardprodukt_kurzbez", self.m_ProduktKurzBez);
  form(u"standardprodukt_langbez", self.m_ProduktLangBez);
  form(u"id_glasprodukt", self.m_IdGlasprodukt);
  form(u"glasprodukt_changed", self.m_GlasProduktChanged);
  form(u"bemerkung", self.m_Bemerkung);
}

void Z_GlasMappingStandardglasUebersicht::SetEmpty() {
  EmptyMapping();
  m_LieferantKurzBez = m_ProduktKurzBez = m_ProduktLangBez = Z_LStringW();
}

bool Z_GlasMappingStandardglasUebersicht::CopyDataTo(Z_GlasMappingStandardglasUebersicht* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasMappingStandardglasUebersicht::m_Zid);
}

Z_GlasMappingStandardglasUebersicht* Z_GlasMappingStandardglasUebersicht::CreateCopy() const {
  return CopyDataToNew(*this);
}

int Z_GlasMappingStandardglasUebersicht::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasMappingStandardglasUebersicht::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasMappingStandardglasUebersicht::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasMappingStandardglasUebersicht::ToExchangeItem(Z_ExchangeItemClass* item,
                                                         Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasMappingStandardglasUebersicht::FromExchangeItem(Z_ExchangeItemClass const* item,
                                                           Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasMappingStandardglasUebersichtListe

Z_GlasMappingStandardglasUebersichtListe::Z_GlasMappingStandardglasUebersichtListe() : PagedList(kList) {}

Z_GlasMappingStandardglasUebersicht* Z_GlasMappingStandardglasUebersichtListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasMappingStandardglasUebersicht::GetZid, zid);
}
