/*
 * Stores, exchanges, copies, sorts and looks up muntins, each with its own lists of colours and
 * thicknesses. Record holds all fields for the archive, while Item names the plain fields and
 * packs the two lists and the long texts into a blob. Both directions run through the same
 * listings, so reading and writing cannot drift apart. The list class at the end searches by key,
 * base kind, supplier and short name.
 */
#include "Vitrea/components/ZGlasInSprosse.h"

#include "Vitrea/framework/Thicknesses.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasInSprosse";
// Used for writing and reading a single muntin; the list has its own messages in kList.
constexpr Z_FixedText kNoItem = u"GlasSprosse-ExchangeClass invalid!";
constexpr ListForm<Z_GlasInSprosse> kList{
    .source = kSource,
    .make = MakeWithFreshKey,
    .noItem = u"GlasSprossenListe-ExchangeClass invalid!",
    .badChild = u"GlasSprossenListe: GlasSprossen-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasInSprosse::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez, self.m_LangBez, self.m_BezeichnungT, self.m_Aktiv);
  form(self.m_IdSprossenBasis, self.m_IdSprossenParam, self.m_IdStandardFarbe, self.m_Breite, self.m_Lieferzeit);
  form(self.m_DickenText, self.m_Farben, self.m_Dicken, self.m_LangTexte);
  // The only field that came with version 2. A version 1 record leaves it blank, though the key of
  // the standard colour is still read above.
  form.SinceOr(2, self.m_KeyStandardFarbe, {});
}

// The order of the arguments is the layout of the blob. Reading and writing both come through
// here, so a change needs a new blob version to keep older blobs readable.
template <class Self>
auto Z_GlasInSprosse::Blob(Self& self) {
  return BlobOf(1, self.m_Farben, self.m_Dicken, self.m_LangTexte);
}

template <class Form, class Self>
void Z_GlasInSprosse::Item(Form& form, Self& self) {
  form.Version(1);
  KeysAndNames(form, self);
  form(u"aktiv", self.m_Aktiv);
  form(u"id_sprbasis", self.m_IdSprossenBasis);
  form(u"id_sprparam", self.m_IdSprossenParam);
  // The standard colour travels twice, by its key here and by its text key in the next field.
  form(u"id_sprfarbe", self.m_IdStandardFarbe);
  form(u"key_sprfarbe", self.m_KeyStandardFarbe);
  form(u"breite", self.m_Breite);
  form(u"lieferzeit", self.m_Lieferzeit);
  form(u"dickentext", self.m_DickenText);
  form.Blob(u"archiv", Blob(self));
}

// SetEmpty is not called here, so both lists are made in the initialisers and a new muntin has
// them from the start.
Z_GlasInSprosse::Z_GlasInSprosse(Z_ID zid, Z_ID supplier)
    : SupplierComponent(zid, supplier),
      m_Farben(new Z_GlasInSprossenFarbeListe),
      m_Dicken(new Z_GlasInSprossenDickeListe) {
  PrepareTexts();
}

// The keys of the base kind, the parameter and the standard colour stay, as does the standard
// colour's text key.
void Z_GlasInSprosse::SetEmpty() {
  EmptyComponent();
  m_DickenText.Empty();
  m_Breite = 0.0;
  m_Farben.Ensure().RemoveAll();
  m_Dicken.Ensure().RemoveAll();
}

bool Z_GlasInSprosse::CopyDataTo(Z_GlasInSprosse* target) const {
  using Muntin = Z_GlasInSprosse;
  // Both display texts keep the target's values. The two lists are held back as well, because
  // CopyListInto copies them separately once the target is known not to be null.
  if (!CopyEntry(this, target, &Muntin::m_SprossenBasisKurzBez, &Muntin::m_SprossenParamKurzBez, &Muntin::m_Farben,
                 &Muntin::m_Dicken)) {
    return false;
  }
  CopyListInto(m_Farben, target->m_Farben);
  CopyListInto(m_Dicken, target->m_Dicken);
  return true;
}

// Only the enclosing slashes go; those between the thicknesses stay, so /8/10/ gives 8/10.
Z_LStringW Z_GlasInSprosse::GetDickenTextList() const { return WithoutOuterSlashes(m_DickenText); }

AT_Ordnung Z_GlasInSprosse::CompareByBreite(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasInSprosse>(a, b, &Z_GlasInSprosse::GetBreite);
}

// Compares the stored text with its slashes, so /10/ comes before /8/.
AT_Ordnung Z_GlasInSprosse::CompareByDickenText(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasInSprosse>(a, b, &Z_GlasInSprosse::GetDickenText);
}

AT_Ordnung Z_GlasInSprosse::CompareByLieferzeit(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasInSprosse>(a, b, &Z_GlasInSprosse::GetLieferzeit);
}

// This order and the next two go by keys, so the result need not be alphabetical by the names on
// display.
AT_Ordnung Z_GlasInSprosse::CompareBySprossenBasis(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasInSprosse>(a, b, &Z_GlasInSprosse::GetIdSprossenBasis);
}

AT_Ordnung Z_GlasInSprosse::CompareBySprossenParam(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasInSprosse>(a, b, &Z_GlasInSprosse::GetIdSprossenParam);
}

AT_Ordnung Z_GlasInSprosse::CompareByStandardFarbe(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasInSprosse>(a, b, &Z_GlasInSprosse::GetIdStandardFarbe);
}

int Z_GlasInSprosse::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasInSprosse::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasInSprosse::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasInSprosse::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasInSprosse::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

void Z_GlasInSprosse::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasInSprosseListe

Z_GlasInSprosseListe::Z_GlasInSprosseListe() : ExchangedList(kList) {}

Z_GlasInSprosse* Z_GlasInSprosseListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasInSprosse::GetZid, zid);
}

// Muntins of several suppliers can have the same base kind; this returns the first, whoever
// supplies it.
Z_GlasInSprosse* Z_GlasInSprosseListe::GetElementByBasisZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasInSprosse::GetIdSprossenBasis, zid);
}

Z_GlasInSprosse* Z_GlasInSprosseListe::GetElementByIdLieferantUndSprossenBasis(Z_ID const& supplier,
                                                                               Z_ID const& baseKind) const {
  // Both keys must match on the same muntin. If a supplier has several of that base kind, the
  // first in the list is returned.
  return FindFirst([&](Z_GlasInSprosse const& muntin) {
    return muntin.GetIDLieferant() == supplier && muntin.GetIdSprossenBasis() == baseKind;
  });
}

Z_GlasInSprosse* Z_GlasInSprosseListe::GetElementByKey(Z_LStringW const& name) const {
  return FindIgnoringCase(&Z_GlasInSprosse::GetKurzBez, name);
}

// Unlike GetElementByKey, this does not stop at another supplier's muntin with the same short
// name.
Z_GlasInSprosse* Z_GlasInSprosseListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                         Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}
