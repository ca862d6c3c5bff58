#include "Vitrea/products/ZGlasProduktElement.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/Kinds.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasProduktElement";
constexpr Z_FixedText kNoItem = u"ProduktVorlage-ExchangeClass invalid!";
constexpr Z_FixedText kLayersKey = u"glasproduktelemente";
constexpr ListForm<Z_GlasProduktElement> kList{
    .source = kSource,
    .makeByTag = Z_GlasProduktElementListe::CreateItemByClassName,
    .noItem = u"GlasListe-ExchangeClass invalid!",
    .badChild = u"GlasListe: Glas-Class invalid!",
};

template <class Layer>
void TakeLayer(Z_GlasProduktElementListe const& list, std::size_t index, Layer& layer) {
  if (auto const* element = dynamic_cast<Layer const*>(list[static_cast<int>(index)])) {
    layer.CopyData(element);
  } else {
    layer.SetEmpty();
  }
}

}  // namespace

template <class Form, class Self>
void Z_GlasProduktElement::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_TypeName);
}

template <class Form, class Self>
void Z_GlasProduktElement::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"classname", self.m_TypeName);
}

void Z_GlasProduktElement::CopyData(Z_GlasProduktElement const* source) {
  if (source != nullptr) source->CopyBaseDataTo(this);
}

bool Z_GlasProduktElement::CopyBaseDataTo(Z_GlasProduktElement* target) const { return CopyFields(this, target); }

int Z_GlasProduktElement::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktElement::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktElement::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktElement::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasProduktElement::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasProduktScheibe

template <class Form, class Self>
void Z_GlasProduktScheibe::Record(Form& form, Self& self) {
  Z_GlasProduktElement::Record(form, self);
  int const version = form.Version(StaticClassName(), kSource, 2);
  form(self.m_ZidGlas, self.m_GlasDicke, self.m_Gedreht);
  if (version == 1) form.Skip(Z_LStringW());
}

template <class Form, class Self>
void Z_GlasProduktScheibe::Item(Form& form, Self& self) {
  Z_GlasProduktElement::Item(form, self);
  form.Version(1, self.LowerClassName());
  form(u"id_glas", self.m_ZidGlas);
  form(u"glasdicke", self.m_GlasDicke);
  form(u"gedreht", self.m_Gedreht);
}

void Z_GlasProduktScheibe::SetEmpty() {
  m_ZidGlas = Z_ZidFactory::GetZidKeinenEintrag();
  m_GlasDicke = 0.0;
  m_Gedreht = false;
}

Z_GlasProduktElement* Z_GlasProduktScheibe::CreateCopy() const { return CopyOf(*this); }

void Z_GlasProduktScheibe::CopyData(Z_GlasProduktScheibe const* source) { CopyFields(source, this); }

bool Z_GlasProduktScheibe::Equals(Z_GlasProduktScheibe const& other) const {
  return m_ZidGlas == other.m_ZidGlas && m_GlasDicke == other.m_GlasDicke && m_Gedreht == other.m_Gedreht;
}

int Z_GlasProduktScheibe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktScheibe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktScheibe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktScheibe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasProduktScheibe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasProduktSZR

template <class Form, class Self>
void Z_GlasProduktSZR::Record(Form& form, Self& self) {
  Z_GlasProduktElement::Record(form, self);
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_ZidGasFuellung, self.m_SZRDicke);
}

template <class Form, class Self>
void Z_GlasProduktSZR::Item(Form& form, Self& self) {
  Z_GlasProduktElement::Item(form, self);
  form.Version(1, self.LowerClassName());
  form(u"id_gasfuellung", self.m_ZidGasFuellung);
  form(u"szrdicke", self.m_SZRDicke);
}

void Z_GlasProduktSZR::SetEmpty() {
  m_ZidGasFuellung = Z_ZidFactory::GetZidKeinenEintrag();
  m_SZRDicke = 0.0;
}

Z_GlasProduktElement* Z_GlasProduktSZR::CreateCopy() const { return CopyOf(*this); }

void Z_GlasProduktSZR::CopyData(Z_GlasProduktSZR const* source) { CopyFields(source, this); }

bool Z_GlasProduktSZR::Equals(Z_GlasProduktSZR const& other) const {
  return m_ZidGasFuellung == other.m_ZidGasFuellung && m_SZRDicke == other.m_SZRDicke;
}

int Z_GlasProduktSZR::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktSZR::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktSZR::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasProduktSZR::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasProduktSZR::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasProduktElementListe

Z_GlasProduktElementListe::Z_GlasProduktElementListe() : ExchangedList(kList) {}

Z_GlasProduktElement* Z_GlasProduktElementListe::CreateItemByClassName(Z_LStringW const& tag) {
  return Kinds<Z_GlasProduktElement, Z_GlasProduktScheibe, Z_GlasProduktSZR>::Make(tag);
}

// Z_DetailInfoScheibe

Z_DetailInfoScheibe::Z_DetailInfoScheibe(Z_LStringW firstText, Z_LStringW secondText, bool firstFlag, bool secondFlag)
    : m_Texts{std::move(firstText), std::move(secondText)}, m_Flags{firstFlag, secondFlag} {}

// ProductLayers

void ProductLayers::EmptyLayers() {
  for (auto& pane : m_Scheiben) pane.SetEmpty();
  for (auto& cavity : m_SZRs) cavity.SetEmpty();
}

void ProductLayers::CopyLayersFrom(ProductLayers const& source) {
  for (std::size_t i = 0; i < m_Scheiben.size(); ++i) m_Scheiben[i].CopyData(&source.m_Scheiben[i]);
  for (std::size_t i = 0; i < m_SZRs.size(); ++i) m_SZRs[i].CopyData(&source.m_SZRs[i]);
}

void ProductLayers::LayersItem(ItemWriter& form) const {
  Z_GlasProduktElementListe list;
  list.SetMemoryTo(static_cast<int>(m_Scheiben.size() + m_SZRs.size()));
  for (std::size_t i = 0; i < m_Scheiben.size(); ++i) {
    list.AddTail(m_Scheiben[i]);
    if (i < m_SZRs.size()) list.AddTail(m_SZRs[i]);
  }
  form.Part(kLayersKey, list);
}

void ProductLayers::LayersItem(ItemReader& form) {
  if (!form.IsGood()) return;
  Z_GlasProduktElementListe list;
  if (auto const* item = form.Item().GetItemClass(kLayersKey)) list.FromExchangeItem(item, form.Info());
  for (std::size_t i = 0; i < m_Scheiben.size(); ++i) TakeLayer(list, 2 * i, m_Scheiben[i]);
  for (std::size_t i = 0; i < m_SZRs.size(); ++i) TakeLayer(list, 2 * i + 1, m_SZRs[i]);
}
