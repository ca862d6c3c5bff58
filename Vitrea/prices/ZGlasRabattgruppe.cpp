#include "Vitrea/prices/ZGlasRabattgruppe.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasRabattgruppe";
constexpr ListForm<Z_GlasRabattgruppe> kList{.source = kSource, .make = MakeWithFreshKey};
}  // namespace

template <class Form, class Self>
void Z_GlasRabattgruppe::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez, self.m_LangBez);
  form.Since(2, self.m_BezeichnungT);
  form(self.m_Rabattsatz);
}

template <class Form, class Self>
void Z_GlasRabattgruppe::Item(Form& form, Self& self) {
  form.Version(1);
  KeysAndNames(form, self);
  form(u"rabattsatz", self.m_Rabattsatz);
  form(u"archiv", self.m_Archiv);
}

bool Z_GlasRabattgruppe::CopyDataTo(Z_GlasRabattgruppe* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasRabattgruppe::m_Zid);
}

AT_Ordnung Z_GlasRabattgruppe::CompareByRabattSatz(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasRabattgruppe>(a, b, &Z_GlasRabattgruppe::GetRabattsatz);
}

int Z_GlasRabattgruppe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasRabattgruppe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasRabattgruppe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasRabattgruppe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasRabattgruppe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasRabattgruppenListe

Z_GlasRabattgruppenListe::Z_GlasRabattgruppenListe() : ExchangedList(kList) {}

Z_GlasRabattgruppe* Z_GlasRabattgruppenListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&SupplierEntry::GetZid, zid);
}

Z_GlasRabattgruppe* Z_GlasRabattgruppenListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                                Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}

Z_GlasRabattgruppe* Z_GlasRabattgruppenListe::GetElementByBez(Z_LStringW const& name) const {
  return FindIgnoringCase(&SupplierEntry::GetKurzBez, name);
}
