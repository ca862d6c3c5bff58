/*
 * Stores and exchanges a named time table together with its entries. The archive record holds the
 * key, the names and the entry list in one sequence; the exchange item names the key and the
 * names, and packs the entries into a blob. Blob describes that content once, for Item and for
 * SetDataFromArchive, so both agree on its layout.
 */
#include "Vitrea/settings/ZGlasUserZeitTabelle.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasUserZeitTabelle";
constexpr ListForm<Z_GlasUserZeitTabelle> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasUserZeitTabelle::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_KurzBez, self.m_LangBez);
  // Sits before the entries, so a version 1 record goes from the long name straight to the entry
  // list.
  form.Since(2, self.m_BezeichnungT);
  form(self.m_Entries);
}

// The return type is deduced, so this definition has to stay above SetDataFromArchive, which needs
// the type.
template <class Self>
auto Z_GlasUserZeitTabelle::Blob(Self& self) {
  return BlobOf(1, self.m_Entries);
}

template <class Form, class Self>
void Z_GlasUserZeitTabelle::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  Names(form, self);
  form.Blob(u"archiv", Blob(self));
}

// Clears member by member, since a table cannot be assigned from an empty one. A new field needs
// its own line here.
void Z_GlasUserZeitTabelle::SetEmpty() {
  EmptyNames();
  m_Entries.RemoveAll();
}

int Z_GlasUserZeitTabelle::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasUserZeitTabelle::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasUserZeitTabelle::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasUserZeitTabelle::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasUserZeitTabelle::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasUserZeitTabelle::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasUserZeitTabelleListe

Z_GlasUserZeitTabelleListe::Z_GlasUserZeitTabelleListe() : ExchangedList(kList) {}

Z_GlasUserZeitTabelle* Z_GlasUserZeitTabelleListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasUserZeitTabelle::GetZid, zid);
}

Z_GlasUserZeitTabelle* Z_GlasUserZeitTabelleListe::GetElementByKey(Z_LStringW const& name) const {
  return FindIgnoringCase(&Z_GlasUserZeitTabelle::GetKurzBez, name);
}
