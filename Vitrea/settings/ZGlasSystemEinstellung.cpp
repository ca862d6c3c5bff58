#include "Vitrea/settings/ZGlasSystemEinstellung.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/Kinds.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasSystemEinstellung";
constexpr ListForm<Z_GlasSystemEinstellung> kList{.source = kSource,
                                                  .makeByTag = Z_GlasSystemEinstellungListe::CreateItemByClassName};

}  // namespace

template <class Form, class Self>
void Z_GlasSystemEinstellung::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zid, self.m_KindName, self.m_BasisKey);
}

template <class Form, class Self>
void Z_GlasSystemEinstellung::Item(Form& form, Self& self) {
  form(u"zid", self.m_Zid);
  form(u"classname", self.m_KindName);
  form(u"key", self.m_BasisKey);
}

bool Z_GlasSystemEinstellung::CopyBaseDataTo(Z_GlasSystemEinstellung* target) const { return CopyFields(this, target); }

AT_Ordnung Z_GlasSystemEinstellung::CompareByBasisKey(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasSystemEinstellung>(a, b, &Z_GlasSystemEinstellung::m_BasisKey);
}

int Z_GlasSystemEinstellung::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSystemEinstellung::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSystemEinstellung::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasSystemEinstellung::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasSystemEinstellung::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasTextWiderstandsklasse

template <class Form, class Self>
void Z_GlasTextWiderstandsklasse::Record(Form& form, Self& self) {
  Z_GlasSystemEinstellung::Record(form, self);
  form.Version(StaticClassName(), kSource, 1);
  for (auto& texts : self.m_Texte) form(texts);
}

template <class Self>
auto Z_GlasTextWiderstandsklasse::Blob(Self& self) {
  return [&self](auto& blob) {
    blob.BlobVersion(1);
    for (auto& texts : self.m_Texte) blob(texts);
  };
}

template <class Form, class Self>
void Z_GlasTextWiderstandsklasse::Item(Form& form, Self& self) {
  form.Version(1);
  Z_GlasSystemEinstellung::Item(form, self);
  form.Blob(u"archiv", Blob(self));
}

Z_GlasTextWiderstandsklasse::Z_GlasTextWiderstandsklasse(Z_ID zid) : Z_GlasSystemEinstellung(zid) {
  m_KindName = GetClassNameDef();
  Z_GlasTextWiderstandsklasse::SetEmpty();
}

void Z_GlasTextWiderstandsklasse::SetEmpty() {
  for (Z_GlasIsoCodeTextMap& texts : m_Texte) texts.InitHashTable(10, false);
}

Z_GlasSystemEinstellung* Z_GlasTextWiderstandsklasse::CreateCopy() const {
  auto copy = std::make_unique<Z_GlasTextWiderstandsklasse>();
  CopyBaseDataTo(copy.get());
  for (std::size_t index = 0; index < m_Texte.size(); ++index) copy->m_Texte[index].CopyFrom(m_Texte[index]);
  return copy.release();
}

int Z_GlasTextWiderstandsklasse::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasTextWiderstandsklasse::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasTextWiderstandsklasse::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasTextWiderstandsklasse::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasTextWiderstandsklasse::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasTextWiderstandsklasse::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasSystemEinstellungListe

Z_GlasSystemEinstellungListe::Z_GlasSystemEinstellungListe() : ExchangedList(kList) {}

Z_GlasSystemEinstellung* Z_GlasSystemEinstellungListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasSystemEinstellung::GetZid, zid);
}

Z_GlasSystemEinstellung* Z_GlasSystemEinstellungListe::GetElementByKey(Z_LStringW const& key) const {
  return FindIgnoringCase(&Z_GlasSystemEinstellung::GetBasisKey, key);
}

Z_GlasSystemEinstellung* Z_GlasSystemEinstellungListe::CreateItemByClassName(Z_LStringW const& tag) {
  using Texts = Z_GlasTextWiderstandsklasse;
  return Kinds<Z_GlasSystemEinstellung, Texts>::Make(tag, Texts::GetWirderstandsklasseZid());
}
