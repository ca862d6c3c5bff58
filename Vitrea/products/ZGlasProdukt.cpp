/*
 * Carries glass products and their template, variant and sandwich kinds between memory, the binary
 * archive and the exchange item, and copies them onto one another. Each class describes its fields
 * in Record and Item and lets its base go first; the public methods pass the object to the shared
 * helpers. Total thickness and build-up text are stored values that follow the panes and cavities
 * only when a Refresh method runs. Copying starts at the most derived class and ends in
 * CopyBaseDataTo. The list at the end makes products from their tag and finds them by id or name.
 */
#include "Vitrea/products/ZGlasProdukt.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasProdukt";
constexpr Z_FixedText kNoItem = u"GlasBasis-ExchangeClass invalid!";
// Sandwich products use this text as well, since they derive from the template class.
constexpr Z_FixedText kNoTemplateItem = u"ProduktVorlage-ExchangeClass invalid!";
constexpr Z_FixedText kNoVariantItem = u"ProduktVariante-ExchangeClass invalid!";
// Settings for the base of the product list. Its elements are of several classes, so it gets a
// function that makes the right one from a tag.
constexpr ListForm<Z_GlasProdukt> kList{
    .source = kSource,
    .makeByTag = Z_GlasProduktListe::CreateItemByClassName,
    .noItemToWrite = u"GlasListe-ExchangeClass invalid!",
};

/// The edge-seal exchange mode began as a flag, and is a number from the version after that on.
template <class Form, class Mode>
void ExchangeMode(Form& form, int version, int versionWithFlag, Mode& mode) {
  // Stays false unless the data has exactly the version with the flag, and then serves as the
  // fallback for the mode. With versionWithFlag 12, a version 11 record gives mode 0, a version 12
  // record with the flag set gives 1, and version 13 brings the mode itself.
  bool flag = false;
  if (version == versionWithFlag) form(flag);
  form.SinceOr(versionWithFlag + 1, mode, AT_RandverbundAustauschDef{flag ? 1 : 0});
}

// Asks for the template first, then the variant; whatever is neither gets the sandwich label. The
// text is used only as a sort key in CompareByProduktArt.
Z_LStringW KindLabel(Z_GlasProdukt const& product) {
  if (product.IstProduktVorlage()) return u"GLAS_PRODUKTVORLAGE"_text;
  return product.IstProduktVariante() ? u"GLAS_PRODUKTVARIANTE"_text : u"GLAS_SANDWICHPRODUKT"_text;
}

/// The number of cavities in use. A build-up kind outside the valid ones counts as three panes.
std::size_t CavitiesOf(AT_ProduktAufbauArtDef kind) {
  // Relies on the enum values being pane counts: PAA_Dreifach gives 3 - 1 = 2 cavities and
  // PAA_Einfach gives 0. Replacing values outside the range also keeps a kind of 0 from wrapping
  // round to a huge unsigned number, which would send the loops below far past the last pane.
  return static_cast<std::size_t>(InRangeOr<AT_ProduktAufbauArtDef>(kind, PAA_Einfach, PAA_Vierfach, PAA_Dreifach) - 1);
}

}  // namespace

template <class Form, class Self>
void Z_GlasProdukt::Record(Form& form, Self& self) {
  // The version is kept because two steps below depend on it: the dropped text and the exchange
  // mode.
  int const version = form.Version(StaticClassName(), kSource, 13);
  form(self.m_Zid, self.m_Tag, self.m_IDLieferant, self.m_KurzBez);
  // Version 1 has one more text at this place. It is read and thrown away so that the fields after
  // it line up.
  if (version == 1) form.Skip(Z_LStringW());
  form(self.m_LangBez);
  form.Since(3, self.m_BezeichnungT);
  form(self.m_Aktiv, self.m_ZidProduktgruppe, self.m_ProduktAufbauArt, self.m_ZidDruckTextAufbau);
  form(self.m_ZidProduktRegeln, self.m_ZidAbstandshalter, self.m_ZidSekundaerDichtung, self.m_ZidGlasStufenVerbund);
  form(self.m_ZidRabattgruppe, self.m_Zuschlag, self.m_Bestellcode, self.m_LieferZeit, self.m_ZidFolgeProdukt);
  form(self.m_PreisAufAnfrage, self.m_PruefDokument, self.m_BearbeitungGesperrt);
  form(self.m_BModusGlas, self.m_BModusGlasLeiste, self.m_BModusGlasDichtung, self.m_GesamtDicke);
  form(self.m_LangTexte, self.m_Eigenschaften, self.m_TechnischeWerte, self.m_MassGrenzen);
  LayersRecord(form, self);
  // From here on each field names the version that brought it and the value for older records. A
  // new field goes to the end with a higher version, so that existing records stay readable.
  form.SinceOr(4, self.m_SortierKennung, {});
  form.SinceOr(5, self.m_IdPreisfindungsgruppe, Z_ID(0));
  // Records before version 7 give an empty build-up text, which stays empty until
  // RefreshProduktAufbau runs.
  form.SinceOr(7, self.m_ProduktAufbau, {});
  form.SinceOr(8, self.m_FolgeglasInaktiv, false);
  form.SinceOr(9, self.m_AenderbarFlags, {});
  form.SinceOr(10, self.m_BModusFuellung, false);
  form.SinceOr(11, self.m_ZidRandeinfaerbung, Z_ID(0));
  form.SinceOr(11, self.m_ZidKantenbearbeitung, Z_ID(0));
  // Version 12 holds a flag here and version 13 the number.
  ExchangeMode(form, version, 12, self.m_RandverbundAustausch);
}

