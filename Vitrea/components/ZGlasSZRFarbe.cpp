/*
 * Keeps a spacer's colour, which has its own key and also refers to a catalogue colour by a second
 * one. Most of its data and its emptying come from the shared colour base; this class adds the
 * reference, the forms and the lookup by it. The archive record has grown through five versions,
 * and fields missing from older ones get fixed defaults.
 */
#include "Vitrea/components/ZGlasSZRFarbe.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasSZRFarbe";
constexpr ListForm<Z_GlasSZRFarbe> kList{.source = kSource, .make = MakeWithFreshKey, .unsorting = Unsorting::kNever};
}  // namespace

template <class Form, class Self>
void Z_GlasSZRFarbe::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 5);
  form(self.m_Zid, self.m_IdAbstandshalterFarbe, self.m_FarbText);
  // The version numbers do not rise from line to line, because the position of a field is fixed
  // apart from its version. A version 3 record holds the designation and the standard flag, but
  // its second designation becomes empty and its price group 0.
  form.SinceOr(3, self.m_Bezeichnung, {});
  form.SinceOr(5, self.m_BezeichnungT, {});
  form(self.m_RALFarbe, self.m_RGBFarbe);
  form.SinceOr(2, self.m_StandardFarbe, false);
  form.SinceOr(4, self.m_IdFarbPreisgruppe, Z_ID(0));
  // Long texts belong to records from version 4 on. The flag tells the helper whether the record
  // has any.
  TextsOrNone(form, self, version >= 4);
}

template <class Form, class Self>
void Z_GlasSZRFarbe::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  form(u"abstandshalterfarbe", self.m_IdAbstandshalterFarbe);
  form(u"farbtext", self.m_FarbText);
  form(u"bezeichnung", self.m_Bezeichnung);
  form(u"bezeichnungt", self.m_BezeichnungT);
  form(u"ralfarbe", self.m_RALFarbe);
  form(u"standardfarbe", self.m_StandardFarbe);
  // Only the RGB colour goes into the blob; the RAL colour is a named field of its own.
  form.Blob(u"archiv", BlobOf(1, self.m_RGBFarbe));
}

Z_GlasSZRFarbe::Z_GlasSZRFarbe(Z_ID zid, bool init) : ComponentColour(zid) {
  // Without `init` the text table is not set up and no field is emptied, which suits an object
  // that is about to be filled from elsewhere.
  if (init) Init();
}

void Z_GlasSZRFarbe::Init() {
  // The text table is set up before SetEmpty gives the other fields their starting values.
  m_LangTexte.InitHashTable(2, true);
  SetEmpty();
}

void Z_GlasSZRFarbe::SetEmpty() {
  EmptyColour();
  m_IdAbstandshalterFarbe = Z_ID(0);
}

bool Z_GlasSZRFarbe::CopyDataTo(Z_GlasSZRFarbe* target) const {
  return CopyMergingTexts(this, target, &Z_GlasSZRFarbe::m_LangTexte);
}

Z_GlasSZRFarbe* Z_GlasSZRFarbe::CreateCopy() const { return CopyOf(*this); }

AT_Ordnung Z_GlasSZRFarbe::CompareByFarbText(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasSZRFarbe>(a, b, &Z_GlasSZRFarbe::GetFarbText);
}

int Z_GlasSZRFarbe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSZRFarbe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSZRFarbe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasSZRFarbe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasSZRFarbe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasSZRFarbeListe

Z_GlasSZRFarbeListe::Z_GlasSZRFarbeListe() : ComponentColourList(kList) {}

Z_GlasSZRFarbe* Z_GlasSZRFarbeListe::GetElementByAbstHalterFarbeZid(Z_ID const& zid) const {
  // Compares the reference to the catalogue, not the colour's own key, so passing the latter would
  // look for the wrong thing.
  return FindBy(&Z_GlasSZRFarbe::GetIdAbstandshalterFarbe, zid);
}
