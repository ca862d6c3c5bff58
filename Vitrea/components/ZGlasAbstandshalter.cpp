/*
 * Stores, exchanges, copies, sorts and looks up spacers. The fields are listed once per format:
 * Record for archives, Item for exchange items, and Blob for the lists and long texts packed
 * inside an item. The same listing serves both reading and writing, so the order of the fields in
 * Record and Blob is the stored format itself. The public archive and exchange methods only pass
 * the object to the framework helpers that run these listings.
 */
#include "Vitrea/components/ZGlasAbstandshalter.h"

#include "Vitrea/framework/Thicknesses.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasAbstandshalter";
constexpr ListForm<Z_GlasAbstandshalter> kList{.source = kSource, .make = MakeWithFreshKey};

// Clearing first keeps a repeated reset from adding the values twice. Four build-up kinds times
// the material kinds 2 to 5 give 16 entries, with the material changing fastest.
void ResetToDefaults(Z_GlasPSIWertListe& values) {
  values.RemoveAll();
  for (AT_ProduktAufbauArtDef const buildUp : {PAA_Einfach, PAA_Zweifach, PAA_Dreifach, PAA_Vierfach}) {
    for (AT_MaterialArtDef const material : kPsiMaterialArten) values.AddTail(new Z_GlasPSIWert(material, buildUp));
  }
}

}  // namespace

// Fields added later stand at the end under the version that introduced them, so older records
// still read in step. A version 3 record, for example, brings the delivery time and the width
// text, but its colour list is emptied and its standard colour's text key is blank.
template <class Form, class Self>
void Z_GlasAbstandshalter::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 7);
  form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez, self.m_LangBez, self.m_Aktiv);
  form(self.m_IDAbstHalterBasis, self.m_IDAbstHalterStandardFarbe, self.m_Hoehe, self.m_DruckausgleichAktiv);
  form(self.m_GlasSZRDickeListe, self.m_GlasPSIWertListe, self.m_LangTexte);
  form.SinceOr(2, self.m_Lieferzeit, 0);
  form.SinceOr(3, self.m_DickenText, {});
  // Written out because the fallback is to empty an owned list, not to assign a value. That branch
  // is compiled for reading forms only, as it changes the spacer, which is const while being
  // stored.
  if (version >= 4) {
    form(self.m_GlasSZRFarbeListe);
  } else if constexpr (Form::kReads) {
    self.m_GlasSZRFarbeListe.Ensure().RemoveAll();
  }
  form.Since(5, self.m_GlasPreisBezug);
  form.Since(6, self.m_BezeichnungT);
  form.SinceOr(7, self.m_KeyAbstHalterStandardFarbe, {});
}

// The returned function holds a reference to the spacer and must not outlive it. The colours come
// last, so both layouts agree up to that point; the blob version is 1 either way and cannot tell
// them apart, which is why the caller must say.
template <class Self>
auto Z_GlasAbstandshalter::Blob(Self& self, bool withColours) {
  return [&self, withColours](auto& blob) {
    blob.BlobVersion(1);
    blob(self.m_GlasSZRDickeListe, self.m_GlasPSIWertListe, self.m_LangTexte);
    if (withColours) blob(self.m_GlasSZRFarbeListe);
  };
}

template <class Form, class Self>
void Z_GlasAbstandshalter::Item(Form& form, Self& self) {
  constexpr int kVersion = 3;
  form.Version(kVersion);
  form(u"zid", self.m_Zid);
  form(u"id_lieferant", self.m_IDLieferant);
  form(u"kurzbez", self.m_KurzBez);
  form(u"langbez", self.m_LangBez);
  form(u"aktiv", self.m_Aktiv);
  form(u"id_absthalterbasis", self.m_IDAbstHalterBasis);
  // Despite the field's name this is the key of one of the spacer's own colours, not the catalogue
  // key that GetIDAbstHalterFarbBasis returns.
  form(u"id_absthalterfarbbasis", self.m_IDAbstHalterStandardFarbe);
  form(u"key_absthalterfarbbasis", self.m_KeyAbstHalterStandardFarbe);
  form(u"hoehe", self.m_Hoehe);
  form(u"druckausgleichaktiv", self.m_DruckausgleichAktiv);
  form(u"lieferzeit", self.m_Lieferzeit);
  form(u"dickentext", self.m_DickenText);
  form(u"preisbezug", self.m_GlasPreisBezug);
  form(u"bezeichnungt", self.m_BezeichnungT);
  // It is the item's version, not the blob's, that tells whether the blob has the colours.
  form.Blob(u"archiv", Blob(self, form.Item().CheckVersionRange(1, kVersion) >= 2));
}

// The long texts are prepared before SetEmpty clears them. A virtual call in a constructor runs
// this class's SetEmpty, even while a derived object is being built.
Z_GlasAbstandshalter::Z_GlasAbstandshalter(Z_ID zid, Z_ID supplier) : SupplierComponent(zid, supplier) {
  PrepareTexts();
  SetEmpty();
}

