#include "Vitrea/products/ZGlasServiceProdukt.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasServiceProdukt";
constexpr ListForm<Z_GlasServiceProdukt> kList{.source = kSource, .make = MakeEmpty};
constexpr Z_FixedText kWorkingTagKey = u"svp_classname_arbeitsprodukt";
constexpr Z_FixedText kOriginTagKey = u"svp_classname_urprodukt";
constexpr Z_FixedText kWorkingKey = u"arbeitsprodukt";
constexpr Z_FixedText kOriginKey = u"ursprungsprodukt";
constexpr Z_FixedText kMissingTag = u"KEINPRODUKT";

/// A missing product is stored as the opening of a product record, with a tag of its own.
template <class Form>
void MissingProduct(Form& form) {
  form.BlobVersion(0);
  form.Skip(Z_ID());
  form.Skip(Z_LStringW(kMissingTag));
}

Owned<Z_GlasProdukt> CopyWithKey(Z_GlasProdukt const& product) {
  Owned<Z_GlasProdukt> copy(product.CreateCopy());
  copy->SetZid(product.GetZid());
  return copy;
}

void ReadProduct(ItemReader& form, Z_FixedText key, Z_FixedText tagKey, Owned<Z_GlasProdukt>& product) {
  Z_ExchangeItemClass const* item = form.Item().GetItemClass(key);
  if (item == nullptr) {
    if (product) product->SetEmpty();
  } else if (Z_GlasProdukt* made = Z_GlasProduktListe::CreateItemByClassName(TextOr(form.Item(), tagKey))) {
    product.Reset(made);
    product->FromExchangeItem(item, form.Info());
  } else {
    form.Require(false);
  }
}

}  // namespace

template <class Form>
void Z_GlasServiceProdukt::ProductRecord(Form& form, Product const& product) {
  if (!product) return MissingProduct(form);
  if (product->m_Tag == product->GetClassNameW()) return form(*product);
  Product const retagged(product->Clone());
  retagged->m_Tag = product->GetClassNameW();
  form(*retagged);
}

void Z_GlasServiceProdukt::ProductRecord(RecordReader& form, Product& product) {
  if (ProductKinds::PeekTag(form.Archive(), product.Get()) != kMissingTag) return ProductKinds::LoadInto(product, form);
  MissingProduct(form);
  product.Reset();
}

template <class Form, class Self>
void Z_GlasServiceProdukt::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_ZidAbstandshalterFarbe, self.m_ZidDichtungsAusfuehrung);
  form(self.m_KeyAbstandshalter, self.m_KeyAbstandshalterFarbe, self.m_KeySekundaerDichtung,
       self.m_KeyDichtungsAusfuehrung);
  form(self.m_DruckausgleichsVentil, self.m_PSIWert);
  ProductRecord(form, self.m_ArbeitsProdukt);
  ProductRecord(form, self.m_UrsprungsProdukt);
  form.Since(2, self.m_KeyGlasStufenVerbund, self.m_KeyRandeinfaerbung, self.m_KeyKantenbearbeitung);
}

template <class Form, class Self>
void Z_GlasServiceProdukt::Item(Form& form, Self& self) {
  if (!form.Version(1)) return;
  form(u"svp_idabstandshalterfarbe", self.m_ZidAbstandshalterFarbe);
  form(u"svp_iddichtungsausfuehrung", self.m_ZidDichtungsAusfuehrung);
  form(u"svp_abstandshalter_key", self.m_KeyAbstandshalter);
  form(u"svp_abstandshalterfarbe_key", self.m_KeyAbstandshalterFarbe);
  form(u"svp_sekundaerdichtung_key", self.m_KeySekundaerDichtung);
  form(u"svp_dichtungsausfuehrung_key", self.m_KeyDichtungsAusfuehrung);
  form(u"svp_glasstufenverbund_key", self.m_KeyGlasStufenVerbund);
  form(u"svp_randeinfaerbung_key", self.m_KeyRandeinfaerbung);
  form(u"svp_kantenbearbeitung_key", self.m_KeyKantenbearbeitung);
  form(u"svp_druckausgleichsventil", self.m_DruckausgleichsVentil);
  form(u"svp_psiwert", self.m_PSIWert);
  if constexpr (Form::kReads) {
    ReadProduct(form, kWorkingKey, kWorkingTagKey, self.m_ArbeitsProdukt);
    ReadProduct(form, kOriginKey, kOriginTagKey, self.m_UrsprungsProdukt);
  } else {
    if (self.m_ArbeitsProdukt) form(kWorkingTagKey, self.m_ArbeitsProdukt->GetClassNameW());
    if (self.m_UrsprungsProdukt) form(kOriginTagKey, self.m_UrsprungsProdukt->GetClassNameW());
    if (self.m_ArbeitsProdukt) form.Part(kWorkingKey, *self.m_ArbeitsProdukt);
    if (self.m_UrsprungsProdukt) form.Part(kOriginKey, *self.m_UrsprungsProdukt);
  }
}

Z_GlasServiceProdukt::Z_GlasServiceProdukt(Z_GlasProdukt const* ursprung, Z_GlasProdukt const* arbeit) {
  SetDataByGlasProdukt(ursprung, arbeit);
}

void Z_GlasServiceProdukt::SetEmpty() {
  m_KeyAbstandshalter = m_KeyAbstandshalterFarbe = m_KeySekundaerDichtung = m_KeyDichtungsAusfuehrung = Z_LStringW();
  m_KeyGlasStufenVerbund = m_KeyRandeinfaerbung = m_KeyKantenbearbeitung = Z_LStringW();
  m_DruckausgleichsVentil = false;
  m_PSIWert = 0.0;
}

Z_GlasServiceProdukt* Z_GlasServiceProdukt::CreateCopy() const {
  auto copy = std::make_unique<Z_GlasServiceProdukt>();
  CopyFieldsExcept(this, copy.get(), &Z_GlasServiceProdukt::m_ArbeitsProdukt,
                   &Z_GlasServiceProdukt::m_UrsprungsProdukt);
  if (m_ArbeitsProdukt) copy->m_ArbeitsProdukt.Reset(m_ArbeitsProdukt->CreateCopy());
  if (m_UrsprungsProdukt) copy->m_UrsprungsProdukt.Reset(m_UrsprungsProdukt->CreateCopy());
  return copy.release();
}

void Z_GlasServiceProdukt::SetDataByGlasProdukt(Z_GlasProdukt const* ursprung, Z_GlasProdukt const* arbeit) {
  if (ursprung == nullptr) return;
  // Either argument may be a product held here, so both are copied before one is replaced.
  Product origin = CopyWithKey(*ursprung);
  m_ArbeitsProdukt = CopyWithKey(arbeit != nullptr ? *arbeit : *ursprung);
  m_UrsprungsProdukt = std::move(origin);
}

void Z_GlasServiceProdukt::SetArbeitsProdukt(Z_GlasProdukt const* arbeit) {
  if (arbeit != nullptr && arbeit != m_ArbeitsProdukt.Get()) m_ArbeitsProdukt = CopyWithKey(*arbeit);
}

Z_GlasProdukt& Z_GlasServiceProdukt::Working() const {
  if (m_ArbeitsProdukt) return *m_ArbeitsProdukt;
  return m_StandIn.Ensure() = Z_GlasProduktVorlage();
}

int Z_GlasServiceProdukt::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasServiceProdukt::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasServiceProdukt::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasServiceProdukt::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasServiceProdukt::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasServiceProduktListe

Z_GlasServiceProduktListe::Z_GlasServiceProduktListe() : ExchangedList(kList) {}