template <class Form, class Self>
void Z_GlasProdukt::Item(Form& form, Self& self) {
  form.Version(4);
  form(u"zid", self.m_Zid);
  form(u"classname", self.m_Tag);
  form(u"id_lieferant", self.m_IDLieferant);
  form(u"kurzbez", self.m_KurzBez);
  form(u"langbez", self.m_LangBez);
  form(u"bezeichnungt", self.m_BezeichnungT);
  form(u"aktiv", self.m_Aktiv);
  form(u"id_produktgruppe", self.m_ZidProduktgruppe);
  form(u"produktaufbauart", self.m_ProduktAufbauArt);
  form(u"id_drucktextaufbau", self.m_ZidDruckTextAufbau);
  form(u"id_abstandshalter", self.m_ZidAbstandshalter);
  form(u"id_sekundaerdichtung", self.m_ZidSekundaerDichtung);
  form(u"id_stufenverbund", self.m_ZidGlasStufenVerbund);
  form(u"id_randeinfaerbung", self.m_ZidRandeinfaerbung);
  form(u"id_kantenbearbeitung", self.m_ZidKantenbearbeitung);
  form(u"id_rabattgruppe", self.m_ZidRabattgruppe);
  form(u"bestellcode", self.m_Bestellcode);
  form(u"lieferzeit", self.m_LieferZeit);
  form(u"id_folgeprodukt", self.m_ZidFolgeProdukt);
  form(u"preisaufanfrage", self.m_PreisAufAnfrage);
  form(u"pruefdokument", self.m_PruefDokument);
  form(u"bearbeitung_gesperrt", self.m_BearbeitungGesperrt);
  form(u"bmodusglas", self.m_BModusGlas);
  form(u"bmodusglasleiste", self.m_BModusGlasLeiste);
  form(u"bmodusglasdichtung", self.m_BModusGlasDichtung);
  form(u"bmodusfuellung", self.m_BModusFuellung);
  form(u"gesamtdicke", self.m_GesamtDicke);
  form(u"produktaufbau", self.m_ProduktAufbau);
  form(u"sortkennung", self.m_SortierKennung);
  // Id 0 stands in where the item gives no price group.
  form.Or(u"id_preisgruppe", self.m_IdPreisfindungsgruppe, Z_ID(0));
  form.Part(u"eigenschaften", self.m_Eigenschaften);
  form.Part(u"techwerte", self.m_TechnischeWerte);
  self.LayersItem(form);
  // What has no entry of its own, such as the long texts, the surcharge and the size limits,
  // travels in binary form inside this one entry.
  form.Blob(u"archiv", Blob(self));
}

template <class Self>
auto Z_GlasProdukt::Blob(Self& self) {
  // Returns the description of the binary part as a function for the item and for
  // SetDataFromArchive, so writing and reading share one field order. It holds the product by
  // reference and must run while the product exists; both uses here pass it straight on.
  return [&self](auto& blob) {
    // Counted apart from the record and the item. The exchange mode is a flag in version 4 and a
    // number in 5, the same step that the record makes from 12 to 13.
    int const version = blob.BlobVersion(5);
    blob(self.m_LangTexte, self.m_ZidProduktRegeln, self.m_Zuschlag, self.m_MassGrenzen);
    blob.SinceOr(2, self.m_FolgeglasInaktiv, false);
    blob.SinceOr(3, self.m_AenderbarFlags, {});
    ExchangeMode(blob, version, 4, self.m_RandverbundAustausch);
  };
}