void Z_GlasAbstandshalter::SetEmpty() {
  EmptyComponent();
  m_DickenText.Empty();
  m_Hoehe = 0.0;
  m_GlasPreisBezug = kNewEdgeSealPreisBezug;
  // The constructor calls this before any list has been made, hence Ensure ahead of each use.
  m_GlasSZRFarbeListe.Ensure().RemoveAll();
  m_GlasSZRDickeListe.Ensure().RemoveAll();
  ResetToDefaults(m_GlasPSIWertListe.Ensure());
}

bool Z_GlasAbstandshalter::CopyDataTo(Z_GlasAbstandshalter* target) const {
  using Spacer = Z_GlasAbstandshalter;
  // The named members are left out of the general copy: the display text stays as the target has
  // it, and the lists follow one by one below. The early return also keeps a null target from
  // being dereferenced there.
  if (!CopyEntry(this, target, &Spacer::m_AbstHalterBasisKurzBez, &Spacer::m_GlasSZRFarbeListe,
                 &Spacer::m_GlasSZRDickeListe, &Spacer::m_GlasPSIWertListe)) {
    return false;
  }
  CopyListInto(m_GlasSZRFarbeListe, target->m_GlasSZRFarbeListe);
  CopyListInto(m_GlasSZRDickeListe, target->m_GlasSZRDickeListe);
  CopyListInto(m_GlasPSIWertListe, target->m_GlasPSIWertListe);
  return true;
}

Z_ID Z_GlasAbstandshalter::GetIDAbstHalterFarbBasis(Z_ID const& colour) const {
  return m_GlasSZRFarbeListe.OrEmpty([&](Z_GlasSZRFarbeListe const& colours) {
    // Only an invalid key falls back to the standard colour. A valid key that the spacer does not
    // have gives the empty key.
    Z_GlasSZRFarbe const* found = colours.GetElementByZid(colour.IsValid() ? colour : m_IDAbstHalterStandardFarbe);
    return found != nullptr ? found->GetIdAbstandshalterFarbe() : Z_ID();
  });
}

// A text such as /12/16/ comes out as 12/16.
Z_LStringW Z_GlasAbstandshalter::GetDickenTextList() const { return WithoutOuterSlashes(m_DickenText); }

// Sorts by the key of the base kind, not by the short name shown for it.
AT_Ordnung Z_GlasAbstandshalter::CompareByAbstHalterBasis(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasAbstandshalter>(a, b, &Z_GlasAbstandshalter::GetIDAbstHalterBasis);
}

AT_Ordnung Z_GlasAbstandshalter::CompareByAbstHalterStandardFarbe(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasAbstandshalter>(a, b, &Z_GlasAbstandshalter::GetIDAbstHalterStandardFarbe);
}

AT_Ordnung Z_GlasAbstandshalter::CompareByDruckausgleich(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasAbstandshalter>(a, b, &Z_GlasAbstandshalter::IstDruckausgleichAktiv);
}

AT_Ordnung Z_GlasAbstandshalter::CompareByBauhoehe(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasAbstandshalter>(a, b, &Z_GlasAbstandshalter::GetHoehe);
}

AT_Ordnung Z_GlasAbstandshalter::CompareByLieferzeit(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasAbstandshalter>(a, b, &Z_GlasAbstandshalter::GetLieferzeit);
}

// Compares text, not numbers, so /10/ comes before /9/.
AT_Ordnung Z_GlasAbstandshalter::CompareByDickenText(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasAbstandshalter>(a, b, &Z_GlasAbstandshalter::GetDickenText);
}

int Z_GlasAbstandshalter::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasAbstandshalter::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasAbstandshalter::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasAbstandshalter::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasAbstandshalter::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// No item version is at hand here, so the blob is read as one with colours, the layout of item
// version 2 and later.
void Z_GlasAbstandshalter::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this, true)); }

// Z_GlasAbstandshalterListe

Z_GlasAbstandshalterListe::Z_GlasAbstandshalterListe() : ExchangedList(kList) {}

Z_GlasAbstandshalter* Z_GlasAbstandshalterListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasAbstandshalter::GetZid, zid);
}

// Spacers can share a base kind; the first match is returned.
Z_GlasAbstandshalter* Z_GlasAbstandshalterListe::GetElementByBasisZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasAbstandshalter::GetIDAbstHalterBasis, zid);
}

// The supplier plays no part, so when two suppliers use the same short name the first match wins.
// GetElementByIdLieferantUndKurzBez tells them apart.
Z_GlasAbstandshalter* Z_GlasAbstandshalterListe::GetElementByKey(Z_LStringW const& name) const {
  return FindIgnoringCase(&Z_GlasAbstandshalter::GetKurzBez, name);
}

Z_GlasAbstandshalter* Z_GlasAbstandshalterListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                                   Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}
