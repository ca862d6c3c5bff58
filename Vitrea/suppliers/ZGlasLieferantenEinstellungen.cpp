/*
 * Stores, exchanges, copies and merges the settings for one supplier: single values, four tables
 * of rows and a tree of product groups. Record puts everything into one versioned sequence, while
 * Item names most single values and leaves the tables and the tree to Blob. CreateCopy and
 * CopyDataAndMergeTree share CopyValuesAndRows, and differ in how they treat the keys and the
 * tree.
 */
#include "Vitrea/suppliers/ZGlasLieferantenEinstellungen.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

using Settings = Z_GlasLieferantenEinstellungen;

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasLieferantenEinstellungen";
constexpr ListForm<Settings> kList{.source = kSource, .make = MakeEmpty, .unsorting = Unsorting::kNever};

/// The table stays the same object, since a host may hold a pointer to it.
template <class Table>
void CopyRows(Owned<Table> const& source, Owned<Table>& target) {
  // A source without a table leaves the target's rows alone. Where both are the same table, going
  // on would remove the rows before they could be copied.
  if (!source || source.Get() == target.Get()) return;
  target.Ensure().RemoveAll();
  for (int index = 0; index < source->Anzahl(); ++index) {
    // An empty slot is skipped, so the target can end up with fewer rows than the source counts.
    if (auto const* row = source->GetElementByIdx(index)) target->AddTail(row->CreateCopy());
  }
}

}  // namespace

// The version numbers do not rise along the record: a number tells whether a field is present, and
// the line's place tells where. A new field needs a higher number in Version and a Since or
// SinceOr with that number.
template <class Form, class Self>
void Z_GlasLieferantenEinstellungen::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 9);
  form(self.m_Zid, self.m_IDLieferant, self.m_PreisZuschlag_Maut, self.m_PreisZuschlag_Energie);
  form(self.m_Austauschauswertung_Glas, self.m_Austauschauswertung_Abstandshalter);
  form(self.m_Austauschauswertung_Sekundaerdichtung, self.m_Austauschauswertung_Gasfuellung);
  // SinceOr names the value for a field that an older record lacks. With a version 4 record,
  // m_AbstandshalterAuswertung and m_KomponentenZuschlagArt are read, while m_Rastersprung becomes
  // 0 and m_TextTrennzeichen empty.
  form.SinceOr(3, self.m_AbstandshalterAuswertung, false);
  form.SinceOr(5, self.m_Rastersprung, 0);
  form(self.m_SprossenMitGlasRabatt, self.m_MindestmassJeSprosse, self.m_SprossenMassRunden);
  form.SinceOr(4, self.m_KomponentenZuschlagArt, kNewKomponentenZuschlagArt);
  form.SinceOr(8, self.m_SandwichZuschlagArt, kNewSandwichZuschlagArt);
  form(self.m_SprossenAuswertArt, self.m_SprossenKalkBasis, self.m_Modelle);
  form.SinceOr(6, self.m_TextTrennzeichen, Z_LStringW());
  form.Since(2, self.m_Produktgruppen);
  // The tables that came last are emptied in every version, also when the record fails before them.
  if constexpr (Form::kReads) self.m_Sprossenfelder.Ensure().RemoveAll();
  form.Since(7, self.m_Sprossenfelder);
  if constexpr (Form::kReads) {
    self.m_Flaechen.Ensure().RemoveAll();
    self.m_Verhaeltnisse.Ensure().RemoveAll();
  }
  form.Since(9, self.m_GlasFlaechenZuschlag, self.m_Flaechen, self.m_VerhaeltnisZuschlag, self.m_Verhaeltnisse);
}

