#include "Vitrea/panes/ZGlasBeschichtung.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasBeschichtung";
constexpr ListForm<Z_GlasBeschichtung> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasBeschichtung::Record(Form& form, Self& self) {
  RecordHead(form, self, kSource);
  Sides(form, self);
  form(self.m_LangTexte);
}

template <class Form, class Self>
void Z_GlasBeschichtung::Item(Form& form, Self& self) {
  ItemHead(form, self);
  form.Blob(u"archiv", Blob(self));
}

template <class Self>
auto Z_GlasBeschichtung::Blob(Self& self) {
  return [&self](auto& blob) {
    blob.BlobVersion(1);
    blob(self.m_LangTexte);
    Sides(blob, self);
  };
}

template <class Form, class Self>
void Z_GlasBeschichtung::Sides(Form& form, Self& self) {
  for (auto* side : {&self.m_LageAufAussenScheibe, &self.m_LageAufMittelScheibe1, &self.m_LageAufMittelScheibe2,
                     &self.m_LageAufInnenScheibe}) {
    form(*side);
    if constexpr (Form::kReads) {
      if (!form.HasFailed()) SwitchToAenderbar(*side);
    }
  }
}

void Z_GlasBeschichtung::SwitchToAenderbar(AT_StrukturSeiteDef& side) {
  if (side == 2) side = AT_StrukturSeiteDef{4};
  if (side == 3) side = AT_StrukturSeiteDef{5};
}

void Z_GlasBeschichtung::SetEmpty() {
  PaneMaterial::SetEmpty();
  m_LageAufAussenScheibe = m_LageAufInnenScheibe = AT_StrukturSeiteDef{1};
  m_LageAufMittelScheibe1 = m_LageAufMittelScheibe2 = AT_StrukturSeiteDef{1};
}

bool Z_GlasBeschichtung::CopyDataTo(Z_GlasBeschichtung* target) const { return CopyEntry(this, target); }

int Z_GlasBeschichtung::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasBeschichtung::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasBeschichtung::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasBeschichtung::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasBeschichtung::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasBeschichtung::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasBeschichtungListe

Z_GlasBeschichtungListe::Z_GlasBeschichtungListe() : ExchangedList(kList) {}

Z_GlasBeschichtung* Z_GlasBeschichtungListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&SupplierEntry::GetZid, zid);
}

Z_GlasBeschichtung* Z_GlasBeschichtungListe::GetElementByKey(Z_LStringW const& name) const {
  return FindBy(&SupplierEntry::GetKurzBez, name);
}

Z_GlasBeschichtung* Z_GlasBeschichtungListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                               Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}
