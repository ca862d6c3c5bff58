/*
 * Stores and exchanges a supplier, and finds suppliers by key or by short name. Record and Item do
 * not carry the same fields: the blob in m_Archiv travels only with the exchange item.
 */
#include "Vitrea/suppliers/ZGlasLieferant.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasLieferant";
constexpr ListForm<Z_GlasLieferant> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasLieferant::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_Datengeber, self.m_KurzBez, self.m_LangBez);
  form.Since(2, self.m_BezeichnungT);
}

template <class Form, class Self>
void Z_GlasLieferant::Item(Form& form, Self& self) {
  // The version check comes before the emptying, so a refused item leaves the supplier as it was.
  if (!form.Version(1)) return;
  // Done only when reading. When writing, the supplier is const, and the call would not compile.
  if constexpr (Form::kReads) self.SetEmpty();
  form(u"zid", self.m_Zid);
  form(u"datengeber", self.m_Datengeber);
  Names(form, self);
  form(u"archiv", self.m_Archiv);
}

void Z_GlasLieferant::SetEmpty() {
  EmptyNames();
  m_Datengeber.Empty();
  // Lets go of the handle only; the contents of the blob are not touched.
  m_Archiv = {};
}

int Z_GlasLieferant::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasLieferant::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasLieferant::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasLieferant::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasLieferant::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasLieferantListe

Z_GlasLieferantListe::Z_GlasLieferantListe() : ExchangedList(kList) {}

Z_GlasLieferant* Z_GlasLieferantListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasLieferant::GetZid, zid);
}

// Unlike the search by name in the time table list, this one compares the text exactly.
Z_GlasLieferant* Z_GlasLieferantListe::GetElementByKey(Z_LStringW const& name) const {
  return FindBy(&Z_GlasLieferant::GetKurzBez, name);
}
