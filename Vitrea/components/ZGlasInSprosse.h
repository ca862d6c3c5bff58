// A supplier's muntin: a bar that sits inside the cavity of an insulating-glass unit. It owns the lists of its colours
// and of its thicknesses; the catalogue list owns its muntins.
#pragma once

#include "Vitrea/components/SupplierComponent.h"
#include "Vitrea/components/ZGlasInSprossenDicke.h"
#include "Vitrea/components/ZGlasInSprossenFarbe.h"

class VITREA_API Z_GlasInSprosse : public vitrea::SupplierComponent, public vitrea::EntryOrders<Z_GlasInSprosse> {
  VITREA_CLASS(Z_GlasInSprosse);

 public:
  Z_GlasInSprosse() : Z_GlasInSprosse(Z_ID()) {}
  explicit Z_GlasInSprosse(Z_ID zid, Z_ID supplier = Z_ID());

  static Z_LStringW GetClassNameDef() { return u"GLAS_SPROSSE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the keys, the standard colour, the display texts and the active flag.
  virtual void SetEmpty();
  /// Copies all but the key and the display texts, and merges the long texts into the target's. False for null.
  bool CopyDataTo(Z_GlasInSprosse* target) const;

  /// The keys of the muntin's base kind and of its parameter set.
  Z_ID GetIdSprossenBasis() const { return m_IdSprossenBasis; }
  void SetIDSprossenBasis(Z_ID const& zid) { m_IdSprossenBasis = zid; }
  Z_ID GetIdSprossenParam() const { return m_IdSprossenParam; }
  void SetIDSprossenParam(Z_ID const& zid) { m_IdSprossenParam = zid; }
  /// Their short names for display, which are neither stored nor exchanged.
  Z_LStringW GetSprossenBasisKurzBez() const { return m_SprossenBasisKurzBez; }
  void SetSprossenBasisKurzBez(Z_LStringW const& text) { m_SprossenBasisKurzBez = text; }
  Z_LStringW GetSprossenParamKurzBez() const { return m_SprossenParamKurzBez; }
  void SetSprossenParamKurzBez(Z_LStringW const& text) { m_SprossenParamKurzBez = text; }
  /// The standard colour: its key and its text key.
  Z_ID GetIdStandardFarbe() const { return m_IdStandardFarbe; }
  void SetIDStandardFarbe(Z_ID const& zid) { m_IdStandardFarbe = zid; }
  Z_LStringW GetKeyStandardFarbe() const { return m_KeyStandardFarbe; }
  void SetKeyStandardFarbe(Z_LStringW const& text) { m_KeyStandardFarbe = text; }
  /// The width of the bar.
  double GetBreite() const { return m_Breite; }
  void SetBreite(double const& value) { m_Breite = value; }
  /// The thicknesses as one text, which the host keeps up to date.
  Z_LStringW GetDickenText() const { return m_DickenText; }
  void SetDickenText(Z_LStringW const& text) { m_DickenText = text; }
  /// That text without the slashes that enclose it.
  Z_LStringW GetDickenTextList() const;

  Z_GlasInSprossenFarbeListe const* GetGlasSprossenFarbeListe() const { return m_Farben.Get(); }
  Z_GlasInSprossenFarbeListe* GetGlasSprossenFarbeListeForChange() { return m_Farben.Get(); }
  Z_GlasInSprossenDickeListe const* GetGlasSprossenDickeListe() const { return m_Dicken.Get(); }
  Z_GlasInSprossenDickeListe* GetGlasSprossenDickeListeForChange() { return m_Dicken.Get(); }

  static AT_Ordnung CompareByBreite(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByDickenText(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByLieferzeit(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareBySprossenBasis(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareBySprossenParam(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByStandardFarbe(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the item's "archiv" blob: the two lists and the long texts.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self);

  Z_ID m_IdSprossenBasis;
  Z_ID m_IdSprossenParam;
  Z_ID m_IdStandardFarbe;
  Z_LStringW m_KeyStandardFarbe;
  double m_Breite = 0.0;
  Z_LStringW m_DickenText;
  vitrea::Owned<Z_GlasInSprossenFarbeListe> m_Farben;
  vitrea::Owned<Z_GlasInSprossenDickeListe> m_Dicken;
  Z_LStringW m_SprossenBasisKurzBez;
  Z_LStringW m_SprossenParamKurzBez;
};

class VITREA_API Z_GlasInSprosseListe : public vitrea::CatalogueList<Z_GlasInSprosse> {
  VITREA_CLASS(Z_GlasInSprosseListe);

 public:
  Z_GlasInSprosseListe();

  Z_GlasInSprosse* GetElementByZid(Z_ID const& zid) const;
  /// Both look for the key of the base kind.
  Z_GlasInSprosse* GetElementByBasisZid(Z_ID const& zid) const;
  Z_GlasInSprosse* GetElementByIdLieferantUndSprossenBasis(Z_ID const& supplier, Z_ID const& baseKind) const;
  /// Both compare the short name without regard to case.
  Z_GlasInSprosse* GetElementByKey(Z_LStringW const& name) const;
  Z_GlasInSprosse* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
};