// With false, neither the surcharge nor the table of the long texts is set up, and MakeParts still
// has to run, for instance through Init.
Z_GlasProdukt::Z_GlasProdukt(bool init) {
  // The fields start empty, so of Init only the owned parts are left to do.
  if (init) MakeParts();
}

// Leaves the tag unset; the derived constructors fill it in their bodies.
Z_GlasProdukt::Z_GlasProdukt(Z_ID zid, Z_ID supplier, Z_ID group)
    : m_Zid(zid), m_IDLieferant(supplier), m_ZidProduktgruppe(group) {
  MakeParts();
}

void Z_GlasProdukt::MakeParts() {
  MakeSurcharge();
  m_LangTexte.InitHashTable(10, true);
}

// The parts must be made first, because SetEmpty empties the surcharge and the long texts. The
// build-up kind is set here because SetEmpty does not assign it.
void Z_GlasProdukt::Init() {
  MakeParts();
  m_ProduktAufbauArt = PAA_Einfach;
  SetEmpty();
}

// Assigns neither the product's own id, tag, supplier and group nor the build-up kind, so the
// product keeps its identity. Thickness and build-up text become 0 and empty and are not worked
// out again from the panes.
void Z_GlasProdukt::SetEmpty() {
  m_KurzBez = m_LangBez = m_BezeichnungT = Z_LStringW();
  m_Bestellcode = m_PruefDokument = m_ProduktAufbau = m_SortierKennung = Z_LStringW();
  m_Aktiv = m_PreisAufAnfrage = m_BearbeitungGesperrt = m_FolgeglasInaktiv = false;
  m_BModusGlas = m_BModusGlasLeiste = m_BModusGlasDichtung = m_BModusFuellung = false;
  m_RandverbundAustausch = AT_RandverbundAustauschDef{0};
  m_ZidProduktRegeln.RemoveAll();
  m_LieferZeit = 0;
  m_GesamtDicke = 0.0;
  EmptySurcharge();
  m_LangTexte.RemoveAll();
  m_Eigenschaften.SetEmpty();
  m_TechnischeWerte.SetEmpty();
  m_MassGrenzen.SetEmpty();
  m_AenderbarFlags.SetEmpty();
  EmptyLayers();
}

// Not const: it stores the new total, which GetCachedGesamtDicke returns from then on.
double Z_GlasProdukt::GetRefreshedGesamtDicke() {
  RefreshGesamtDicke();
  return m_GesamtDicke;
}

Z_LStringW Z_GlasProdukt::GetRefreshedProduktAufbau() {
  RefreshProduktAufbau();
  return m_ProduktAufbau;
}

void Z_GlasProdukt::RefreshGesamtDicke() {
  // There is one pane more than there are cavities, so the first pane is counted ahead of the loop
  // and each round adds a cavity and the pane behind it. Triple glazing with panes of 4 and
  // cavities of 16 gives 4 + 20 + 20 = 44.
  double total = m_Scheiben[0].GetGlasDicke();
  for (std::size_t i = 0; i < CavitiesOf(m_ProduktAufbauArt); ++i) {
    total += m_SZRs[i].GetSZRDicke() + m_Scheiben[i + 1].GetGlasDicke();
  }
  SetGesamtDicke(total);
}

// Walks the layers in the same order as RefreshGesamtDicke. A double build-up gives three numbers
// joined by two hyphens: pane 0, cavity 0, pane 1. A single pane gives its thickness alone.
void Z_GlasProdukt::RefreshProduktAufbau() {
  Z_LStringW text = MakeString(m_Scheiben[0].GetGlasDicke(), 1, false);
  for (std::size_t i = 0; i < CavitiesOf(m_ProduktAufbauArt); ++i) {
    text += u"-"_text + MakeString(m_SZRs[i].GetSZRDicke(), 1, false);
    text += u"-"_text + MakeString(m_Scheiben[i + 1].GetGlasDicke(), 1, false);
  }
  SetProduktAufbau(text);
}

bool Z_GlasProdukt::CopyBaseDataTo(Z_GlasProdukt* target) const {
  using Product = Z_GlasProdukt;
  // Id and tag are left out so that the target stays the product it is, of its own class. Panes
  // and cavities are left out because CopyLayersFrom brings them below. The long texts are merged
  // rather than replaced. If this step fails, the rest is not touched.
  if (!CopyMergingTexts(this, target, &Product::m_LangTexte, &Product::m_Zid, &Product::m_Tag, &Product::m_Scheiben,
                        &Product::m_SZRs)) {
    return false;
  }
  target->m_Eigenschaften.CopyData(&m_Eigenschaften);
  target->m_TechnischeWerte.CopyData(&m_TechnischeWerte);
  target->CopyLayersFrom(*this);
  // A follow-up product is not carried between a variant and a product that is none. This has to
  // come after the copy, which has just brought the source's id into the target.
  if (IstProduktVariante() != target->IstProduktVariante()) target->SetZidFolgeProdukt(Z_ID(0));
  return true;
}

