#include "Vitrea/prices/ZGlasPreisgruppe.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasPreisgruppe";
constexpr ListForm<Z_GlasPreisgruppe> kList{.source = kSource, .make = MakeWithFreshKey};
}  // namespace

template <class Form, class Self>
void Z_GlasPreisgruppe::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez, self.m_LangBez);
  form.Since(2, self.m_BezeichnungT);
  form(self.m_Preis);
}

template <class Form, class Self>
void Z_GlasPreisgruppe::Item(Form& form, Self& self) {
  form.Version(1);
  KeysAndNames(form, self);
  form(u"preis", self.m_Preis);
  form(u"archiv", self.m_Archiv);
}

bool Z_GlasPreisgruppe::CopyDataTo(Z_GlasPreisgruppe* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasPreisgruppe::m_Zid);
}

AT_Ordnung Z_GlasPreisgruppe::CompareByPreis(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasPreisgruppe>(a, b, &Z_GlasPreisgruppe::GetPreis);
}

int Z_GlasPreisgruppe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasPreisgruppe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasPreisgruppe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasPreisgruppe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasPreisgruppe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasPreisgruppenListe

Z_GlasPreisgruppenListe::Z_GlasPreisgruppenListe() : ExchangedList(kList) {}

Z_GlasPreisgruppe* Z_GlasPreisgruppenListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&SupplierEntry::GetZid, zid);
}

Z_GlasPreisgruppe* Z_GlasPreisgruppenListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                              Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}
