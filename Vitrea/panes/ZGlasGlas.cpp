/*
 * Stores, exchanges and copies the panes of a catalogue, from plain glass to sandwich panels, and
 * finds them in their list. The archive methods run through the Record templates and the exchange
 * methods through the Item templates, where a derived class hands its base part on before it adds
 * its own. Each constructor sets the class tag and, for laminates and sandwich panels, the flag of
 * the thickness list. That has to happen before any data arrives, because the list chooses the
 * class of its options by the flag.
 */
#include "Vitrea/panes/ZGlasGlas.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/Kinds.h"
#include "Vitrea/framework/Thicknesses.h"

using namespace vitrea;

namespace {

using PaneKinds = Kinds<Z_GlasGlas, Z_GlasEinfachGlas, Z_GlasEinfachESGlas, Z_GlasOrnamentGlas, Z_GlasOrnamentESGlas,
                        Z_GlasVerbundGlas, Z_GlasOrnamentVerbundGlas, Z_GlasSandwich>;

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasGlas";
// Shared by Item and KindItem, so that all kinds of pane open their items with the same version.
constexpr int kItemVersion = 3;
// The texts for an unusable item. The patterned panes pass none of them to WriteItem and ReadItem.
constexpr Z_FixedText kNoItem = u"GlasBasis-ExchangeClass invalid!";
constexpr Z_FixedText kNoPlainItem = u"EinfachGlas-ExchangeClass invalid!";
constexpr Z_FixedText kNoToughenedItem = u"EinfachESGlas-ExchangeClass invalid!";
constexpr Z_FixedText kNoLaminateItem = u"VerbundGlas-ExchangeClass invalid!";
constexpr Z_FixedText kNoSandwichItem = u"Z_GlasSandwich-ExchangeClass invalid!";
constexpr ListForm<Z_GlasGlas> kList{
    .source = kSource,
    .makeByTag = Z_GlasGlasListe::CreateItemByClassName,
    .noItem = u"GlasListe-ExchangeClass invalid!",
    .badChild = u"GlasListe: Glas-Class invalid!",
};

/// Reads past the four numbers that one version of the record and one of the blob had.
template <class Form>
void SkipFourNumbers(Form& form) {
  // One variable takes all four in turn, as only the place in the data matters.
  std::int32_t dropped = 0;
  form(dropped, dropped, dropped, dropped);
}

}  // namespace

template <class Form, class Self>
void Z_GlasGlas::Record(Form& form, Self& self) {
  // Seven versions differ in which fields they hold. A version 5 record, for example, has the
  // transparency and the three places of use, ends with four numbers that are skipped, and leaves
  // the delivery times by shape at 0.
  int const version = form.Version(StaticClassName(), kSource, 7);
  form(self.m_Zid, self.m_GlasClassName, self.m_IDLieferant, self.m_KurzBez);
  // Only version 1 has a further text between the short and the long name; it is read and dropped.
  if (version == 1) form.Skip(Z_LStringW());
  form(self.m_LangBez);
  form.Since(3, self.m_BezeichnungT);
  form(self.m_Aktiv);
  form.SinceOr(4, self.m_Transparent, false);
  form(self.m_RAL_Farbe, self.m_RGB_Farbe, self.m_IdGlasFarbe, self.m_Gewicht, self.m_SortierKennung);
  form(self.m_IdBeschichtung, self.m_IdBeschichtung2, self.m_SkizzenNr, self.m_LieferZeit);
  // The record has these times from version 7 on, the blob from version 5 on, because the two
  // count their versions separately.
  ShapeDeliveryTimes(form, self, 7);
  form(self.m_IdFolgeGlas, self.m_IdPreisfindungsgruppe, self.m_LangTexte, self.m_Eigenschaften);
  // The options are read as the class that the list's flags name. The record does not hold the
  // flags, so the pane must already be of the right kind here.
  form(self.m_DickeListe, self.m_DickenText);
  // A version 1 record does not limit the places of use, so such a pane counts as usable in all
  // three.
  form.SinceOr(2, self.m_AlsAussenScheibe, true);
  form.SinceOr(2, self.m_AlsMittelScheibe, true);
  form.SinceOr(2, self.m_AlsInnenScheibe, true);
  if (version == 5) SkipFourNumbers(form);
}