// Compares the stored texts and refreshes nothing, so a product whose panes have changed since the
// last refresh sorts by its old text. CompareByGesamtDicke uses the stored total in the same way.
AT_Ordnung Z_GlasProdukt::CompareByProduktAufbau(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasProdukt>(a, b, &Z_GlasProdukt::GetCachedProduktAufbau);
}

AT_Ordnung Z_GlasProdukt::CompareByProduktAufbauArt(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasProdukt>(a, b, &Z_GlasProdukt::GetProduktAufbauArt);
}

AT_Ordnung Z_GlasProdukt::CompareByGesamtDicke(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareAs<Z_GlasProdukt>(a, b, [](auto const& first, auto const& second) {
    double const own = first.GetCachedGesamtDicke();
    double const other = second.GetCachedGesamtDicke();
    return std::isunordered(own, other) ? ORD_Less : Order(own, other);
  });
}

// In plain text order the labels put variants before templates and templates before sandwich
// products.
AT_Ordnung Z_GlasProdukt::CompareByProduktArt(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasProdukt>(a, b, KindLabel);
}

int Z_GlasProdukt::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProdukt::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const { StoreRecord(*this, archive, info); }

void Z_GlasProdukt::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasProdukt::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasProdukt::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Fills only the fields listed in Blob, such as the long texts, product rules, surcharge and size
// limits; the others keep their values.
void Z_GlasProdukt::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasProduktVorlage

template <class Form, class Self>
void Z_GlasProduktVorlage::Record(Form& form, Self& self) {
  Z_GlasProdukt::Record(form, AsBase<Z_GlasProdukt>(self));
  // A version of its own after the base fields lets this class gain fields without a change to the
  // base version.
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_ZidGrundPreisErmittlung, self.m_ZidGrundPreisErmittlung_AM);
}

template <class Form, class Self>
void Z_GlasProduktVorlage::Item(Form& form, Self& self) {
  Z_GlasProdukt::Item(form, AsBase<Z_GlasProdukt>(self));
  form.Version(1, self.LowerClassName());
  form(u"id_grundpreisermittlung", self.m_ZidGrundPreisErmittlung);
  form(u"id_grundpreisermittlung_am", self.m_ZidGrundPreisErmittlung_AM);
}

Z_GlasProduktVorlage::Z_GlasProduktVorlage(Z_ID zid, Z_ID supplier, Z_ID group) : Z_GlasProdukt(zid, supplier, group) {
  // The tag is saved with the product and tells the list which class to make on loading, so each
  // class sets its own.
  m_Tag = GetClassNameDef();
}

Z_GlasProdukt* Z_GlasProduktVorlage::CreateCopy() const { return CopyDataToNew(*this); }

bool Z_GlasProduktVorlage::CopyDataTo(Z_GlasProdukt* target) const {
  // A target of another kind, or a null one, fails the cast and skips the two price ids;
  // CopyBaseDataTo then deals with the target in every case.
  if (auto* other = dynamic_cast<Z_GlasProduktVorlage*>(target)) {
    other->m_ZidGrundPreisErmittlung = m_ZidGrundPreisErmittlung;
    other->m_ZidGrundPreisErmittlung_AM = m_ZidGrundPreisErmittlung_AM;
  }
  return CopyBaseDataTo(target);
}

int Z_GlasProduktVorlage::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktVorlage::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktVorlage::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktVorlage::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoTemplateItem);
}

bool Z_GlasProduktVorlage::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoTemplateItem);
}

// Z_GlasProduktVariante

template <class Form, class Self>
void Z_GlasProduktVariante::Record(Form& form, Self& self) {
  Z_GlasProdukt::Record(form, AsBase<Z_GlasProdukt>(self));
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_ZidProduktVorlage);
}

template <class Form, class Self>
void Z_GlasProduktVariante::Item(Form& form, Self& self) {
  Z_GlasProdukt::Item(form, AsBase<Z_GlasProdukt>(self));
  // Follows the base fields without a version entry of its own; only the record has one for this
  // class.
  form(u"id_produktvorlage", self.m_ZidProduktVorlage);
}

