/*
 * Keeps the data of an edge colouring: its empty state, its copying and its two outside forms.
 * Record lays out the versioned archive record, while Item writes named fields and packs the owned
 * objects and colours into one blob. Blob describes that packed part once, for Item and for
 * SetDataFromArchive. The list of base glass kinds is an owned object, so emptying, copying and
 * replacing each treat it apart from the plain fields.
 */
#include "Vitrea/components/ZGlasRandeinfaerbungen.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasRandeinfaerbungen";
constexpr ListForm<Z_GlasRandeinfaerbungen> kList{.source = kSource, .make = MakeWithFreshKey};
}  // namespace

template <class Form, class Self>
void Z_GlasRandeinfaerbungen::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 5);
  RecordHead(form, self, version);
  form(self.m_ZugabeMass);
  // The version decides which fields a record holds, not where they stand. A version 4 record has
  // no price reference at this place but does have the delivery time at the end; a version 1
  // record has neither, and its delivery time becomes 0.
  form.Since(5, self.m_GlasPreisBezug);
  form(self.m_Bestellcode, self.m_LangTexte, self.m_Zuschlag, self.m_GlasBasisGlasArtListe);
  form(self.m_RAL_Farbe, self.m_RGB_Farbe);
  form.SinceOr(2, self.m_Lieferzeit, 0);
}

template <class Self>
auto Z_GlasRandeinfaerbungen::Blob(Self& self) {
  // The surcharge comes before the long texts here but after them in Record, so the two layouts
  // cannot stand in for each other. The deduced return type needs this body to come before
  // SetDataFromArchive.
  return BlobOf(1, self.m_Zuschlag, self.m_LangTexte, self.m_GlasBasisGlasArtListe, self.m_RAL_Farbe, self.m_RGB_Farbe);
}

template <class Form, class Self>
void Z_GlasRandeinfaerbungen::Item(Form& form, Self& self) {
  form.Version(2);
  KeysAndNames(form, self);
  form(u"aktiv", self.m_Aktiv);
  form(u"zugabemass", self.m_ZugabeMass);
  form(u"bestellcode", self.m_Bestellcode);
  form(u"lieferzeit", self.m_Lieferzeit);
  form(u"glaspreisbezug", self.m_GlasPreisBezug);
  form.Blob(u"archiv", Blob(self));
}

Z_GlasRandeinfaerbungen::Z_GlasRandeinfaerbungen(bool init) {
  if (init) Init();
}

Z_GlasRandeinfaerbungen::Z_GlasRandeinfaerbungen(Z_ID zid, Z_ID supplier) : EdgeWork(zid, supplier) { Init(); }

void Z_GlasRandeinfaerbungen::SetEmpty() {
  EdgeWork::SetEmpty();
  m_ZugabeMass = 0.0;
  // This differs from the field's initial value, kUnknownPreisBezug, which an entry has until
  // something sets it.
  m_GlasPreisBezug = kNewPreisBezug;
  m_RAL_Farbe.Empty();
  Z_GlasBasisGlasArtListe& kinds = m_GlasBasisGlasArtListe.Ensure();
  // Clearing before refilling keeps the result the same however often this runs: a second call
  // again leaves five kinds, not ten.
  kinds.RemoveAll();
  for (AT_BasisGlasArtDef const kind :
       {BGA_EinfachGlas, BGA_EinfachESGlas, BGA_OrnamentGlas, BGA_OrnamentESGlas, BGA_VerbundGlas}) {
    kinds.AddTail(new Z_GlasBasisGlasArt(kind));
  }
}

bool Z_GlasRandeinfaerbungen::CopyDataTo(Z_GlasRandeinfaerbungen* target) const {
  // The list is named here to be handled apart and is copied by the next step. The early return
  // also keeps a null target from being dereferenced there.
  if (!CopyEntry(this, target, &Z_GlasRandeinfaerbungen::m_GlasBasisGlasArtListe)) return false;
  CopyListInto(m_GlasBasisGlasArtListe, target->m_GlasBasisGlasArtListe);
  return true;
}

void Z_GlasRandeinfaerbungen::SetZulGasartenListe(Z_GlasBasisGlasArtListe* list) {
  // The test for the entry's own list must come before RemoveAll, which would otherwise strip the
  // very list that is being set.
  if (list == nullptr || list == m_GlasBasisGlasArtListe.Get()) return;
  if (m_GlasBasisGlasArtListe) m_GlasBasisGlasArtListe->RemoveAll();
  m_GlasBasisGlasArtListe.ResetWithoutDeleting(list);
}

int Z_GlasRandeinfaerbungen::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasRandeinfaerbungen::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasRandeinfaerbungen::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasRandeinfaerbungen::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasRandeinfaerbungen::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Uses the same description as Item, so a change to Blob alters writing and reading together.
void Z_GlasRandeinfaerbungen::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasRandeinfaerbungenListe

Z_GlasRandeinfaerbungenListe::Z_GlasRandeinfaerbungenListe() : ExchangedList(kList) {}

Z_GlasRandeinfaerbungen* Z_GlasRandeinfaerbungenListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasRandeinfaerbungen::GetZid, zid);
}

Z_GlasRandeinfaerbungen* Z_GlasRandeinfaerbungenListe::GetElementByKey(Z_LStringW const& name) const {
  return FindBy(&Z_GlasRandeinfaerbungen::GetKurzBez, name);
}