/// Unlike an older record, an older blob leaves the tables that it lacks as they are.
template <class Self>
auto Z_GlasLieferantenEinstellungen::Blob(Self& self) {
  // The lambda holds the settings by reference, so it must not outlive them.
  return [&self](auto& blob) {
    // The blob counts its versions apart from the record. m_Sprossenfelder, for example, came with
    // version 3 here but with version 7 there, so the numbers cannot be carried over.
    blob.BlobVersion(6);
    blob(self.m_Modelle);
    blob.Since(2, self.m_Produktgruppen);
    blob.Since(3, self.m_Sprossenfelder);
    blob.Since(5, self.m_GlasFlaechenZuschlag, self.m_Flaechen, self.m_VerhaeltnisZuschlag, self.m_Verhaeltnisse);
  };
}

template <class Form, class Self>
void Z_GlasLieferantenEinstellungen::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  form(u"id_lieferant", self.m_IDLieferant);
  form(u"preiszuschlag_maut", self.m_PreisZuschlag_Maut);
  form(u"preiszuschlag_energie", self.m_PreisZuschlag_Energie);
  form(u"aauswertung_glas", self.m_Austauschauswertung_Glas);
  form(u"aauswertung_abstandshalter", self.m_Austauschauswertung_Abstandshalter);
  form(u"aauswertung_sekundaerdichtung", self.m_Austauschauswertung_Sekundaerdichtung);
  form(u"aauswertung_gasfuellung", self.m_Austauschauswertung_Gasfuellung);
  form(u"abstandshalterauswertung", self.m_AbstandshalterAuswertung);
  form(u"rastersprung", self.m_Rastersprung);
  form(u"trennzeichen", self.m_TextTrennzeichen);
  form(u"sprossen_mit_glasrabatt", self.m_SprossenMitGlasRabatt);
  form(u"mindestmass_je_sprosse", self.m_MindestmassJeSprosse);
  form(u"sprossenmass_runden", self.m_SprossenMassRunden);
  form(u"kompzuschlag_art", self.m_KomponentenZuschlagArt);
  form(u"sandzuschlag_art", self.m_SandwichZuschlagArt);
  form(u"sprossen_auswertart", self.m_SprossenAuswertArt);
  form(u"sprossen_kalkbasis", self.m_SprossenKalkBasis);
  // The two surcharge bases, m_GlasFlaechenZuschlag and m_VerhaeltnisZuschlag, have no name above.
  // They travel in the blob next to their tables.
  form.Blob(u"archiv", Blob(self));
}

// Creates all four tables and the tree, so that new settings can be used without null checks. Only
// the model table gets its Init here; the tree gets one in the other constructor.
Z_GlasLieferantenEinstellungen::Z_GlasLieferantenEinstellungen()
    : m_Modelle(new Z_GlasModellZuschlagListe),
      m_Produktgruppen(new Z_GlasProduktgruppenTree),
      m_Sprossenfelder(new Z_GlasSprFlaechenZuschlagListe),
      m_Flaechen(new Z_GlasFlaechenVerhaeltnisZuschlagListe),
      m_Verhaeltnisse(new Z_GlasFlaechenVerhaeltnisZuschlagListe) {
  m_Modelle->Init();
}

Z_GlasLieferantenEinstellungen::Z_GlasLieferantenEinstellungen(Z_ID zid, Z_ID supplier, bool standardProdukte,
                                                               Z_LStringW const& rootText)
    : Z_GlasLieferantenEinstellungen() {
  // The delegated constructor has already created the tree, so it can be initialised below.
  m_Zid = zid;
  m_IDLieferant = supplier;
  m_Produktgruppen->Init(standardProdukte, rootText);
}

// Resets the surcharges and the kinds of evaluation only. The keys, the flags, the separator text,
// the tables and the tree stay as they are; SetDefaultValues goes further.
void Z_GlasLieferantenEinstellungen::SetEmpty() {
  m_PreisZuschlag_Maut = m_PreisZuschlag_Energie = Z_Currency();
  m_KomponentenZuschlagArt = kNewKomponentenZuschlagArt;
  m_SandwichZuschlagArt = kNewSandwichZuschlagArt;
  m_SprossenAuswertArt = AT_SprossenAuswertArtDef{1};
  m_SprossenKalkBasis = kDefaultSprossenKalkBasis;
  m_GlasFlaechenZuschlag = m_VerhaeltnisZuschlag = AT_GlasZuschlagBasisDef{0};
}

