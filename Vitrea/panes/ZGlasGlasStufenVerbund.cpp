#include "Vitrea/panes/ZGlasGlasStufenVerbund.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasGlasStufenVerbund";
constexpr ListForm<Z_GlasGlasStufenVerbund> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasGlasStufenVerbund::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 4);
  form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez, self.m_LangBez);
  if (version == 2) form.Skip(Z_LStringW());
  form(self.m_Aktiv);
  if (version <= 2) form.Skip(Z_GlasIsoCodeTextMap());
  form.Since(4, self.m_GlasPreisBezug);
  form(self.m_StufenZuschlaege);
}

template <class Form, class Self>
void Z_GlasGlasStufenVerbund::Item(Form& form, Self& self) {
  form.Version(2);
  form(u"zid", self.m_Zid);
  form(u"id_lieferant", self.m_IDLieferant);
  form(u"kurzbez", self.m_KurzBez);
  form(u"langbez", self.m_LangBez);
  form(u"aktiv", self.m_Aktiv);
  form(u"glaspreisbezug", self.m_GlasPreisBezug);
  form.Blob(u"archiv", Blob(self));
}

template <class Self>
auto Z_GlasGlasStufenVerbund::Blob(Self& self) {
  return [&self](auto& blob) {
    if (blob.BlobVersion(2) <= 1) blob.Skip(Z_GlasIsoCodeTextMap());
    blob(self.m_StufenZuschlaege);
  };
}

void Z_GlasGlasStufenVerbund::SetEmpty() {
  EmptyNames();
  m_GlasPreisBezug = kNewPreisBezug;
  m_StufenZuschlaege.RemoveAll();
}

bool Z_GlasGlasStufenVerbund::CopyDataTo(Z_GlasGlasStufenVerbund* target) const {
  return CopyFieldsExcept(this, target, &Z_GlasGlasStufenVerbund::m_Zid);
}

int Z_GlasGlasStufenVerbund::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasGlasStufenVerbund::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasGlasStufenVerbund::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasGlasStufenVerbund::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasGlasStufenVerbund::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasGlasStufenVerbund::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasGlasStufenVerbundListe

Z_GlasGlasStufenVerbundListe::Z_GlasGlasStufenVerbundListe() : ExchangedList(kList) {}

Z_GlasGlasStufenVerbund* Z_GlasGlasStufenVerbundListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&SupplierEntry::GetZid, zid);
}

Z_GlasGlasStufenVerbund* Z_GlasGlasStufenVerbundListe::GetElementByKey(Z_LStringW const& name) const {
  return FindBy(&SupplierEntry::GetKurzBez, name);
}
