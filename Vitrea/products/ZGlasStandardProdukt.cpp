#include "Vitrea/products/ZGlasStandardProdukt.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasStandardProdukt";
constexpr ListForm<Z_GlasStandardProdukt> kList{
    .source = kSource,
    .make = MakeWithFreshKey,
    .badPageChild = u"GlasStandardProduktListe: GlasStandardProduktListe-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasStandardProdukt::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_KurzBez, self.m_LangBez);
  form.Since(2, self.m_BezeichnungT);
  form(self.m_Aktiv, self.m_ZidProduktGruppe, self.m_ZidProduktVorlage);
}

template <class Form, class Self>
void Z_GlasStandardProdukt::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  form(u"kurzbez", self.m_KurzBez);
  form(u"langbez", self.m_LangBez);
  form(u"bezeichnungt", self.m_BezeichnungT);
  form(u"aktiv", self.m_Aktiv);
  form(u"id_produktgruppe", self.m_ZidProduktGruppe);
  form(u"id_produktvorlage", self.m_ZidProduktVorlage);
}

void Z_GlasStandardProdukt::SetEmpty() { m_KurzBez = m_LangBez = m_BezeichnungT = Z_LStringW(); }

bool Z_GlasStandardProdukt::CopyDataTo(Z_GlasStandardProdukt* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasStandardProdukt::m_Zid);
}

AT_Ordnung Z_GlasStandardProdukt::CompareByProduktVorlage(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasStandardProdukt>(a, b, &Z_GlasStandardProdukt::GetZidProduktVorlage);
}

int Z_GlasStandardProdukt::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasStandardProdukt::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasStandardProdukt::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasStandardProdukt::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasStandardProdukt::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasStandardProduktListe

Z_GlasStandardProduktListe::Z_GlasStandardProduktListe() : PagedList(kList) {}

Z_GlasStandardProdukt* Z_GlasStandardProduktListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasStandardProdukt::GetZid, zid);
}
