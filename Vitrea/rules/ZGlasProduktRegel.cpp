#include "Vitrea/rules/ZGlasProduktRegel.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasProduktRegel";
constexpr ListForm<Z_GlasProduktRegel> kList{.source = kSource, .make = MakeEmpty};

}  // namespace

template <class Form, class Self>
void Z_GlasProduktRegel::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_IDLieferant, self.m_Aufbauart, self.m_KurzBez, self.m_LangBez);
  if (version != 1) form(self.m_BezeichnungT);  // a foreign version reads on as the newest
  form(self.m_Aktiv, self.m_LimitationListe, self.m_AufbauValidatorListe, self.m_AuswertungsValidatorListe);
}

template <class Form, class Self>
void Z_GlasProduktRegel::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  // Not a type tag here, but the number of panes as text. "produktaufbauart" overrules it.
  if constexpr (Form::kReads) {
    if (Z_LStringW panes; form(u"classname", panes)) self.m_Aufbauart = ToProduktAufbauArt(panes.GetInt());
  } else {
    form(u"classname", MakeString(self.m_Aufbauart));
  }
  form(u"id_lieferant", self.m_IDLieferant);
  form(u"produktaufbauart", self.m_Aufbauart);
  form(u"kurzbez", self.m_KurzBez);
  form(u"langbez", self.m_LangBez);
  form(u"bezeichnungt", self.m_BezeichnungT);
  form(u"aktiv", self.m_Aktiv);
  form.Blob(u"archiv", Blob(self));
}

void Z_GlasProduktRegel::SetEmpty() {
  EmptyNames();
  m_Aktiv = false;
  m_Aufbauart = PAA_Zweifach;
  m_LimitationListe.RemoveAll();
  m_AufbauValidatorListe.RemoveAll();
  m_AuswertungsValidatorListe.RemoveAll();
}

bool Z_GlasProduktRegel::CopyDataTo(Z_GlasProduktRegel* target) const {
  if (target == nullptr) return false;
  target->m_IDLieferant = m_IDLieferant;
  target->m_KurzBez = m_KurzBez;
  target->m_LangBez = m_LangBez;
  target->m_BezeichnungT = m_BezeichnungT;
  target->m_Aktiv = m_Aktiv;
  target->m_Aufbauart = m_Aufbauart;
  target->m_LimitationListe.CopyData(m_LimitationListe);
  target->m_AufbauValidatorListe.CopyData(m_AufbauValidatorListe);
  target->m_AuswertungsValidatorListe.CopyData(m_AuswertungsValidatorListe);
  return true;
}

AT_Ordnung Z_GlasProduktRegel::CompareByAufbauart(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasProduktRegel>(a, b, &Z_GlasProduktRegel::GetAufbauart);
}

int Z_GlasProduktRegel::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktRegel::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktRegel::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasProduktRegel::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasProduktRegel::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasProduktRegel::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasProduktRegelListe

Z_GlasProduktRegelListe::Z_GlasProduktRegelListe() : ExchangedList(kList) {}

Z_GlasProduktRegel* Z_GlasProduktRegelListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&SupplierEntry::GetZid, zid);
}

Z_GlasProduktRegel* Z_GlasProduktRegelListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                               Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}

Z_GlasProduktRegel* Z_GlasProduktRegelListe::MakeForItem(Z_LStringW const&) const {
  return MakeWithFreshKey<Z_GlasProduktRegel>();
}