template <class Form, class Self>
void Z_GlasGlas::Item(Form& form, Self& self) {
  // If the version is refused, nothing is touched, and a pane that is being read keeps its old
  // values.
  if (form.Version(kItemVersion)) Values(form, self);
}

template <class Form, class Self>
void Z_GlasGlas::KindItem(Form& form, Self& self) {
  // A kind has a second version under its own class name. The values follow only if both versions
  // are accepted; the base type is passed on because the values are all members of Z_GlasGlas.
  if (form.Version(kItemVersion) && form.Version(1, self.LowerClassName())) Values(form, AsBase<Z_GlasGlas>(self));
}

template <class Form, class Self>
void Z_GlasGlas::Values(Form& form, Self& self) {
  // Clears what an earlier use left behind, the long texts above all. The test must be made at
  // compile time: when writing, self is const and SetEmpty could not be called.
  if constexpr (Form::kReads) self.SetEmpty();
  form(u"zid", self.m_Zid);
  form(u"classname", self.m_GlasClassName);
  form(u"id_lieferant", self.m_IDLieferant);
  form(u"kurzbez", self.m_KurzBez);
  form(u"langbez", self.m_LangBez);
  form(u"bezeichnungt", self.m_BezeichnungT);
  form(u"aktiv", self.m_Aktiv);
  // The names are part of the exchange format and do not always follow the members, as here, so
  // renaming a member must not change them.
  form(u"id_farbbasis", self.m_IdGlasFarbe);
  form(u"gewicht", self.m_Gewicht);
  form(u"sortkennung", self.m_SortierKennung);
  form(u"id_beschichtung", self.m_IdBeschichtung);
  form(u"id_beschichtung2", self.m_IdBeschichtung2);
  form(u"skizzennr", self.m_SkizzenNr);
  form(u"lieferzeit", self.m_LieferZeit);
  form(u"id_folgeglas", self.m_IdFolgeGlas);
  form(u"id_preisgruppe", self.m_IdPreisfindungsgruppe);
  form(u"dickentext", self.m_DickenText);
  form(u"aussen", self.m_AlsAussenScheibe);
  form(u"mitte", self.m_AlsMittelScheibe);
  form(u"innen", self.m_AlsInnenScheibe);
  form.Part(u"eigenschaften", self.m_Eigenschaften);
  form.Blob(u"archiv", Blob(self));
}

// The function returned holds a reference to the pane and must not outlive it. Its type is
// deduced, so this definition has to stand before SetDataFromArchive, which is no template.
template <class Self>
auto Z_GlasGlas::Blob(Self& self) {
  return [&self](auto& blob) {
    // Version 1 of the blob has no transparency. Version 3 has it, followed by four numbers to
    // skip, and still lacks the delivery times by shape, which become 0.
    int const version = blob.BlobVersion(5);
    blob(self.m_LangTexte, self.m_RAL_Farbe, self.m_RGB_Farbe, self.m_DickeListe);
    blob.SinceOr(2, self.m_Transparent, false);
    if (version == 3) SkipFourNumbers(blob);
    ShapeDeliveryTimes(blob, self, 5);
  };
}

template <class Form, class Self>
void Z_GlasGlas::ShapeDeliveryTimes(Form& form, Self& self, int since) {
  // Older data gives 0 for each shape; the general delivery time is not carried over.
  form.SinceOr(since, self.m_LieferZeitSchraeg, 0);
  form.SinceOr(since, self.m_LieferZeitRund, 0);
  form.SinceOr(since, self.m_LieferZeitSonstig, 0);
}

// The class tag is left to the constructors of the kinds.
Z_GlasGlas::Z_GlasGlas(Z_ID zid, Z_ID supplier) : m_Zid(zid), m_IDLieferant(supplier) {}

// A stored "/4/6/8/" comes back as "4/6/8".
Z_LStringW Z_GlasGlas::GetDickenTextList() const { return WithoutOuterSlashes(m_DickenText); }

