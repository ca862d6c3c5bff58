// A supplier's secondary seal: the outer seal of the edge of an insulating-glass unit. It owns the list of its
// surcharges, one for each seal design; the catalogue list owns its seals.
#pragma once

#include "Vitrea/components/SupplierComponent.h"
#include "Vitrea/prices/ZGlasDichtungZuschlag.h"
#include "runtime/ZArray.h"

class VITREA_API Z_GlasSekundaerDichtung : public vitrea::SupplierComponent,
                                           public vitrea::EntryOrders<Z_GlasSekundaerDichtung> {
  VITREA_CLASS(Z_GlasSekundaerDichtung);

 public:
  Z_GlasSekundaerDichtung() : Z_GlasSekundaerDichtung(Z_ID()) {}
  explicit Z_GlasSekundaerDichtung(Z_ID zid, Z_ID supplier = Z_ID());

  static Z_LStringW GetClassNameDef() { return u"GLAS_SEKUNDAERDICHTUNG"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Empties only the names, the long texts, the delivery time and the gas kinds.
  virtual void SetEmpty();
  /// Copies all but the key and the display text, and merges the long texts into the target's. False for null.
  bool CopyDataTo(Z_GlasSekundaerDichtung* target) const;

  /// The key of the seal's base kind, and that kind's short name for display, which is neither stored nor exchanged.
  Z_ID GetIDDichtungBasis() const { return m_IDDichtungBasis; }
  void SetIDDichtungBasis(Z_ID const& zid) { m_IDDichtungBasis = zid; }
  Z_LStringW GetDichtungBasisKurzBez() const { return m_DichtungBasisKurzBez; }
  void SetDichtungBasisKurzBez(Z_LStringW const& text) { m_DichtungBasisKurzBez = text; }
  /// The standard row among the seal's surcharges: its key and its text key.
  Z_ID GetIDStandardDichtungZuschlag() const { return m_IDStandardDichtungZuschlag; }
  void SetIDStandardDichtungZuschlag(Z_ID const& zid) { m_IDStandardDichtungZuschlag = zid; }
  Z_LStringW GetKeyStandardDichtungZuschlag() const { return m_KeyStandardDichtungZuschlag; }
  void SetKeyStandardDichtungZuschlag(Z_LStringW const& text) { m_KeyStandardDichtungZuschlag = text; }
  /// The seal design of one of the surcharge rows or, for a key that is not valid, of the standard row. The empty key
  /// when the seal has no such row.
  Z_ID GetIDDichtungZuschlagBasis(Z_ID const& row) const;
  /// Whether the seal protects against UV light.
  bool GetUVSchutz() const { return m_UVSchutz; }
  void SetUVSchutz(bool value) { m_UVSchutz = value; }
  Z_ID GetIdPreisfindungsgruppe() const { return m_IdPreisfindungsgruppe; }
  void SetIdPreisfindungsgruppe(Z_ID const& zid) { m_IdPreisfindungsgruppe = zid; }

  /// The keys of the gas kinds that may be used with the seal.
  Z_Zid_Array const& GetZulGasartenListe() const { return m_ZulGasartenListe; }
  Z_Zid_Array& GetZulGasartenListeForChange() { return m_ZulGasartenListe; }
  void SetZulGasartenListe(Z_Zid_Array const& keys) { m_ZulGasartenListe = keys; }
  Z_GlasDichtungZuschlagListe const* GetGlasDichtungZuschlagListe() const { return m_GlasDichtungZuschlagListe.Get(); }
  Z_GlasDichtungZuschlagListe* GetGlasDichtungZuschlagListeForChange() { return m_GlasDichtungZuschlagListe.Get(); }
  /// Does nothing: the seal keeps its own list, and the given one stays the caller's.
  void SetGlasDichtungZuschlagListe(Z_GlasDichtungZuschlagListe*) {}

  static AT_Ordnung CompareByLieferzeit(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByDichtungsBasis(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByStandardDichtungZuschlag(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the item's "archiv" blob: the gas kinds, the surcharges and the long texts.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self);

  Z_ID m_IDDichtungBasis;
  Z_ID m_IDStandardDichtungZuschlag;
  Z_LStringW m_KeyStandardDichtungZuschlag;
  bool m_UVSchutz = false;
  Z_ID m_IdPreisfindungsgruppe;
  Z_Zid_Array m_ZulGasartenListe;
  vitrea::Owned<Z_GlasDichtungZuschlagListe> m_GlasDichtungZuschlagListe;
  Z_LStringW m_DichtungBasisKurzBez;
};

class VITREA_API Z_GlasSekundaerDichtungListe : public vitrea::CatalogueList<Z_GlasSekundaerDichtung> {
  VITREA_CLASS(Z_GlasSekundaerDichtungListe);

 public:
  Z_GlasSekundaerDichtungListe();

  Z_GlasSekundaerDichtung* GetElementByZid(Z_ID const& zid) const;
  /// By the key of the base kind.
  Z_GlasSekundaerDichtung* GetElementByBasisZid(Z_ID const& zid) const;
  /// The short name compares without regard to case.
  Z_GlasSekundaerDichtung* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
};
