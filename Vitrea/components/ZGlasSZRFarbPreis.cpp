/*
 * Keeps the surcharge row for one spacer colour: creation, emptying, change of the surcharge and
 * both outside forms. A row may exist without a surcharge, so the setters deal with that state
 * themselves. The archive record holds the surcharge among its fields, while the exchange item
 * puts it alone in the blob. The list finds rows by the colour they refer to.
 */
#include "Vitrea/components/ZGlasSZRFarbPreis.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasSZRFarbPreis";
constexpr ListForm<Z_GlasSZRFarbPreis> kList{.source = kSource, .make = MakeEmpty};
}  // namespace

template <class Form, class Self>
void Z_GlasSZRFarbPreis::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 3);
  form(self.m_IdGlasSZRFarbe, self.m_Zuschlag, self.m_Bestellcode);
  form.SinceOr(2, self.m_Lieferzeit, 0);
  // Rows from records before version 3 count as active, although the field itself starts as false.
  // A version 1 record also gets delivery time 0; a version 2 record keeps the one it stores.
  form.SinceOr(3, self.m_Aktiv, true);
}

template <class Form, class Self>
void Z_GlasSZRFarbPreis::Item(Form& form, Self& self) {
  form.Version(1);
  // Z_GlasSZRFarbe uses this same item name for another key, that of the catalogue colour.
  form(u"abstandshalterfarbe", self.m_IdGlasSZRFarbe);
  form(u"bestellcode", self.m_Bestellcode);
  form(u"lieferzeit", self.m_Lieferzeit);
  form(u"aktiv", self.m_Aktiv);
  form.Blob(u"archiv", BlobOf(1, self.m_Zuschlag));
}

Z_GlasSZRFarbPreis::Z_GlasSZRFarbPreis(AT_GlasPreisBezugDef bezug, bool init) {
  // Without this step the row stays inactive as well, because only SetEmpty turns the flag on.
  if (init) Init(bezug);
}

void Z_GlasSZRFarbPreis::Init(AT_GlasPreisBezugDef bezug) {
  // The surcharge has to exist before SetEmpty empties it. The price reference given here survives
  // that emptying.
  MakeSurcharge(bezug);
  SetEmpty();
}

void Z_GlasSZRFarbPreis::SetEmpty() {
  m_IdGlasSZRFarbe = Z_ID(0);
  EmptySurcharge();
  m_Bestellcode.Empty();
  m_Lieferzeit = 0;
  m_Aktiv = true;
}

Z_GlasSZRFarbPreis* Z_GlasSZRFarbPreis::CreateCopy() const { return CopyOf(*this); }

void Z_GlasSZRFarbPreis::SetGlasZuschlag(Z_GlasZuschlag const* source) {
  // Ensure comes first so that a row built without a surcharge can take the data too. The source
  // is only read and stays with the caller.
  if (source != nullptr) m_Zuschlag.Ensure().CopyData(source);
}

void Z_GlasSZRFarbPreis::SetGlasPreisBezug(AT_GlasPreisBezugDef const& bezug) {
  // On a row without a surcharge the reference is not remembered, so a surcharge made later does
  // not get it from here.
  if (m_Zuschlag) m_Zuschlag->SetPreisBezug(bezug);
}

int Z_GlasSZRFarbPreis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSZRFarbPreis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSZRFarbPreis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasSZRFarbPreis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasSZRFarbPreis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasSZRFarbPreisListe

Z_GlasSZRFarbPreisListe::Z_GlasSZRFarbPreisListe() : ExchangedList(kList) {}

Z_GlasSZRFarbPreis* Z_GlasSZRFarbPreisListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasSZRFarbPreis::GetIdGlasSZRFarbe, zid);
}

bool Z_GlasSZRFarbPreisListe::CopyDataTo(Z_GlasSZRFarbPreisListe* target) const { return CopyEachTo(target); }
