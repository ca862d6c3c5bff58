#include "Vitrea/components/ZGlasKomponentenBasis.h"

using namespace vitrea;

namespace {

using ComponentKinds =
    Kinds<Z_GlasKomponentenBasis, Z_GlasOrnamentBasis, Z_GlasGasartBasis, Z_GlasAbstandshalterBasis,
          Z_GlasDichtungBasis, Z_GlasDichtungAusfBasis, Z_GlasSprossenBasis, Z_GlasSprossenParamBasis>;

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasKomponentenBasis";
constexpr Z_FixedText kNoGasItem = u"Z_GlasGasartBasis-ExchangeClass invalid!";
constexpr Z_FixedText kNoSpacerItem = u"Z_GlasAbstandshalterBasis-ExchangeClass invalid!";
constexpr Z_FixedText kNoSealItem = u"Z_GlasDichtungBasis-ExchangeClass invalid!";
constexpr Z_FixedText kNoSealDesignItem = u"Z_GlasDichtungAusfBasis-ExchangeClass invalid!";
constexpr Z_FixedText kNoMuntinItem = u"Z_GlasSprossenBasis-ExchangeClass invalid!";
constexpr Z_FixedText kNoMuntinParameterItem = u"Z_GlasSprossenParamBasis-ExchangeClass invalid!";
constexpr ListForm<Z_GlasKomponentenBasis> kList{
    .source = kSource,
    .makeByTag = Z_GlasKomponentenBasisListe::CreateItemByClassName,
};

}  // namespace

template <class Form, class Self>
void Z_GlasKomponentenBasis::Record(Form& form, Self& self) {
  BaseRecord(form, self, StaticClassName(), kSource);
}

template <class Form, class Self>
void Z_GlasKomponentenBasis::Item(Form& form, Self& self) {
  BaseItem(form, self);
}

int Z_GlasKomponentenBasis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasKomponentenBasis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasKomponentenBasis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasKomponentenBasis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasKomponentenBasis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasOrnamentBasis

template <class Form, class Self>
void Z_GlasOrnamentBasis::Record(Form& form, Self& self) {
  Z_GlasKomponentenBasis::Record(form, AsBase<Z_GlasKomponentenBasis>(self));
  KindRecord(form, self, kSource);
}

template <class Form, class Self>
void Z_GlasOrnamentBasis::Item(Form& form, Self& self) {
  KindItem<ComponentKinds>(form, self);
}

int Z_GlasOrnamentBasis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasOrnamentBasis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasOrnamentBasis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasOrnamentBasis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasOrnamentBasis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasOrnamentBasis::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasGasartBasis

template <class Form, class Self>
void Z_GlasGasartBasis::Record(Form& form, Self& self) {
  Z_GlasKomponentenBasis::Record(form, AsBase<Z_GlasKomponentenBasis>(self));
  KindRecord(form, self, kSource);
}

template <class Form, class Self>
void Z_GlasGasartBasis::Item(Form& form, Self& self) {
  KindItem<ComponentKinds>(form, self);
}

int Z_GlasGasartBasis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasGasartBasis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasGasartBasis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasGasartBasis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoGasItem);
}

bool Z_GlasGasartBasis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoGasItem);
}

void Z_GlasGasartBasis::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasAbstandshalterBasis

template <class Form, class Self>
void Z_GlasAbstandshalterBasis::Record(Form& form, Self& self) {
  Z_GlasKomponentenBasis::Record(form, AsBase<Z_GlasKomponentenBasis>(self));
  KindRecord(form, self, kSource);
}

template <class Form, class Self>
void Z_GlasAbstandshalterBasis::Item(Form& form, Self& self) {
  KindItem<ComponentKinds>(form, self);
}

int Z_GlasAbstandshalterBasis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasAbstandshalterBasis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasAbstandshalterBasis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasAbstandshalterBasis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoSpacerItem);
}

bool Z_GlasAbstandshalterBasis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoSpacerItem);
}

