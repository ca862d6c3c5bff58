#include "Vitrea/components/ZGlasInSprossenFarbe.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasInSprossenFarbe";
constexpr Z_FixedText kNoItem = u"GlasSprossenFarbe-ExchangeClass invalid!";
constexpr ListForm<Z_GlasInSprossenFarbe> kList{
    .source = kSource,
    .make = MakeWithFreshKey,
    .noItem = u"GlasSprossenFarbeListe-ExchangeClass invalid!",
    .badChild = u"GlasSprossenFarbeListe: GlasSprossenFarbe-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasInSprossenFarbe::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 3);
  form(self.m_Zid, self.m_IdSprossenFarbe, self.m_FarbText, self.m_Bezeichnung);
  form.SinceOr(3, self.m_BezeichnungT, {});
  form(self.m_RALFarbe, self.m_RGBFarbe, self.m_Zweifarbig, self.m_RALFarbeInnen, self.m_RGBFarbeInnen);
  form(self.m_StandardFarbe);
  if (version < 2) form.Skip(Z_LStringW());
  form.SinceOr(2, self.m_IdFarbPreisgruppe, Z_ID(0));
  TextsOrNone(form, self, version >= 2);
}

template <class Self>
auto Z_GlasInSprossenFarbe::Blob(Self& self) {
  return [&self](auto& blob) {
    int const version = blob.BlobVersion(2);
    blob(self.m_RGBFarbe, self.m_Zweifarbig, self.m_RGBFarbeInnen);
    TextsOrNone(blob, self, version >= 2);
  };
}

template <class Form, class Self>
void Z_GlasInSprossenFarbe::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  form(u"id_sprfarbbasis", self.m_IdSprossenFarbe);
  form(u"farbtext", self.m_FarbText);
  form(u"farbbez", self.m_Bezeichnung);
  form(u"farbbezt", self.m_BezeichnungT);
  form(u"ralfarbe", self.m_RALFarbe);
  form(u"ralfarbeinnen", self.m_RALFarbeInnen);
  form(u"stdfarbe", self.m_StandardFarbe);
  form(u"id_preisgrp", self.m_IdFarbPreisgruppe);
  form.Blob(u"archiv", Blob(self));
}

Z_GlasInSprossenFarbe::Z_GlasInSprossenFarbe(Z_ID zid, bool init) : ComponentColour(zid) {
  if (init) Init();
}

void Z_GlasInSprossenFarbe::Init() {
  m_LangTexte.InitHashTable(10, true);
  SetEmpty();
}

void Z_GlasInSprossenFarbe::SetEmpty() {
  EmptyColour();
  m_IdSprossenFarbe = Z_ID(0);
  m_Zweifarbig = false;
  m_RALFarbeInnen.Empty();
  m_RGBFarbeInnen = Z_RGBA_Value();
}

bool Z_GlasInSprossenFarbe::CopyDataTo(Z_GlasInSprossenFarbe* target) const {
  return CopyMergingTexts(this, target, &Z_GlasInSprossenFarbe::m_LangTexte);
}

Z_GlasInSprossenFarbe* Z_GlasInSprossenFarbe::CreateCopy() const { return CopyOf(*this); }

int Z_GlasInSprossenFarbe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasInSprossenFarbe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasInSprossenFarbe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasInSprossenFarbe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasInSprossenFarbe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasInSprossenFarbeListe

Z_GlasInSprossenFarbeListe::Z_GlasInSprossenFarbeListe() : ComponentColourList(kList) {}

Z_GlasInSprossenFarbe* Z_GlasInSprossenFarbeListe::GetElementBySprossenFarbeZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasInSprossenFarbe::GetIdSprossenFarbe, zid);
}
