#include "Vitrea/panes/ZGlasVerbundstoff.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasVerbundstoff";
constexpr ListForm<Z_GlasVerbundstoff> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasVerbundstoff::Record(Form& form, Self& self) {
  RecordHead(form, self, kSource);
  form(self.m_Dicke, self.m_LangTexte);
}

template <class Self>
auto Z_GlasVerbundstoff::Blob(Self& self) {
  return BlobOf(1, self.m_LangTexte);
}

template <class Form, class Self>
void Z_GlasVerbundstoff::Item(Form& form, Self& self) {
  ItemHead(form, self);
  form(u"dicke", self.m_Dicke);
  form.Blob(u"archiv", Blob(self));
}

void Z_GlasVerbundstoff::SetEmpty() {
  PaneMaterial::SetEmpty();
  m_Dicke = 0.0;
}

bool Z_GlasVerbundstoff::CopyDataTo(Z_GlasVerbundstoff* target) const { return CopyEntry(this, target); }

int Z_GlasVerbundstoff::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasVerbundstoff::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasVerbundstoff::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasVerbundstoff::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasVerbundstoff::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasVerbundstoff::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasVerbundstoffListe

Z_GlasVerbundstoffListe::Z_GlasVerbundstoffListe() : ExchangedList(kList) {}

Z_GlasVerbundstoff* Z_GlasVerbundstoffListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&SupplierEntry::GetZid, zid);
}

Z_GlasVerbundstoff* Z_GlasVerbundstoffListe::GetElementByKey(Z_LStringW const& name) const {
  return FindIgnoringCase(&SupplierEntry::GetKurzBez, name);
}

Z_GlasVerbundstoff* Z_GlasVerbundstoffListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                               Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}
