/*
 * Stores, exchanges, resets and sorts the filters that select a time table. Record writes the
 * fields by position for the archive, with later additions tied to a version, while Item gives
 * each field a name of its own. The comparison functions order filters by a single field, and the
 * list finds a filter by its key.
 */
#include "Vitrea/settings/ZGlasUserZeitFilter.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasUserZeitFilter";
constexpr ListForm<Z_GlasUserZeitFilter> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasUserZeitFilter::Record(Form& form, Self& self) {
  // The record leaves out m_Archiv, so a received blob is lost when a filter is stored and loaded
  // again.
  form.Version(StaticClassName(), kSource, 3);
  form(self.m_Zid);
  // Later additions sit in the middle of the record, not at its end. A version 1 record goes from
  // the key straight to m_ZeitFilter; a version 2 record has the names, but goes from m_ZeitFilter
  // straight to m_Materialart. Moving a line here would shift the fields that follow it in
  // existing records.
  form.Since(2, self.m_KurzBez, self.m_LangBez, self.m_BezeichnungT);
  form(self.m_ZeitFilter);
  form.Since(3, self.m_FuellungsTyp);
  form(self.m_Materialart, self.m_Fensterform, self.m_Montageart, self.m_FilterWertVon, self.m_FilterWertBis);
  form(self.m_Zeittabelle, self.m_Fib, self.m_Stufenglas, self.m_Hinweis);
}

template <class Form, class Self>
void Z_GlasUserZeitFilter::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  Names(form, self);
  form(u"zeitfilter", self.m_ZeitFilter);
  form(u"fuellungstyp", self.m_FuellungsTyp);
  form(u"materialart", self.m_Materialart);
  form(u"fensterform", self.m_Fensterform);
  form(u"montageart", self.m_Montageart);
  form(u"filterwertvon", self.m_FilterWertVon);
  form(u"filterwertbis", self.m_FilterWertBis);
  form(u"zeittabelle", self.m_Zeittabelle);
  form(u"fib", self.m_Fib);
  form(u"stufenglas", self.m_Stufenglas);
  form(u"hinweis", self.m_Hinweis);
  form(u"archiv", self.m_Archiv);
}

void Z_GlasUserZeitFilter::SetEmpty() {
  // The defaults come from the member initialisers of a new filter, such as 1 for the filling type
  // and 0.0 for both range ends. It is built with this filter's own key, so copying it back leaves
  // the key unchanged.
  Z_GlasUserZeitFilter const empty(m_Zid);
  CopyFields(&empty, this);
}

// Like the four below, it takes base class pointers so that all share one signature; the template
// argument names the class that holds the field.
AT_Ordnung Z_GlasUserZeitFilter::CompareByZeitFilter(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasUserZeitFilter>(a, b, &Z_GlasUserZeitFilter::m_ZeitFilter);
}

AT_Ordnung Z_GlasUserZeitFilter::CompareByFuellungsTyp(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasUserZeitFilter>(a, b, &Z_GlasUserZeitFilter::m_FuellungsTyp);
}

AT_Ordnung Z_GlasUserZeitFilter::CompareByMaterialArt(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasUserZeitFilter>(a, b, &Z_GlasUserZeitFilter::m_Materialart);
}

AT_Ordnung Z_GlasUserZeitFilter::CompareByFensterForm(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasUserZeitFilter>(a, b, &Z_GlasUserZeitFilter::m_Fensterform);
}

AT_Ordnung Z_GlasUserZeitFilter::CompareByMontageArt(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasUserZeitFilter>(a, b, &Z_GlasUserZeitFilter::m_Montageart);
}

int Z_GlasUserZeitFilter::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasUserZeitFilter::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasUserZeitFilter::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasUserZeitFilter::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasUserZeitFilter::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasUserZeitFilterListe

Z_GlasUserZeitFilterListe::Z_GlasUserZeitFilterListe() : ExchangedList(kList) {}

Z_GlasUserZeitFilter* Z_GlasUserZeitFilterListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasUserZeitFilter::GetZid, zid);
}