// Leaves the key, the class tag, the RGB value, the following pane, the price group, the
// properties and the thickness list as they are.
void Z_GlasGlas::SetEmpty() {
  m_KurzBez = m_LangBez = m_BezeichnungT = Z_LStringW();
  m_SortierKennung = m_RAL_Farbe = m_SkizzenNr = m_DickenText = Z_LStringW();
  // An emptied pane may be used at none of the three places, unlike one from a version 1 record.
  m_Aktiv = m_Transparent = m_AlsAussenScheibe = m_AlsMittelScheibe = m_AlsInnenScheibe = false;
  m_Gewicht = 0.0;
  m_LieferZeit = m_LieferZeitSchraeg = m_LieferZeitRund = m_LieferZeitSonstig = 0;
  // These references get the factory's special key for no entry, not a default-constructed one.
  m_IDLieferant = m_IdGlasFarbe = m_IdBeschichtung = m_IdBeschichtung2 = Z_ZidFactory::GetZidKeinenEintrag();
  m_LangTexte.RemoveAll();
}

bool Z_GlasGlas::CopyBaseDataTo(Z_GlasGlas* target) const {
  // The long texts are named separately because they are merged with those of the target.
  return CopyMergingTexts(this, target, &Z_GlasGlas::m_LangTexte, &Z_GlasGlas::m_Display);
}

template <class Kind>
Kind* Z_GlasGlas::CopyAs() const {
  // The constructor of the kind sets the tag and the list flag before the data is copied in, and
  // the pointer frees the copy if copying throws. Only the members of Z_GlasGlas come along, so a
  // kind with members of its own has to copy them itself.
  auto copy = std::make_unique<Kind>();
  CopyBaseDataTo(copy.get());
  return copy.release();
}

int Z_GlasGlas::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasGlas::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const { StoreRecord(*this, archive, info); }

void Z_GlasGlas::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasGlas::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasGlas::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Fills only what the blob holds; the named values of the item stay as they are.
void Z_GlasGlas::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasEinfachGlas

template <class Form, class Self>
void Z_GlasEinfachGlas::Record(Form& form, Self& self) {
  Z_GlasGlas::Record(form, AsBase<Z_GlasGlas>(self));
  // The kind adds no field, but its version is still an entry in the record. Leaving it out would
  // shift all that follows.
  form.Version(StaticClassName(), kSource, 1);
}

template <class Form, class Self>
void Z_GlasEinfachGlas::Item(Form& form, Self& self) {
  KindItem(form, self);
}

Z_GlasEinfachGlas::Z_GlasEinfachGlas(Z_ID zid, Z_ID supplier) : Z_GlasGlas(zid, supplier) {
  m_GlasClassName = GetClassNameDef();
}

Z_GlasGlas* Z_GlasEinfachGlas::CreateCopy() const { return CopyAs<Z_GlasEinfachGlas>(); }

int Z_GlasEinfachGlas::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasEinfachGlas::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasEinfachGlas::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasEinfachGlas::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoPlainItem);
}

bool Z_GlasEinfachGlas::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoPlainItem);
}

// Z_GlasEinfachESGlas

template <class Form, class Self>
void Z_GlasEinfachESGlas::Record(Form& form, Self& self) {
  Z_GlasEinfachGlas::Record(form, AsBase<Z_GlasEinfachGlas>(self));
  // The third version in a row: a toughened pane's record has those of Z_GlasGlas and
  // Z_GlasEinfachGlas before it.
  form.Version(StaticClassName(), kSource, 1);
}

template <class Form, class Self>
void Z_GlasEinfachESGlas::Item(Form& form, Self& self) {
  // Unlike the record, the item gets no further version for the toughened kind here.
  Z_GlasEinfachGlas::Item(form, AsBase<Z_GlasEinfachGlas>(self));
}

Z_GlasEinfachESGlas::Z_GlasEinfachESGlas(Z_ID zid, Z_ID supplier) : Z_GlasEinfachGlas(zid, supplier) {
  // The base constructor has already set the tag of the plain pane, which this replaces.
  m_GlasClassName = GetClassNameDef();
}

Z_GlasGlas* Z_GlasEinfachESGlas::CreateCopy() const { return CopyAs<Z_GlasEinfachESGlas>(); }

int Z_GlasEinfachESGlas::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasEinfachESGlas::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasEinfachESGlas::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasEinfachESGlas::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoToughenedItem);
}