Z_GlasProduktVariante::Z_GlasProduktVariante(Z_ID zid, Z_ID supplier, Z_ID group)
    : Z_GlasProdukt(zid, supplier, group) {
  m_Tag = GetClassNameDef();
}

// CopyBaseDataTo leaves the id out, so the copy gets a new one from the factory here. Templates
// and sandwich products pass no id to the helper.
Z_GlasProdukt* Z_GlasProduktVariante::CreateCopy() const { return CopyDataToNew(*this, Z_ZidFactory::GetNewZid()); }

bool Z_GlasProduktVariante::CopyDataTo(Z_GlasProdukt* target) const {
  // The link to the template is copied between variants only. A target of another kind still
  // receives the shared fields.
  if (auto* other = dynamic_cast<Z_GlasProduktVariante*>(target)) other->m_ZidProduktVorlage = m_ZidProduktVorlage;
  return CopyBaseDataTo(target);
}

int Z_GlasProduktVariante::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktVariante::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktVariante::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktVariante::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoVariantItem);
}

bool Z_GlasProduktVariante::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoVariantItem);
}

// Z_SandwichProdukt

template <class Form, class Self>
void Z_SandwichProdukt::Record(Form& form, Self& self) {
  Z_GlasProduktVorlage::Record(form, self);
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_SandwichAuswertungsArt);
  // Version 1 records have no such field and get the same constant that SetEmpty assigns.
  form.SinceOr(2, self.m_SandwichPostextArt, kNewSandwichPostextArt);
}

template <class Form, class Self>
void Z_SandwichProdukt::Item(Form& form, Self& self) {
  Z_GlasProduktVorlage::Item(form, self);
  // The template part has already used this object's class name for its own version, so the suffix
  // keeps the second entry apart.
  form.Version(1, self.LowerClassName() + u"_add"_text);
  form(u"sandwich_auswertungsart", self.m_SandwichAuswertungsArt);
  form(u"sandwich_postextart", self.m_SandwichPostextArt);
}

Z_SandwichProdukt::Z_SandwichProdukt(Z_ID zid, Z_ID supplier, Z_ID group) : Z_GlasProduktVorlage(zid, supplier, group) {
  // Runs after the template constructor and replaces the tag set there; without it, the product
  // would be saved under the template's tag.
  m_Tag = GetClassNameDef();
}

// The two sandwich settings go back to the values of a new product, not to zero or null.
void Z_SandwichProdukt::SetEmpty() {
  Z_GlasProduktVorlage::SetEmpty();
  m_SandwichAuswertungsArt = kNewSandwichAuswertungsArt;
  m_SandwichPostextArt = kNewSandwichPostextArt;
}

Z_GlasProdukt* Z_SandwichProdukt::CreateCopy() const { return CopyDataToNew(*this); }

bool Z_SandwichProdukt::CopyDataTo(Z_GlasProdukt* target) const {
  // First link of the chain: a sandwich target takes these two fields, then the template's price
  // ids, then the shared fields. A plain template target fails this cast but passes the next one.
  if (auto* other = dynamic_cast<Z_SandwichProdukt*>(target)) {
    other->m_SandwichAuswertungsArt = m_SandwichAuswertungsArt;
    other->m_SandwichPostextArt = m_SandwichPostextArt;
  }
  return Z_GlasProduktVorlage::CopyDataTo(target);
}

int Z_SandwichProdukt::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_SandwichProdukt::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_SandwichProdukt::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_SandwichProdukt::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoTemplateItem);
}

bool Z_SandwichProdukt::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoTemplateItem);
}

// Z_GlasProduktListe

Z_GlasProduktListe::Z_GlasProduktListe() : PagedList(kList) {}

// The new product starts with a fresh id. If a record is loaded into it afterwards, the stored id
// takes its place, since the id is among the record's fields.
Z_GlasProdukt* Z_GlasProduktListe::CreateItemByClassName(Z_LStringW const& tag) {
  return ProductKinds::Make(tag, Z_ZidFactory::GetNewZid());
}

Z_GlasProdukt* Z_GlasProduktListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasProdukt::GetZid, zid);
}

// Looks at the short name alone and so cannot tell apart products of two suppliers that share one;
// the method below takes the supplier into account.
Z_GlasProdukt* Z_GlasProduktListe::GetElementByKey(Z_LStringW const& name) const {
  return FindBy(&Z_GlasProdukt::GetKurzBez, name);
}

Z_GlasProdukt* Z_GlasProduktListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                     Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}
