/*
 * Stores, exchanges, copies, sorts and looks up gas fills together with the surcharge each one
 * owns. Record lists the fields of the archive format and Item those of an exchange item, whose
 * blob carries what Blob lists. Each listing serves reading and writing alike, so a changed order
 * in Record or Blob changes the stored format.
 */
#include "Vitrea/components/ZGlasGasFuellung.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasGasFuellung";
constexpr ListForm<Z_GlasGasFuellung> kList{.source = kSource, .make = MakeWithFreshKey};
}  // namespace

template <class Form, class Self>
void Z_GlasGasFuellung::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 5);
  form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez, self.m_LangBez);
  // This field stands in the middle of the record, not at its end. A version 2 record goes
  // straight from the long name to the active flag, so moving the line would put the later fields
  // out of step.
  form.Since(3, self.m_BezeichnungT);
  form(self.m_Aktiv, self.m_LangTexte, self.m_IDGasartBasis, self.m_Fuellgrad, self.m_Zuschlag, self.m_Bestellcode);
  form.SinceOr(2, self.m_Lieferzeit, 0);
  form.SinceOr(4, self.m_IdPreisfindungsgruppe, Z_ID(0));
  form.Since(5, self.m_GlasPreisBezug);
}

template <class Self>
auto Z_GlasGasFuellung::Blob(Self& self) {
  return [&self](auto& blob) {
    // The blob counts its own versions, apart from the record's 5 and the item's 1. Its version 2
    // added the price reference, which the item has no named field for.
    blob.BlobVersion(2);
    blob(self.m_Zuschlag, self.m_LangTexte);
    blob.Since(2, self.m_GlasPreisBezug);
  };
}

template <class Form, class Self>
void Z_GlasGasFuellung::Item(Form& form, Self& self) {
  form.Version(1);
  KeysAndNames(form, self);
  form(u"aktiv", self.m_Aktiv);
  form(u"id_gasartbasis", self.m_IDGasartBasis);
  form(u"fuellgrad", self.m_Fuellgrad);
  form(u"bestellcode", self.m_Bestellcode);
  form(u"lieferzeit", self.m_Lieferzeit);
  form(u"id_preisgruppe", self.m_IdPreisfindungsgruppe);
  form.Blob(u"archiv", Blob(self));
}

Z_GlasGasFuellung::Z_GlasGasFuellung(bool init) {
  // Without Init the long texts are not prepared either, and the price reference stays
  // kUnknownPreisBezug instead of becoming kNewPreisBezug.
  if (init) Init();
}

Z_GlasGasFuellung::Z_GlasGasFuellung(Z_ID zid, Z_ID supplier) : SupplierComponent(zid, supplier) { Init(); }

void Z_GlasGasFuellung::Init() {
  // The surcharge and the texts have to be there before SetEmpty resets them.
  MakeSurcharge();
  PrepareTexts();
  SetEmpty();
}

void Z_GlasGasFuellung::SetEmpty() {
  EmptyComponent();
  EmptySurcharge();
  m_Fuellgrad = 0.0;
  m_Bestellcode.Empty();
  m_GlasPreisBezug = kNewPreisBezug;
}

bool Z_GlasGasFuellung::CopyDataTo(Z_GlasGasFuellung* target) const {
  // Only the display text is held back, so the surcharge is copied by CopyEntry as well.
  return CopyEntry(this, target, &Z_GlasGasFuellung::m_GasartBasisKurzBez);
}

AT_Ordnung Z_GlasGasFuellung::CompareByBestellcode(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasGasFuellung>(a, b, &Z_GlasGasFuellung::GetBestellcode);
}

AT_Ordnung Z_GlasGasFuellung::CompareByFuellgrad(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasGasFuellung>(a, b, &Z_GlasGasFuellung::GetFuellgrad);
}

// Sorts by the gas kind's key, not by its displayed short name.
AT_Ordnung Z_GlasGasFuellung::CompareByGasartBasis(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasGasFuellung>(a, b, &Z_GlasGasFuellung::GetIDGasartBasis);
}

AT_Ordnung Z_GlasGasFuellung::CompareByLieferzeit(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasGasFuellung>(a, b, &Z_GlasGasFuellung::GetLieferzeit);
}

int Z_GlasGasFuellung::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasGasFuellung::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasGasFuellung::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasGasFuellung::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasGasFuellung::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasGasFuellung::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasGasFuellungListe

Z_GlasGasFuellungListe::Z_GlasGasFuellungListe() : ExchangedList(kList) {}

Z_GlasGasFuellung* Z_GlasGasFuellungListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasGasFuellung::GetZid, zid);
}

// Short names may repeat among suppliers, so both parts are needed to pick out one gas fill.
Z_GlasGasFuellung* Z_GlasGasFuellungListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                             Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}