bool Z_GlasEinfachESGlas::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoToughenedItem);
}

// Z_GlasOrnamentGlas

template <class Form, class Self>
void Z_GlasOrnamentGlas::Record(Form& form, Self& self) {
  Z_GlasGlas::Record(form, AsBase<Z_GlasGlas>(self));
  form.Version(StaticClassName(), kSource, 1);
  auto& pattern = self.m_Pattern;
  // The toughened and the laminated patterned pane pass through here too, so a change to these
  // fields alters the records of all three kinds.
  form(pattern.idOrnamentBasis, pattern.strukturVerlauf, pattern.strukturSeite, pattern.zuschlagSatzStI);
}

template <class Form, class Self>
void Z_GlasOrnamentGlas::Item(Form& form, Self& self) {
  KindItem(form, self);
  form(u"id_ornamentbasis", self.m_Pattern.idOrnamentBasis);
  form(u"strkuturverlauf", self.m_Pattern.strukturVerlauf);  // peers spell it this way
  form(u"strukturseite", self.m_Pattern.strukturSeite);
  form(u"zuschlagsatz", self.m_Pattern.zuschlagSatzStI);
}

Z_GlasOrnamentGlas::Z_GlasOrnamentGlas(Z_ID zid, Z_ID supplier) : Z_GlasGlas(zid, supplier) {
  m_GlasClassName = GetClassNameDef();
}

void Z_GlasOrnamentGlas::Init() { m_Pattern = Pattern(); }

void Z_GlasOrnamentGlas::SetEmpty() {
  Z_GlasGlas::SetEmpty();
  // The pattern is no member of Z_GlasGlas, so the call above does not reset it.
  Init();
}

template <class Kind>
Kind* Z_GlasOrnamentGlas::CopyPatternedAs() const {
  Kind* copy = CopyAs<Kind>();
  // CopyAs knows nothing of the pattern; without this line the copy would have the default one.
  copy->m_Pattern = m_Pattern;
  return copy;
}

Z_GlasGlas* Z_GlasOrnamentGlas::CreateCopy() const { return CopyPatternedAs<Z_GlasOrnamentGlas>(); }

int Z_GlasOrnamentGlas::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasOrnamentGlas::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasOrnamentGlas::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasOrnamentGlas::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasOrnamentGlas::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasOrnamentESGlas

template <class Form, class Self>
void Z_GlasOrnamentESGlas::Record(Form& form, Self& self) {
  Z_GlasOrnamentGlas::Record(form, AsBase<Z_GlasOrnamentGlas>(self));
  form.Version(StaticClassName(), kSource, 1);
}

template <class Form, class Self>
void Z_GlasOrnamentESGlas::Item(Form& form, Self& self) {
  Z_GlasOrnamentGlas::Item(form, AsBase<Z_GlasOrnamentGlas>(self));
}

Z_GlasOrnamentESGlas::Z_GlasOrnamentESGlas(Z_ID zid, Z_ID supplier) : Z_GlasOrnamentGlas(zid, supplier) {
  m_GlasClassName = GetClassNameDef();
}

Z_GlasGlas* Z_GlasOrnamentESGlas::CreateCopy() const { return CopyPatternedAs<Z_GlasOrnamentESGlas>(); }

int Z_GlasOrnamentESGlas::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasOrnamentESGlas::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasOrnamentESGlas::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasOrnamentESGlas::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasOrnamentESGlas::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasVerbundGlas

template <class Form, class Self>
void Z_GlasVerbundGlas::Record(Form& form, Self& self) {
  Z_GlasGlas::Record(form, AsBase<Z_GlasGlas>(self));
  form.Version(StaticClassName(), kSource, 1);
}

template <class Form, class Self>
void Z_GlasVerbundGlas::Item(Form& form, Self& self) {
  KindItem(form, self);
}

Z_GlasVerbundGlas::Z_GlasVerbundGlas(Z_ID zid, Z_ID supplier) : Z_GlasGlas(zid, supplier) {
  m_GlasClassName = GetClassNameDef();
  // Without the flag the list would make plain options, which read no plies. The build-up in an
  // archive would then be taken for the next field, and copied options would lose theirs.
  GetDickeListeForChange().SetVerbundListe(true);
}

