#include "Vitrea/texts/ZGlasDruckTextaufbau.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasDruckTextaufbau";
// The messages spell the class names with a capital A.
constexpr Z_FixedText kNoItem = u"GlasDruckTextAufbau-ExchangeClass invalid!";
constexpr ListForm<Z_GlasDruckTextaufbau> kList{
    .source = kSource,
    .make = MakeEmpty,
    .noItem = u"GlasDruckTextAufbauListe-ExchangeClass invalid!",
    .badChild = u"GlasDruckTextAufbauListe: GlasDruckTextAufbau-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasDruckTextaufbau::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_KurzBez, self.m_LangBez, self.m_BezeichnungT, self.m_Aktiv);
  if (version < 2) form.Skip(false);
  form.SinceOr(2, self.m_StandardDef, AT_DruckTextStandardDef{0});
  form(self.m_ErfassungTextListe, self.m_FertigungTextListe, self.m_BestellungTextListe);
}

template <class Self>
auto Z_GlasDruckTextaufbau::Blob(Self& self) {
  return BlobOf(1, self.m_ErfassungTextListe, self.m_FertigungTextListe, self.m_BestellungTextListe);
}

template <class Form, class Self>
void Z_GlasDruckTextaufbau::Item(Form& form, Self& self) {
  form.Version(2);
  form(u"zid", self.m_Zid);
  Names(form, self);
  form(u"aktiv", self.m_Aktiv);
  form(u"textstd", self.m_StandardDef);
  if constexpr (Form::kReads) {
    // An item of version 1 names no standard use, whatever it holds under that key.
    if (form.Item().CheckVersionRange(1, 1) == 1) self.m_StandardDef = AT_DruckTextStandardDef{0};
  }
  form.Blob(u"archiv", Blob(self));
}

void Z_GlasDruckTextaufbau::SetEmpty() {
  EmptyNames();
  m_Aktiv = false;
  m_StandardDef = AT_DruckTextStandardDef{0};
  m_ErfassungTextListe.RemoveAll();
  m_FertigungTextListe.RemoveAll();
  m_BestellungTextListe.RemoveAll();
}

bool Z_GlasDruckTextaufbau::CopyDataTo(Z_GlasDruckTextaufbau* target) const {
  if (target == nullptr) return false;
  target->m_KurzBez = m_KurzBez;
  target->m_LangBez = m_LangBez;
  target->m_BezeichnungT = m_BezeichnungT;
  target->m_Aktiv = m_Aktiv;
  target->m_StandardDef = m_StandardDef;
  target->m_ErfassungTextListe.CopyData(m_ErfassungTextListe);
  target->m_FertigungTextListe.CopyData(m_FertigungTextListe);
  target->m_BestellungTextListe.CopyData(m_BestellungTextListe);
  return true;
}

AT_Ordnung Z_GlasDruckTextaufbau::CompareByStandard(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasDruckTextaufbau>(a, b, &Z_GlasDruckTextaufbau::m_StandardDef);
}

int Z_GlasDruckTextaufbau::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasDruckTextaufbau::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasDruckTextaufbau::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasDruckTextaufbau::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasDruckTextaufbau::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

void Z_GlasDruckTextaufbau::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasDruckTextaufbauListe

Z_GlasDruckTextaufbauListe::Z_GlasDruckTextaufbauListe() : ExchangedList(kList) {}

Z_GlasDruckTextaufbau* Z_GlasDruckTextaufbauListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasDruckTextaufbau::GetZid, zid);
}

Z_GlasDruckTextaufbau* Z_GlasDruckTextaufbauListe::GetElementByKey(Z_LStringW const& name) const {
  return FindBy(&Z_GlasDruckTextaufbau::GetKurzBez, name);
}
