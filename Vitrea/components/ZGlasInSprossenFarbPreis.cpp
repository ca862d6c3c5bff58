#include "Vitrea/components/ZGlasInSprossenFarbPreis.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/Kinds.h"

using namespace vitrea;

namespace {

using MuntinPrice = Z_GlasInSprossenFarbPreis;
using MuntinPriceKinds =
    Kinds<MuntinPrice, Z_GlasInSprossenFeldProfilPreis, Z_GlasInSprossenZuschlagPreis, Z_GlasInSprossenZuschlagSatz>;

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasInSprossenFarbPreis";
constexpr Z_FixedText kNoItem = u"GlasSprossenFarbPreis-ExchangeClass invalid!";
constexpr Z_FixedText kNoFieldItem = u"Z_GlasInSprossenFeldProfilPreis-ExchangeClass invalid!";
constexpr Z_FixedText kNoAmountsItem = u"Z_GlasInSprossenZuschlagPreis-ExchangeClass invalid!";
constexpr Z_FixedText kNoRatesItem = u"Z_GlasInSprossenZuschlagSatz-ExchangeClass invalid!";
constexpr ListForm<MuntinPrice> kList{
    .source = kSource,
    .makeByTag = Z_GlasInSprossenFarbPreisListe::CreateItemByClassName,
    .noItem = u"GlasSprossenFarbPreisListe-ExchangeClass invalid!",
    .badChild = u"GlasSprossenFarbPreisListe: GlasSprossenFarbPreis-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasInSprossenFarbPreis::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 4);
  form(self.m_TypeTag, self.m_IdGlasSprossenFarbe, self.m_IdRabattgruppe, self.m_Bestellcode);
  if (version < 2) form.Skip(Z_LStringW());
  form.SinceOr(3, self.m_Lieferzeit, 0);
  form.SinceOr(4, self.m_Aktiv, true);
}

template <class Form, class Self>
void Z_GlasInSprossenFarbPreis::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"classname", self.m_TypeTag);
  form(u"id_sprfarbe", self.m_IdGlasSprossenFarbe);
  form(u"rabattgrp", self.m_IdRabattgruppe);
  form(u"bestellcode", self.m_Bestellcode);
  form(u"lieferzeit", self.m_Lieferzeit);
  form(u"aktiv", self.m_Aktiv);
  if constexpr (!Form::kReads) form.Blob(u"archiv", BlobOf(1));  // carries no data
}

template <class Form, class Kind>
void Z_GlasInSprossenFarbPreis::KindRecord(Form& form, Kind& self) {
  Record(form, AsBase<MuntinPrice>(self));
  form.Version(Kind::StaticClassName(), kSource, 1);
  Kind::OwnFields(form, self);
}

template <class Kind>
auto Z_GlasInSprossenFarbPreis::KindBlob(Kind& self) {
  return [&self](auto& blob) { Kind::OwnFields(blob, self); };
}

/// A kind's item has the version entry twice, and two values named "archiv", of which readers find the later.
template <class Form, class Kind>
void Z_GlasInSprossenFarbPreis::KindItem(Form& form, Kind& self) {
  form.Version(1);
  if constexpr (Form::kReads) form.Require(!MuntinPriceKinds::NamesAnother(TextOr(form.Item(), u"classname"), &self));
  Item(form, AsBase<MuntinPrice>(self));
  form.Blob(u"archiv", KindBlob(self));
}

template <class Kind>
void Z_GlasInSprossenFarbPreis::CopyKind(MuntinPrice const* source, Kind& target) {
  if (CopyFieldsExcept(dynamic_cast<Kind const*>(source), &target, &MuntinPrice::m_IdGlasSprossenFarbe,
                       &MuntinPrice::m_IdRabattgruppe, &MuntinPrice::m_Bestellcode, &MuntinPrice::m_Lieferzeit,
                       &MuntinPrice::m_Aktiv)) {
    target.m_TypeTag = source->GetClassNameW();
  }
}

void Z_GlasInSprossenFarbPreis::SetEmpty() {
  m_IdGlasSprossenFarbe = m_IdRabattgruppe = Z_ID(0);
  m_Bestellcode.Empty();
  m_Lieferzeit = 0;
  m_Aktiv = true;
}

bool Z_GlasInSprossenFarbPreis::CopyBaseDataTo(Z_GlasInSprossenFarbPreis* target) const {
  return CopyFields(this, target);
}

int Z_GlasInSprossenFarbPreis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasInSprossenFarbPreis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasInSprossenFarbPreis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasInSprossenFarbPreis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasInSprossenFarbPreis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

template <class Form, class Self>
void MuntinJointPrices::JointFields(Form& form, Self& self) {
  form(self.m_Anschlusspreis_Gerade, self.m_Anschlusspreis_Schraeg, self.m_Anschlusspreis_Rund);
  form(self.m_Kreuzpreis_Gerade, self.m_Kreuzpreis_Ungerade);
  form(self.m_TVerbinderpreis_Gerade, self.m_TVerbinderpreis_Ungerade);
}

// Z_GlasInSprossenFeldProfilPreis

template <class Form, class Self>
void Z_GlasInSprossenFeldProfilPreis::OwnFields(Form& form, Self& self) {
  form(self.m_Feldpreis, self.m_MinAnzahlFelder, self.m_MinFeldpreis, self.m_Profilpreis, self.m_MinProfillaenge);
  JointFields(form, self);
}

