/*
 * Gives a listing row its two outside forms, an archive record and an exchange item, plus copying
 * and the list that holds such rows. Record and Item each name the fields once as a template. The
 * archive and exchange methods are thin calls that pass the row to a helper for its direction, so
 * a new field belongs in both templates. CreateItem is also handed to the base list through kList,
 * as the way to make a row.
 */
#include "Vitrea/products/ZGlasStandardProduktUebersicht.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasStandardProduktUebersicht";
constexpr Z_FixedText kNoItem = u"GlasBasis-ExchangeClass invalid!";
constexpr ListForm<Z_GlasStandardProduktUebersicht> kList{
    .source = kSource,
    .make = Z_GlasStandardProduktUebersichtListe::CreateItem,
    .noItem = u"GlasStandardProduktListe-ExchangeClass invalid!",
    .badChild = u"GlasListe: Glas-Class invalid!",
    .badPageChild = u"GlasStandardProduktListe: GlasStandardProduktListe-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasStandardProduktUebersicht::Record(Form& form, Self& self) {
  // The record has no field names, only a version and then the values by position. Storing and
  // loading must therefore keep exactly this order.
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zid, self.m_KurzBez, self.m_LangBez);
  form(self.m_LieferantKurzBez, self.m_ProduktKurzBez, self.m_ProduktLangBez);
  form(self.m_ZidProduktgruppe, self.m_ZidProduktVorlage, self.m_Aktiv, self.m_ProduktAktiv);
}

template <class Form, class Self>
void Z_GlasStandardProduktUebersicht::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  form(u"kurzbez", self.m_KurzBez);
  form(u"langbez", self.m_LangBez);
  form(u"lieferant_kurzbez", self.m_LieferantKurzBez);
  // Entry names and member names part here: kurzbez carries m_KurzBez, while
  // standardprodukt_kurzbez carries m_ProduktKurzBez. Exchange partners see only the entry names.
  form(u"standardprodukt_kurzbez", self.m_ProduktKurzBez);
  form(u"standardprodukt_langbez", self.m_ProduktLangBez);
  form(u"id_produktgruppe", self.m_ZidProduktgruppe);
  form(u"id_produktvorlage", self.m_ZidProduktVorlage);
  form(u"aktiv", self.m_Aktiv);
  form(u"produkt_aktiv", self.m_ProduktAktiv);
}

void Z_GlasStandardProduktUebersicht::SetEmpty() {
  m_KurzBez = m_LangBez = m_LieferantKurzBez = m_ProduktKurzBez = m_ProduktLangBez = Z_LStringW();
  // Both flags become true, although a row built without arguments starts with both false.
  m_Aktiv = m_ProduktAktiv = true;
}

bool Z_GlasStandardProduktUebersicht::CopyDataTo(Z_GlasStandardProduktUebersicht* target) const {
  // The target keeps its own key, so a row in a list can still be found under it after the copy.
  return CopyFieldsExcept(this, target, &Z_GlasStandardProduktUebersicht::m_Zid);
}

Z_GlasStandardProduktUebersicht* Z_GlasStandardProduktUebersicht::CreateCopy() const { return CopyDataToNew(*this); }

int Z_GlasStandardProduktUebersicht::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasStandardProduktUebersicht::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasStandardProduktUebersicht::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasStandardProduktUebersicht::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasStandardProduktUebersicht::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasStandardProduktUebersichtListe

Z_GlasStandardProduktUebersichtListe::Z_GlasStandardProduktUebersichtListe() : PagedList(kList) {}

Z_GlasStandardProduktUebersicht* Z_GlasStandardProduktUebersichtListe::GetElementByZid(Z_ID const& zid) const {
  // GetZid is virtual, so a derived row is compared by the key that its override reports.
  return FindBy(&Z_GlasStandardProduktUebersicht::GetZid, zid);
}

Z_GlasStandardProduktUebersicht* Z_GlasStandardProduktUebersichtListe::CreateItem() {
  return zrl::UnlessOutOfMemory(MakeWithFreshKey<Z_GlasStandardProduktUebersicht>);
}
