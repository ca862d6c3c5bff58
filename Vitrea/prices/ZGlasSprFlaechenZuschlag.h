// A supplier's surcharge for a pane with up to so many muntin fields, and the list that owns such rows.
#pragma once

#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasSprFlaechenZuschlag : public IGlasDataObject {
  VITREA_CLASS(Z_GlasSprFlaechenZuschlag);

 public:
  Z_GlasSprFlaechenZuschlag() = default;
  Z_GlasSprFlaechenZuschlag(int anzahlBis, Z_Currency zuschlag) : m_AnzahlBis(anzahlBis), m_Zuschlag(zuschlag) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_SPRFLAECHENZUSCHLAG"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  virtual void SetEmpty();
  Z_GlasSprFlaechenZuschlag* CreateCopy() const;

  int GetAnzahlBis() const { return m_AnzahlBis; }
  void SetAnzahlBis(int const& value) { m_AnzahlBis = value; }
  Z_Currency GetZuschlag() const { return m_Zuschlag; }
  void SetZuschlag(Z_Currency const& amount) { m_Zuschlag = amount; }

  static AT_Ordnung CompareByAnzahlBis(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  int m_AnzahlBis = 0;
  Z_Currency m_Zuschlag;
};

class VITREA_API Z_GlasSprFlaechenZuschlagListe : public vitrea::CatalogueList<Z_GlasSprFlaechenZuschlag> {
  VITREA_CLASS(Z_GlasSprFlaechenZuschlagListe);

 public:
  Z_GlasSprFlaechenZuschlagListe();

  /// Copies this list into the target. False for null.
  bool CopyData(Z_GlasSprFlaechenZuschlagListe* target) const;
};