template <class Form, class Self>
void Z_GlasInSprossenFeldProfilPreis::Record(Form& form, Self& self) {
  KindRecord(form, self);
}

template <class Form, class Self>
void Z_GlasInSprossenFeldProfilPreis::Item(Form& form, Self& self) {
  KindItem(form, self);
}

void Z_GlasInSprossenFeldProfilPreis::SetEmpty() {
  m_Feldpreis = m_MinFeldpreis = m_Profilpreis = Z_Currency();
  m_MinAnzahlFelder = 0;
  m_MinProfillaenge = 0.0;
  EmptyJointPrices();
}

Z_GlasInSprossenFarbPreis* Z_GlasInSprossenFeldProfilPreis::CreateCopy() const { return CopyOf(*this); }

void Z_GlasInSprossenFeldProfilPreis::CopyData(Z_GlasInSprossenFarbPreis const* source) { CopyKind(source, *this); }

int Z_GlasInSprossenFeldProfilPreis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasInSprossenFeldProfilPreis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasInSprossenFeldProfilPreis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasInSprossenFeldProfilPreis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoFieldItem);
}

bool Z_GlasInSprossenFeldProfilPreis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoFieldItem);
}

// Z_GlasInSprossenZuschlagPreis

template <class Form, class Self>
void Z_GlasInSprossenZuschlagPreis::OwnFields(Form& form, Self& self) {
  JointFields(form, self);
}

template <class Form, class Self>
void Z_GlasInSprossenZuschlagPreis::Record(Form& form, Self& self) {
  KindRecord(form, self);
}

template <class Form, class Self>
void Z_GlasInSprossenZuschlagPreis::Item(Form& form, Self& self) {
  KindItem(form, self);
}

void Z_GlasInSprossenZuschlagPreis::SetEmpty() { EmptyJointPrices(); }

Z_GlasInSprossenFarbPreis* Z_GlasInSprossenZuschlagPreis::CreateCopy() const { return CopyOf(*this); }

void Z_GlasInSprossenZuschlagPreis::CopyData(Z_GlasInSprossenFarbPreis const* source) { CopyKind(source, *this); }

int Z_GlasInSprossenZuschlagPreis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasInSprossenZuschlagPreis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasInSprossenZuschlagPreis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasInSprossenZuschlagPreis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoAmountsItem);
}

bool Z_GlasInSprossenZuschlagPreis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoAmountsItem);
}

// Z_GlasInSprossenZuschlagSatz

template <class Form, class Self>
void Z_GlasInSprossenZuschlagSatz::OwnFields(Form& form, Self& self) {
  form(self.m_AnschlussSatz_Gerade, self.m_AnschlussSatz_Schraeg, self.m_AnschlussSatz_Rund);
  form(self.m_KreuzSatz_Gerade, self.m_KreuzSatz_Ungerade);
  form(self.m_TVerbinderSatz_Gerade, self.m_TVerbinderSatz_Ungerade);
}

template <class Form, class Self>
void Z_GlasInSprossenZuschlagSatz::Record(Form& form, Self& self) {
  KindRecord(form, self);
}

template <class Form, class Self>
void Z_GlasInSprossenZuschlagSatz::Item(Form& form, Self& self) {
  KindItem(form, self);
}

void Z_GlasInSprossenZuschlagSatz::SetEmpty() {
  m_AnschlussSatz_Gerade = m_AnschlussSatz_Schraeg = m_AnschlussSatz_Rund = 0.0;
  m_KreuzSatz_Gerade = m_KreuzSatz_Ungerade = m_TVerbinderSatz_Gerade = m_TVerbinderSatz_Ungerade = 0.0;
}

Z_GlasInSprossenFarbPreis* Z_GlasInSprossenZuschlagSatz::CreateCopy() const { return CopyOf(*this); }

void Z_GlasInSprossenZuschlagSatz::CopyData(Z_GlasInSprossenFarbPreis const* source) { CopyKind(source, *this); }

int Z_GlasInSprossenZuschlagSatz::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasInSprossenZuschlagSatz::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasInSprossenZuschlagSatz::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasInSprossenZuschlagSatz::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoRatesItem);
}

bool Z_GlasInSprossenZuschlagSatz::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoRatesItem);
}

// Z_GlasInSprossenFarbPreisListe

Z_GlasInSprossenFarbPreisListe::Z_GlasInSprossenFarbPreisListe() : ExchangedList(kList) {}

Z_GlasInSprossenFarbPreis* Z_GlasInSprossenFarbPreisListe::CreateItemByClassName(Z_LStringW const& tag) {
  return MuntinPriceKinds::Make(tag);
}

Z_GlasInSprossenFarbPreis* Z_GlasInSprossenFarbPreisListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasInSprossenFarbPreis::GetIdGlasSprossenFarbe, zid);
}

bool Z_GlasInSprossenFarbPreisListe::CopyDataTo(Z_GlasInSprossenFarbPreisListe* target) const {
  return CopyEachTo(target);
}

Z_GlasInSprossenFarbPreisListe* Z_GlasInSprossenFarbPreisListe::CreateCopy() const { return CopyEachToNew(*this); }
