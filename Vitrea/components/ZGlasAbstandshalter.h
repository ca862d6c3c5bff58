// A supplier's spacer: the bar that keeps the panes of an insulating-glass unit apart. It owns the lists of its cavity
// widths, its colours and its psi values; the catalogue list owns its spacers.
#pragma once

#include "Vitrea/components/SupplierComponent.h"
#include "Vitrea/components/ZGlasPSIWert.h"
#include "Vitrea/components/ZGlasSZRDicke.h"
#include "Vitrea/components/ZGlasSZRFarbe.h"

class VITREA_API Z_GlasAbstandshalter : public vitrea::SupplierComponent,
                                        public vitrea::EntryOrders<Z_GlasAbstandshalter> {
  VITREA_CLASS(Z_GlasAbstandshalter);

 public:
  Z_GlasAbstandshalter() : Z_GlasAbstandshalter(Z_ID()) {}
  explicit Z_GlasAbstandshalter(Z_ID zid, Z_ID supplier = Z_ID());

  static Z_LStringW GetClassNameDef() { return u"GLAS_ABSTANDSHALTER"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the keys, the standard colour and both flags. An empty spacer has a psi value of 0 for each build-up kind
  /// and each of the material kinds 2 to 5.
  virtual void SetEmpty();
  /// Copies all but the key and the display text, and merges the long texts into the target's. False for null.
  bool CopyDataTo(Z_GlasAbstandshalter* target) const;

  /// The key of the spacer's base kind, and that kind's short name for display, which is neither stored nor exchanged.
  Z_ID GetIDAbstHalterBasis() const { return m_IDAbstHalterBasis; }
  void SetIDAbstHalterBasis(Z_ID const& zid) { m_IDAbstHalterBasis = zid; }
  Z_LStringW GetAbstHalterBasisKurzBez() const { return m_AbstHalterBasisKurzBez; }
  void SetAbstHalterBasisKurzBez(Z_LStringW const& text) { m_AbstHalterBasisKurzBez = text; }
  /// The standard colour among the spacer's colours: its key and its text key.
  Z_ID GetIDAbstHalterStandardFarbe() const { return m_IDAbstHalterStandardFarbe; }
  void SetIDAbstHalterStandardFarbe(Z_ID const& zid) { m_IDAbstHalterStandardFarbe = zid; }
  Z_LStringW GetKeyAbstHalterStandardFarbe() const { return m_KeyAbstHalterStandardFarbe; }
  void SetKeyAbstHalterStandardFarbe(Z_LStringW const& text) { m_KeyAbstHalterStandardFarbe = text; }
  /// The catalogue colour behind one of the spacer's colours or, for a key that is not valid, behind its standard
  /// colour. The empty key when the spacer has no such colour.
  Z_ID GetIDAbstHalterFarbBasis(Z_ID const& colour) const;
  double GetHoehe() const { return m_Hoehe; }
  void SetHoehe(double value) { m_Hoehe = value; }
  /// Whether pressure equalisation is offered.
  bool IstDruckausgleichAktiv() const { return m_DruckausgleichAktiv; }
  void SetDruckausgleichAktiv(bool value) { m_DruckausgleichAktiv = value; }
  /// The widths as one text, which the host keeps up to date.
  Z_LStringW GetDickenText() const { return m_DickenText; }
  void SetDickenText(Z_LStringW const& text) { m_DickenText = text; }
  /// That text without the slashes that enclose it.
  Z_LStringW GetDickenTextList() const;
  AT_GlasPreisBezugDef GetGlasPreisBezug() const { return m_GlasPreisBezug; }
  void SetGlasPreisBezug(AT_GlasPreisBezugDef const& value) { m_GlasPreisBezug = value; }

  Z_GlasSZRFarbeListe const* GetGlasSZRFarbeListe() const { return m_GlasSZRFarbeListe.Get(); }
  Z_GlasSZRFarbeListe* GetGlasSZRFarbeListeForChange() { return m_GlasSZRFarbeListe.Get(); }
  Z_GlasSZRDickeListe const* GetGlasSZRDickeListe() const { return m_GlasSZRDickeListe.Get(); }
  Z_GlasSZRDickeListe* GetGlasSZRDickeListeForChange() { return m_GlasSZRDickeListe.Get(); }
  Z_GlasPSIWertListe const* GetGlasPSIWertListe() const { return m_GlasPSIWertListe.Get(); }
  Z_GlasPSIWertListe* GetGlasPSIWertListeForChange() { return m_GlasPSIWertListe.Get(); }

  static AT_Ordnung CompareByAbstHalterBasis(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByAbstHalterStandardFarbe(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByDruckausgleich(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByBauhoehe(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByLieferzeit(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByDickenText(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the item's "archiv" blob: the three lists and the long texts.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self, bool withColours);

  Z_ID m_IDAbstHalterBasis;
  Z_ID m_IDAbstHalterStandardFarbe;
  Z_LStringW m_KeyAbstHalterStandardFarbe;
  double m_Hoehe = 0.0;
  bool m_DruckausgleichAktiv = false;
  Z_LStringW m_DickenText;
  AT_GlasPreisBezugDef m_GlasPreisBezug = vitrea::kNewEdgeSealPreisBezug;
  vitrea::Owned<Z_GlasSZRFarbeListe> m_GlasSZRFarbeListe;
  vitrea::Owned<Z_GlasSZRDickeListe> m_GlasSZRDickeListe;
  vitrea::Owned<Z_GlasPSIWertListe> m_GlasPSIWertListe;
  Z_LStringW m_AbstHalterBasisKurzBez;
};

class VITREA_API Z_GlasAbstandshalterListe : public vitrea::CatalogueList<Z_GlasAbstandshalter> {
  VITREA_CLASS(Z_GlasAbstandshalterListe);

 public:
  Z_GlasAbstandshalterListe();

  Z_GlasAbstandshalter* GetElementByZid(Z_ID const& zid) const;
  /// By the key of the base kind.
  Z_GlasAbstandshalter* GetElementByBasisZid(Z_ID const& zid) const;
  /// Both compare the short name without regard to case.
  Z_GlasAbstandshalter* GetElementByKey(Z_LStringW const& name) const;
  Z_GlasAbstandshalter* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
};
