#include "Vitrea/mappings/ZGlasMappingSonderglasUebersicht.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasMappingSonderglasUebersicht";
constexpr Z_FixedText kNoItem = u"GlasMapping_Sonderglas-ExchangeClass invalid!";
constexpr ListForm<Z_GlasMappingSonderglasUebersicht> kList{
    .source = kSource,
    .make = Z_GlasMappingSonderglasUebersichtListe::CreateItem,
    .noItem = u"GlasMappingSonderglasListe-ExchangeClass invalid!",
    .badChild = u"GlasMappingSonderglasListe: Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasMappingSonderglasUebersicht::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 3);
  RecordHead(form, self);
  form(self.m_LieferantKurzBez, self.m_GlasKurzBez, self.m_GlasLangBez);
  form.Since(2, self.m_Bemerkung);
  form.SinceOr(3, self.m_StdVerwendung, 0);
}

template <class Form, class Self>
void Z_GlasMappingSonderglasUebersicht::Item(Form& form, Self& self) {
  form.Version(2);
  ItemHead(form, self);
  form(u"lieferant_kurzbez", self.m_LieferantKurzBez);
  form(u"standardprodukt_kurzbez", self.m_GlasKurzBez);
  form(u"standardprodukt_langbez", self.m_GlasLangBez);
  form(u"bemerkung", self.m_Bemerkung);
  form(u"stdverwendung", self.m_StdVerwendung);
}

void Z_GlasMappingSonderglasUebersicht::SetEmpty() {
  EmptyMapping();
  m_LieferantKurzBez = m_GlasKurzBez = m_GlasLangBez = Z_LStringW();
}

bool Z_GlasMappingSonderglasUebersicht::CopyDataTo(Z_GlasMappingSonderglasUebersicht* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasMappingSonderglasUebersicht::m_Zid);
}

Z_GlasMappingSonderglasUebersicht* Z_GlasMappingSonderglasUebersicht::CreateCopy() const {
  return CopyDataToNew(*this);
}

int Z_GlasMappingSonderglasUebersicht::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasMappingSonderglasUebersicht::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasMappingSonderglasUebersicht::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasMappingSonderglasUebersicht::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasMappingSonderglasUebersicht::FromExchangeItem(Z_ExchangeItemClass const* item,
                                                         Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasMappingSonderglasUebersichtListe

Z_GlasMappingSonderglasUebersichtListe::Z_GlasMappingSonderglasUebersichtListe() : PagedList(kList) {}

Z_GlasMappingSonderglasUebersicht* Z_GlasMappingSonderglasUebersichtListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasMappingSonderglasUebersicht::GetZid, zid);
}
