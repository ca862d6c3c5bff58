#include "Vitrea/products/ZGlasProduktUebersicht.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasProduktUebersicht";
constexpr Z_FixedText kNoItem = u"GlasBasis-ExchangeClass invalid!";
constexpr ListForm<Z_GlasProduktUebersicht> kList{
    .source = kSource,
    .make = Z_GlasProduktUebersichtListe::CreateItem,
    .noItem = u"GlasListe-ExchangeClass invalid!",
    .noPage = u"GlasProduktListe-ExchangeClass invalid!",
    .badChild = u"GlasListe: Glas-Class invalid!",
    .badPageChild = u"GlasStandardProduktListe: GlasStandardProduktListe-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasProduktUebersicht::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 4);
  form(self.m_Zid, self.m_IDLieferant);
  form.Since(3, self.m_LieferantKey);
  form(self.m_KurzBez, self.m_LangBez);
  form.Since(2, self.m_BezeichnungT);
  form(self.m_StandardKurzBez, self.m_StandardLangBez, self.m_ZidProduktgruppe, self.m_ProduktAufbauArt);
  form(self.m_LieferZeit, self.m_GesamtDicke, self.m_Aktiv, self.m_ZidAbstandshalter);
  form(self.m_ZIdScheibe1, self.m_ZIdScheibe2, self.m_ZIdScheibe3, self.m_ZIdScheibe4, self.m_ZidSZR1);
  form(self.m_Eigenschaften, self.m_TechnischeWerte);
  form.SinceOr(4, self.m_ProduktAufbau, {});
}

template <class Form, class Self>
void Z_GlasProduktUebersicht::Item(Form& form, Self& self) {
  form.Version(2);
  form(u"zid", self.m_Zid);
  form(u"id_lieferant", self.m_IDLieferant);
  form(u"lieferant_kurzbez", self.m_LieferantKey);
  form(u"kurzbez", self.m_KurzBez);
  form(u"langbez", self.m_LangBez);
  form(u"bezeichnungt", self.m_BezeichnungT);
  form(u"standardprodukt_kurzbez", self.m_StandardKurzBez);
  form(u"standardprodukt_langbez", self.m_StandardLangBez);
  form(u"id_produktgruppe", self.m_ZidProduktgruppe);
  form(u"produktaufbauart", self.m_ProduktAufbauArt);
  form(u"lieferzeit", self.m_LieferZeit);
  form(u"gesamtdicke", self.m_GesamtDicke);
  form(u"produktaufbau", self.m_ProduktAufbau);
  form(u"aktiv", self.m_Aktiv);
  form(u"id_abstandshalter", self.m_ZidAbstandshalter);
  form(u"id_scheibe1", self.m_ZIdScheibe1);
  form(u"id_scheibe2", self.m_ZIdScheibe2);
  form(u"id_scheibe3", self.m_ZIdScheibe3);
  form(u"id_scheibe4", self.m_ZIdScheibe4);
  form(u"id_gasfuellung", self.m_ZidSZR1);
  form.Part(u"eigenschaften", self.m_Eigenschaften);
  form.Part(u"techwerte", self.m_TechnischeWerte);
}

Z_GlasProduktUebersicht::Z_GlasProduktUebersicht(bool init) {
  if (init) Init();
}

Z_GlasProduktUebersicht::Z_GlasProduktUebersicht(Z_ID zid, Z_ID supplier, Z_ID group)
    : m_Zid(zid), m_IDLieferant(supplier), m_ZidProduktgruppe(group) {
  Init();
}

void Z_GlasProduktUebersicht::Init() {
  m_ProduktAufbauArt = PAA_Einfach;
  SetEmpty();
}

void Z_GlasProduktUebersicht::SetEmpty() {
  m_LieferantKey = m_KurzBez = m_LangBez = m_BezeichnungT = Z_LStringW();
  m_StandardKurzBez = m_StandardLangBez = m_ProduktAufbau = Z_LStringW();
  m_LieferZeit = 0;
  m_GesamtDicke = 0.0;
  m_Aktiv = true;
  m_Eigenschaften.SetEmpty();
  m_TechnischeWerte.SetEmpty();
}

bool Z_GlasProduktUebersicht::CopyDataTo(Z_GlasProduktUebersicht* target) const {
  if (!CopyFieldsExcept(this, target, &Z_GlasProduktUebersicht::m_Zid)) return false;
  target->m_Eigenschaften.CopyData(&m_Eigenschaften);
  target->m_TechnischeWerte.CopyData(&m_TechnischeWerte);
  return true;
}

Z_GlasProduktUebersicht* Z_GlasProduktUebersicht::CreateCopy() const { return CopyDataToNew(*this); }

AT_Ordnung Z_GlasProduktUebersicht::CompareByStandardKurzBez(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasProduktUebersicht>(a, b, &Z_GlasProduktUebersicht::GetStandardKurzBez);
}

AT_Ordnung Z_GlasProduktUebersicht::CompareByStandardLangBez(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasProduktUebersicht>(a, b, &Z_GlasProduktUebersicht::GetStandardLangBez);
}

AT_Ordnung Z_GlasProduktUebersicht::CompareByProduktAufbau(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasProduktUebersicht>(a, b, &Z_GlasProduktUebersicht::GetProduktAufbau);
}

AT_Ordnung Z_GlasProduktUebersicht::CompareByProduktAufbauArt(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasProduktUebersicht>(a, b, &Z_GlasProduktUebersicht::GetProduktAufbauArt);
}

AT_Ordnung Z_GlasProduktUebersicht::CompareByGesamtDicke(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasProduktUebersicht>(a, b, &Z_GlasProduktUebersicht::GetGesamtDicke);
}

int Z_GlasProduktUebersicht::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktUebersicht::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktUebersicht::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktUebersicht::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasProduktUebersicht::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasProduktUebersichtListe

Z_GlasProduktUebersichtListe::Z_GlasProduktUebersichtListe() : PagedList(kList) {}

Z_GlasProduktUebersicht* Z_GlasProduktUebersichtListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasProduktUebersicht::GetZid, zid);
}

Z_GlasProduktUebersicht* Z_GlasProduktUebersichtListe::CreateItem() {
  return zrl::UnlessOutOfMemory(MakeWithFreshKey<Z_GlasProduktUebersicht>);
}
