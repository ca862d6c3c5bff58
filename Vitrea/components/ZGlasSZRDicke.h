// A cavity width in which a spacer is made, with its prices. It has no key: its value identifies it. The width owns
// its colour surcharges; the list, which the spacer holds, owns its widths.
#pragma once

#include "Vitrea/components/ZGlasSZRFarbPreis.h"

class VITREA_API Z_GlasSZRDicke : public IGlasDataObject {
  VITREA_CLASS(Z_GlasSZRDicke);

 public:
  Z_GlasSZRDicke() = default;
  Z_GlasSZRDicke(double width, Z_Currency price) : m_Dicke(width), m_DruckausgleichPreis(price) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_DruckausgleichPreis"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  virtual void SetEmpty();
  /// False for null.
  bool CopyDataTo(Z_GlasSZRDicke* target) const;
  Z_GlasSZRDicke* CreateCopy() const;

  double GetDicke() const { return m_Dicke; }
  void SetDicke(double const& value) { m_Dicke = value; }
  /// The price of pressure equalisation at this width.
  Z_Currency GetDruckausgleichPreis() const { return m_DruckausgleichPreis; }
  void SetDruckausgleichPreis(Z_Currency const& amount) { m_DruckausgleichPreis = amount; }
  Z_GlasSZRFarbPreisListe const* GetGlasSZRFarbPreisListe() const { return &m_GlasSZRFarbPreisListe; }
  Z_GlasSZRFarbPreisListe* GetGlasSZRFarbPreisListeForChange() { return &m_GlasSZRFarbPreisListe; }

  static AT_Ordnung CompareByDicke(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  template <class Self>
  static auto Blob(Self& self);

  double m_Dicke = 0.0;
  Z_Currency m_DruckausgleichPreis;
  Z_GlasSZRFarbPreisListe m_GlasSZRFarbPreisListe;
};

class VITREA_API Z_GlasSZRDickeListe : public vitrea::CatalogueList<Z_GlasSZRDicke> {
  VITREA_CLASS(Z_GlasSZRDickeListe);

 public:
  Z_GlasSZRDickeListe();

  /// The first width that is nearly equal to this one.
  Z_GlasSZRDicke* GetElementByDicke(double const& width) const;
  /// The nearest width, and of equally near ones the first. Null only when there are none.
  Z_GlasSZRDicke* GetElementBySaveDicke(double const& width) const;
  /// All widths between slashes, as in "/12/15.5/". Empty when there are none.
  Z_LStringW GetDickenText() const;
  bool CopyDataTo(Z_GlasSZRDickeListe* target) const;
};