Z_GlasGlas* Z_GlasVerbundGlas::CreateCopy() const { return CopyAs<Z_GlasVerbundGlas>(); }

int Z_GlasVerbundGlas::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasVerbundGlas::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasVerbundGlas::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasVerbundGlas::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoLaminateItem);
}

bool Z_GlasVerbundGlas::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoLaminateItem);
}

// Z_GlasOrnamentVerbundGlas

template <class Form, class Self>
void Z_GlasOrnamentVerbundGlas::Record(Form& form, Self& self) {
  Z_GlasOrnamentGlas::Record(form, AsBase<Z_GlasOrnamentGlas>(self));
  form.Version(StaticClassName(), kSource, 1);
}

template <class Form, class Self>
void Z_GlasOrnamentVerbundGlas::Item(Form& form, Self& self) {
  Z_GlasOrnamentGlas::Item(form, AsBase<Z_GlasOrnamentGlas>(self));
}

Z_GlasOrnamentVerbundGlas::Z_GlasOrnamentVerbundGlas(Z_ID zid, Z_ID supplier) : Z_GlasOrnamentGlas(zid, supplier) {
  m_GlasClassName = GetClassNameDef();
  // This kind descends from the patterned pane and not from Z_GlasVerbundGlas, so it has to set
  // the flag itself.
  GetDickeListeForChange().SetVerbundListe(true);
}

Z_GlasGlas* Z_GlasOrnamentVerbundGlas::CreateCopy() const { return CopyPatternedAs<Z_GlasOrnamentVerbundGlas>(); }

int Z_GlasOrnamentVerbundGlas::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasOrnamentVerbundGlas::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasOrnamentVerbundGlas::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasOrnamentVerbundGlas::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasOrnamentVerbundGlas::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasSandwich

template <class Form, class Self>
void Z_GlasSandwich::Record(Form& form, Self& self) {
  Z_GlasGlas::Record(form, AsBase<Z_GlasGlas>(self));
  form.Version(StaticClassName(), kSource, 1);
}

template <class Form, class Self>
void Z_GlasSandwich::Item(Form& form, Self& self) {
  // Goes straight to the base item and not through KindItem, so a sandwich item has no version
  // under its class name. A change to KindItem would alter the format.
  Z_GlasGlas::Item(form, AsBase<Z_GlasGlas>(self));
}

Z_GlasSandwich::Z_GlasSandwich(Z_ID zid, Z_ID supplier) : Z_GlasGlas(zid, supplier) {
  m_GlasClassName = GetClassNameDef();
  // As with the laminate, the flag makes the list build options that hold the articles of the
  // panel.
  GetDickeListeForChange().SetSandwichListe(true);
}

Z_GlasGlas* Z_GlasSandwich::CreateCopy() const { return CopyAs<Z_GlasSandwich>(); }

int Z_GlasSandwich::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSandwich::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSandwich::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasSandwich::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoSandwichItem);
}

bool Z_GlasSandwich::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoSandwichItem);
}

// Z_GlasGlasListe

Z_GlasGlasListe::Z_GlasGlasListe() : PagedList(kList) {}

Z_GlasGlas* Z_GlasGlasListe::CreateItemByClassName(Z_LStringW const& tag) {
  // A new kind of pane must be added to PaneKinds, or lists cannot make it again from its tag when
  // they are read.
  return PaneKinds::Make(tag, Z_ZidFactory::GetNewZid());
}

Z_GlasGlas* Z_GlasGlasListe::GetElementByZid(Z_ID const& zid) const { return FindBy(&Z_GlasGlas::GetZid, zid); }

Z_GlasGlas* Z_GlasGlasListe::GetElementByKey(Z_LStringW const& name) const {
  // Case does not count here, whereas the list of coatings does heed it in its method of the same
  // name.
  return FindIgnoringCase(&Z_GlasGlas::GetKurzBez, name);
}

Z_GlasGlas* Z_GlasGlasListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const {
  // Tells apart panes of the same short name from different suppliers, which GetElementByKey
  // cannot do.
  return FindOfSupplier(supplier, name);
}
