/*
 * Keeps a supplier's secondary seal with its permitted glass kinds and its list of surcharge rows,
 * one of which is marked as standard by its key. Record lays out the versioned archive record;
 * Item writes named fields and packs the lists and long texts through Blob, which
 * SetDataFromArchive also uses. The surcharge rows are held through a pointer and so are copied in
 * a step of their own. The list finds seals by key, by base seal, or by supplier and short name.
 */
#include "Vitrea/components/ZGlasSekundaerDichtung.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasSekundaerDichtung";
constexpr ListForm<Z_GlasSekundaerDichtung> kList{.source = kSource, .make = MakeWithFreshKey};
}  // namespace

template <class Form, class Self>
void Z_GlasSekundaerDichtung::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 6);
  // The short name of the base seal, m_DichtungBasisKurzBez, is in neither Record nor Item, so it
  // does not travel with the seal; only the base seal's key does.
  form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez, self.m_LangBez);
  form.Since(4, self.m_BezeichnungT);
  form(self.m_Aktiv, self.m_LangTexte, self.m_IDDichtungBasis, self.m_ZulGasartenListe);
  form(self.m_GlasDichtungZuschlagListe, self.m_UVSchutz);
  form.SinceOr(2, self.m_Lieferzeit, 0);
  // A version 2 record keeps its delivery time but names no standard row: the row's key becomes 0
  // and, as for records before version 6, its text key becomes empty.
  form.SinceOr(3, self.m_IDStandardDichtungZuschlag, Z_ID(0));
  form.Since(5, self.m_IdPreisfindungsgruppe);
  form.SinceOr(6, self.m_KeyStandardDichtungZuschlag, {});
}

template <class Self>
auto Z_GlasSekundaerDichtung::Blob(Self& self) {
  // The long texts come last here but before both lists in Record, so a blob cannot be read with
  // the record's layout. A new order would also break blobs that are already stored.
  return BlobOf(1, self.m_ZulGasartenListe, self.m_GlasDichtungZuschlagListe, self.m_LangTexte);
}

template <class Form, class Self>
void Z_GlasSekundaerDichtung::Item(Form& form, Self& self) {
  form.Version(2);
  KeysAndNames(form, self);
  form(u"aktiv", self.m_Aktiv);
  form(u"id_dichtungbasis", self.m_IDDichtungBasis);
  form(u"uvschutz", self.m_UVSchutz);
  form(u"lieferzeit", self.m_Lieferzeit);
  form(u"id_standardzuschlag", self.m_IDStandardDichtungZuschlag);
  form(u"key_standardzuschlag", self.m_KeyStandardDichtungZuschlag);
  form(u"id_preisgruppe", self.m_IdPreisfindungsgruppe);
  form.Blob(u"archiv", Blob(self));
}

Z_GlasSekundaerDichtung::Z_GlasSekundaerDichtung(Z_ID zid, Z_ID supplier)
    : SupplierComponent(zid, supplier), m_GlasDichtungZuschlagListe(new Z_GlasDichtungZuschlagListe) {
  PrepareTexts();
}

void Z_GlasSekundaerDichtung::SetEmpty() {
  EmptyComponent();
  // The permitted kinds end up with no rows, unlike those of an edge colouring, which are refilled
  // with five defaults.
  m_ZulGasartenListe.RemoveAll();
}

bool Z_GlasSekundaerDichtung::CopyDataTo(Z_GlasSekundaerDichtung* target) const {
  using Seal = Z_GlasSekundaerDichtung;
  // The row list is named here to be handled apart, and its rows follow in the next step. That
  // step needs a target, so a failed copy must leave first.
  if (!CopyEntry(this, target, &Seal::m_DichtungBasisKurzBez, &Seal::m_GlasDichtungZuschlagListe)) return false;
  CopyListInto(m_GlasDichtungZuschlagListe, target->m_GlasDichtungZuschlagListe);
  return true;
}

Z_ID Z_GlasSekundaerDichtung::GetIDDichtungZuschlagBasis(Z_ID const& row) const {
  return m_GlasDichtungZuschlagListe.OrEmpty([&](Z_GlasDichtungZuschlagListe const& rows) {
    // An invalid key stands for the standard row. With 7 as the standard, an invalid key yields
    // the execution key of row 7. A valid key 9 that is not in the list yields an empty key and
    // does not fall back to row 7.
    Z_GlasDichtungZuschlag const* found = rows.GetElementByZid(row.IsValid() ? row : m_IDStandardDichtungZuschlag);
    return found != nullptr ? found->GetZidDichtungsAusf() : Z_ID();
  });
}

AT_Ordnung Z_GlasSekundaerDichtung::CompareByLieferzeit(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasSekundaerDichtung>(a, b, &Z_GlasSekundaerDichtung::GetLieferzeit);
}

AT_Ordnung Z_GlasSekundaerDichtung::CompareByDichtungsBasis(IGlasDataObject* a, IGlasDataObject* b) {
  // Orders by the key of the base seal, so seals with the same base come together but not in the
  // order of their names.
  return CompareBy<Z_GlasSekundaerDichtung>(a, b, &Z_GlasSekundaerDichtung::GetIDDichtungBasis);
}

AT_Ordnung Z_GlasSekundaerDichtung::CompareByStandardDichtungZuschlag(IGlasDataObject* a, IGlasDataObject* b) {
  // Compares the standard row's Z_ID and not its text key, m_KeyStandardDichtungZuschlag.
  return CompareBy<Z_GlasSekundaerDichtung>(a, b, &Z_GlasSekundaerDichtung::GetIDStandardDichtungZuschlag);
}

int Z_GlasSekundaerDichtung::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSekundaerDichtung::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSekundaerDichtung::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasSekundaerDichtung::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasSekundaerDichtung::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Reads with the description that Item writes with, so the two cannot drift apart.
void Z_GlasSekundaerDichtung::SetDataFromArchive(BlobHandle& blob) { ReadBlob(blob, Blob(*this)); }

// Z_GlasSekundaerDichtungListe

Z_GlasSekundaerDichtungListe::Z_GlasSekundaerDichtungListe() : ExchangedList(kList) {}

Z_GlasSekundaerDichtung* Z_GlasSekundaerDichtungListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasSekundaerDichtung::GetZid, zid);
}

Z_GlasSekundaerDichtung* Z_GlasSekundaerDichtungListe::GetElementByBasisZid(Z_ID const& zid) const {
  // The key is that of the base seal, which seals of several suppliers can share, so it need not
  // identify one seal.
  return FindBy(&Z_GlasSekundaerDichtung::GetIDDichtungBasis, zid);
}

Z_GlasSekundaerDichtung* Z_GlasSekundaerDichtungListe::GetElementByIdLieferantUndKurzBez(Z_ID const& supplier,
                                                                                         Z_LStringW const& name) const {
  // The short name is looked up together with the supplier, since the name alone does not say
  // whose seal is meant.
  return FindOfSupplier(supplier, name);
}