void Z_GlasAbstandshalterBasis::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasDichtungBasis

template <class Form, class Self>
void Z_GlasDichtungBasis::Record(Form& form, Self& self) {
  Z_GlasKomponentenBasis::Record(form, AsBase<Z_GlasKomponentenBasis>(self));
  KindRecord(form, self, kSource);
}

template <class Form, class Self>
void Z_GlasDichtungBasis::Item(Form& form, Self& self) {
  KindItem<ComponentKinds>(form, self);
}

int Z_GlasDichtungBasis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasDichtungBasis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasDichtungBasis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasDichtungBasis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoSealItem);
}

bool Z_GlasDichtungBasis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoSealItem);
}

void Z_GlasDichtungBasis::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasDichtungAusfBasis

template <class Form, class Self>
void Z_GlasDichtungAusfBasis::Record(Form& form, Self& self) {
  Z_GlasKomponentenBasis::Record(form, AsBase<Z_GlasKomponentenBasis>(self));
  KindRecord(form, self, kSource);
}

template <class Form, class Self>
void Z_GlasDichtungAusfBasis::Item(Form& form, Self& self) {
  KindItem<ComponentKinds>(form, self);
}

int Z_GlasDichtungAusfBasis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasDichtungAusfBasis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasDichtungAusfBasis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasDichtungAusfBasis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoSealDesignItem);
}

bool Z_GlasDichtungAusfBasis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoSealDesignItem);
}

void Z_GlasDichtungAusfBasis::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasSprossenBasis

template <class Form, class Self>
void Z_GlasSprossenBasis::KindFields(Form& form, Self& self) {
  form(self.m_Breite);
}

template <class Form, class Self>
void Z_GlasSprossenBasis::Record(Form& form, Self& self) {
  Z_GlasKomponentenBasis::Record(form, AsBase<Z_GlasKomponentenBasis>(self));
  KindRecord(form, self, kSource);
}

template <class Form, class Self>
void Z_GlasSprossenBasis::Item(Form& form, Self& self) {
  KindItem<ComponentKinds>(form, self);
}

int Z_GlasSprossenBasis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSprossenBasis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSprossenBasis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasSprossenBasis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoMuntinItem);
}

bool Z_GlasSprossenBasis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoMuntinItem);
}

void Z_GlasSprossenBasis::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasSprossenParamBasis

template <class Form, class Self>
void Z_GlasSprossenParamBasis::KindFields(Form& form, Self& self) {
  form(self.m_AbstandsMass, self.m_LageInDreifachGlas, self.m_LageInVierfachGlas);
}

template <class Form, class Self>
void Z_GlasSprossenParamBasis::Record(Form& form, Self& self) {
  Z_GlasKomponentenBasis::Record(form, AsBase<Z_GlasKomponentenBasis>(self));
  KindRecord(form, self, kSource);
}

template <class Form, class Self>
void Z_GlasSprossenParamBasis::Item(Form& form, Self& self) {
  KindItem<ComponentKinds>(form, self);
}

void Z_GlasSprossenParamBasis::SetEmpty() {
  m_AbstandsMass = 0.0;
  m_LageInDreifachGlas = m_LageInVierfachGlas = AT_SprossenParamDef{1};
}

int Z_GlasSprossenParamBasis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSprossenParamBasis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSprossenParamBasis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasSprossenParamBasis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoMuntinParameterItem);
}

bool Z_GlasSprossenParamBasis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoMuntinParameterItem);
}

void Z_GlasSprossenParamBasis::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasKomponentenBasisListe

Z_GlasKomponentenBasisListe::Z_GlasKomponentenBasisListe() : MasterList(kList) {}

Z_GlasKomponentenBasis* Z_GlasKomponentenBasisListe::CreateItemByClassName(Z_LStringW const& tag) {
  return ComponentKinds::Make(tag, Z_ZidFactory::GetNewZid());
}
