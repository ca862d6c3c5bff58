/*
 * Stores and exchanges the glass and profile colours and makes new ones by type tag. The base
 * class handles only the entry common to both; each kind adds its own fields through KindFields,
 * which it opens to the framework's MasterEntry as a friend. The tag that a constructor sets is
 * what ColourKinds needs later to make the same kind again, since the base class is abstract.
 */
#include "Vitrea/panes/ZGlasFarbBasis.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

using ColourKinds = Kinds<Z_GlasFarbBasis, Z_GlasGlasFarbe, Z_GlasProfilFarbe>;

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasFarbBasis";
constexpr ListForm<Z_GlasFarbBasis> kList{.source = kSource, .makeByTag = Z_GlasFarbBasisListe::CreateItemByClassName};

}  // namespace

template <class Form, class Self>
void Z_GlasFarbBasis::Record(Form& form, Self& self) {
  // The RAL and RGB values of the base class are not named here; both kinds put them at the head
  // of their KindFields.
  BaseRecord(form, self, StaticClassName(), kSource);
}

template <class Form, class Self>
void Z_GlasFarbBasis::Item(Form& form, Self& self) {
  BaseItem(form, self);
}

void Z_GlasFarbBasis::SetEmpty() {
  // Neither kind calls this from its own SetEmpty, so a virtual call on a glass or profile colour
  // does not get here.
  MasterEntry::SetEmpty();
  m_RAL_Farbe.Empty();
}

int Z_GlasFarbBasis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasFarbBasis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasFarbBasis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasFarbBasis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasFarbBasis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasGlasFarbe

template <class Form, class Self>
void Z_GlasGlasFarbe::KindFields(Form& form, Self& self) {
  form(self.m_RAL_Farbe, self.m_RGB_Farbe);
  // Version 1 of a glass colour has no transparency and gives false. KindVersion in the header
  // must rise with a field that is added here.
  form.SinceOr(2, self.m_Transparent, false);
}

template <class Form, class Self>
void Z_GlasGlasFarbe::Record(Form& form, Self& self) {
  Z_GlasFarbBasis::Record(form, self);
  KindRecord(form, self, kSource);
}

template <class Form, class Self>
void Z_GlasGlasFarbe::Item(Form& form, Self& self) {
  KindItem<ColourKinds>(form, self);
}

// Sets the tag "GLAS", by which CreateItemByClassName finds this kind.
Z_GlasGlasFarbe::Z_GlasGlasFarbe(Z_ID zid) : Z_GlasFarbBasis(zid) { m_TypeTag = GetClassNameDef(); }

Z_GlasFarbBasis* Z_GlasGlasFarbe::CreateCopy() const { return CopyOf(*this); }

int Z_GlasGlasFarbe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasGlasFarbe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasGlasFarbe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasGlasFarbe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasGlasFarbe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasGlasFarbe::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasProfilFarbe

template <class Form, class Self>
void Z_GlasProfilFarbe::KindFields(Form& form, Self& self) {
  // The inner colour is passed even when the two-colour flag is false, so the layout does not
  // depend on the flag.
  form(self.m_RAL_Farbe, self.m_RGB_Farbe, self.m_Zweifarbig, self.m_RAL_FarbeInnen, self.m_RGB_FarbeInnen);
}

template <class Form, class Self>
void Z_GlasProfilFarbe::Record(Form& form, Self& self) {
  Z_GlasFarbBasis::Record(form, self);
  KindRecord(form, self, kSource);
}

template <class Form, class Self>
void Z_GlasProfilFarbe::Item(Form& form, Self& self) {
  KindItem<ColourKinds>(form, self);
}

Z_GlasProfilFarbe::Z_GlasProfilFarbe(Z_ID zid) : Z_GlasFarbBasis(zid) { m_TypeTag = GetClassNameDef(); }

void Z_GlasProfilFarbe::SetEmpty() {
  // The inner RGB value stays, so a colour that is made two-coloured again still has the old one
  // until it is set.
  m_Zweifarbig = false;
  m_RAL_FarbeInnen.Empty();
}

Z_GlasFarbBasis* Z_GlasProfilFarbe::CreateCopy() const { return CopyOf(*this); }

int Z_GlasProfilFarbe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProfilFarbe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProfilFarbe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasProfilFarbe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasProfilFarbe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasProfilFarbe::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasFarbBasisListe

Z_GlasFarbBasisListe::Z_GlasFarbBasisListe() : MasterList(kList) {}

Z_GlasFarbBasis* Z_GlasFarbBasisListe::CreateItemByClassName(Z_LStringW const& tag) {
  // The key is drawn before the tag is looked up, so a tag of no known kind uses one up and still
  // gives null.
  return ColourKinds::Make(tag, Z_ZidFactory::GetNewZid());
}
