// A supplier's surcharge rate for panes from a certain area or aspect ratio on, and the list that owns such rows.
#pragma once

#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasFlaechenVerhaeltnisZuschlag : public IGlasDataObject {
  VITREA_CLASS(Z_GlasFlaechenVerhaeltnisZuschlag);

 public:
  static Z_LStringW GetClassNameDef() { return u"GLAS_FLAECHENVERHAELTNISZUSCHLAG"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  virtual void SetEmpty();
  Z_GlasFlaechenVerhaeltnisZuschlag* CreateCopy() const;

  double GetFlaecheAb() const { return m_FlaecheAb; }
  void SetFlaecheAb(double const& value) { m_FlaecheAb = value; }
  /// The aspect ratio as width (B) to height (H).
  int GetVerhaeltnisB() const { return m_VerhaeltnisB; }
  void SetVerhaeltnisB(int const& value) { m_VerhaeltnisB = value; }
  int GetVerhaeltnisH() const { return m_VerhaeltnisH; }
  void SetVerhaeltnisH(int const& value) { m_VerhaeltnisH = value; }
  double GetZuschlagSatz() const { return m_ZuschlagSatz; }
  void SetZuschlagSatz(double const& value) { m_ZuschlagSatz = value; }

  static AT_Ordnung CompareByFlaecheAb(IGlasDataObject* a, IGlasDataObject* b);
  /// The larger ratio is the lesser, so it comes first in an ascending sort. A height term below 1 counts as ratio 0.
  static AT_Ordnung CompareByVerhaeltnis(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  double Ratio() const { return m_VerhaeltnisH < 1 ? 0.0 : static_cast<double>(m_VerhaeltnisB) / m_VerhaeltnisH; }

  double m_FlaecheAb = 0.0;
  int m_VerhaeltnisB = 0;
  int m_VerhaeltnisH = 0;
  double m_ZuschlagSatz = 0.0;
};

class VITREA_API Z_GlasFlaechenVerhaeltnisZuschlagListe
    : public vitrea::CatalogueList<Z_GlasFlaechenVerhaeltnisZuschlag> {
  VITREA_CLASS(Z_GlasFlaechenVerhaeltnisZuschlagListe);

 public:
  Z_GlasFlaechenVerhaeltnisZuschlagListe();

  /// Copies this list into the target. False for null.
  bool CopyData(Z_GlasFlaechenVerhaeltnisZuschlagListe* target) const;
};