void Z_GlasLieferantenEinstellungen::SetDefaultValues() {
  // The qualified name calls the version of this class, even if a derived class has its own.
  Settings::SetEmpty();
  m_Austauschauswertung_Glas = m_Austauschauswertung_Abstandshalter = false;
  m_Austauschauswertung_Sekundaerdichtung = m_Austauschauswertung_Gasfuellung = false;
  m_AbstandshalterAuswertung = false;
  m_Rastersprung = 0;
  m_TextTrennzeichen.Empty();
  m_SprossenMitGlasRabatt = m_MindestmassJeSprosse = m_SprossenMassRunden = false;
  // Existing model rows are kept, as Init runs only on an empty table. Ensure comes first, so the
  // table exists when Init is reached. The other tables are left alone.
  if (m_Modelle.Ensure().IsEmpty()) m_Modelle->Init();
}

Z_GlasLieferantenEinstellungen* Z_GlasLieferantenEinstellungen::CreateCopy() const {
  auto copy = std::make_unique<Settings>();
  // CopyValuesAndRows leaves both keys out, so a full copy has to take them over here.
  copy->m_Zid = m_Zid;
  copy->m_IDLieferant = m_IDLieferant;
  copy->CopyValuesAndRows(*this);
  // Fills the tree that the constructor made for the copy. Without a tree in the source, the copy
  // keeps that new one.
  if (m_Produktgruppen) m_Produktgruppen->CreateCopy(copy->m_Produktgruppen.Get());
  return copy.release();
}

// Takes over the other's values and rows but keeps its own key and supplier. The tree is merged,
// not replaced. Null gives false and changes nothing.
bool Z_GlasLieferantenEinstellungen::CopyDataAndMergeTree(Z_GlasLieferantenEinstellungen const* other) {
  if (other == nullptr) return false;
  CopyValuesAndRows(*other);
  m_Produktgruppen.Ensure().MergeTree(other->m_Produktgruppen.Get());
  return true;
}

void Z_GlasLieferantenEinstellungen::CopyValuesAndRows(Z_GlasLieferantenEinstellungen const& source) {
  // The two keys are excluded because they identify the target, the tables and the tree because
  // they are owned and need a deep copy. A new plain field is copied without a change here, but a
  // new owned one must be excluded and copied separately.
  CopyFieldsExcept(&source, this, &Settings::m_Zid, &Settings::m_IDLieferant, &Settings::m_Modelle,
                   &Settings::m_Produktgruppen, &Settings::m_Sprossenfelder, &Settings::m_Flaechen,
                   &Settings::m_Verhaeltnisse);
  CopyRows(source.m_Modelle, m_Modelle);
  CopyRows(source.m_Sprossenfelder, m_Sprossenfelder);
  CopyRows(source.m_Flaechen, m_Flaechen);
  CopyRows(source.m_Verhaeltnisse, m_Verhaeltnisse);
}

int Z_GlasLieferantenEinstellungen::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasLieferantenEinstellungen::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasLieferantenEinstellungen::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasLieferantenEinstellungen::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasLieferantenEinstellungen::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Uses the same description as Item, so what is read matches what is written.
void Z_GlasLieferantenEinstellungen::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasLieferantenEinstellungenListe

Z_GlasLieferantenEinstellungenListe::Z_GlasLieferantenEinstellungenListe() : ExchangedList(kList) {}

Z_GlasLieferantenEinstellungen* Z_GlasLieferantenEinstellungenListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasLieferantenEinstellungen::GetZid, zid);
}

// Compares the supplier's key held in the settings, not the key of the settings themselves.
Z_GlasLieferantenEinstellungen* Z_GlasLieferantenEinstellungenListe::GetElementByLieferantId(
    Z_ID const& supplier) const {
  return FindBy(&Settings::GetIDLieferant, supplier);
}
