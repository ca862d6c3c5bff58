#include "Vitrea/components/ZGlasKantenbearbeitungen.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasKantenbearbeitungen";
constexpr ListForm<Z_GlasKantenbearbeitungen> kList{.source = kSource, .make = MakeWithFreshKey};
}  // namespace

template <class Form, class Self>
void Z_GlasKantenbearbeitungen::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 4);
  RecordHead(form, self, version);
  form(self.m_Bestellcode, self.m_LangTexte, self.m_Zuschlag);
  form.SinceOr(2, self.m_Lieferzeit, 0);
}

template <class Self>
auto Z_GlasKantenbearbeitungen::Blob(Self& self) {
  return BlobOf(1, self.m_Zuschlag, self.m_LangTexte);
}

template <class Form, class Self>
void Z_GlasKantenbearbeitungen::Item(Form& form, Self& self) {
  form.Version(2);
  KeysAndNames(form, self);
  form(u"aktiv", self.m_Aktiv);
  form(u"bestellcode", self.m_Bestellcode);
  form(u"lieferzeit", self.m_Lieferzeit);
  form.Blob(u"archiv", Blob(self));
}

Z_GlasKantenbearbeitungen::Z_GlasKantenbearbeitungen(bool init) {
  if (init) Init();
}

Z_GlasKantenbearbeitungen::Z_GlasKantenbearbeitungen(Z_ID zid, Z_ID supplier) : EdgeWork(zid, supplier) { Init(); }

bool Z_GlasKantenbearbeitungen::CopyDataTo(Z_GlasKantenbearbeitungen* target) const { return CopyEntry(this, target); }

int Z_GlasKantenbearbeitungen::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasKantenbearbeitungen::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasKantenbearbeitungen::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasKantenbearbeitungen::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasKantenbearbeitungen::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasKantenbearbeitungen::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasKantenbearbeitungenListe

Z_GlasKantenbearbeitungenListe::Z_GlasKantenbearbeitungenListe() : ExchangedList(kList) {}

Z_GlasKantenbearbeitungen* Z_GlasKantenbearbeitungenListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasKantenbearbeitungen::GetZid, zid);
}

Z_GlasKantenbearbeitungen* Z_GlasKantenbearbeitungenListe::GetElementByKey(Z_LStringW const& name) const {
  return FindBy(&Z_GlasKantenbearbeitungen::GetKurzBez, name);
}
