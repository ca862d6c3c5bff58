// An area tier of a price list, and the list that owns such tiers in the order in which they were added.
#pragma once

#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasStaffelpreis : public IObject {
  VITREA_CLASS(Z_GlasStaffelpreis);

 public:
  Z_GlasStaffelpreis() = default;
  Z_GlasStaffelpreis(double flaecheBis, Z_Currency preis) : m_FlaecheBis(flaecheBis), m_Preis(preis) {}

  virtual void SetEmpty();
  static Z_LStringW GetClassNameDef() { return u"GLAS_STAFFELPREIS"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  Z_GlasStaffelpreis* CreateCopy() const { return new Z_GlasStaffelpreis(*this); }

  /// The area up to which the tier applies.
  double GetFlaecheBis() const { return m_FlaecheBis; }
  void SetFlaecheBis(double const& value) { m_FlaecheBis = value; }
  Z_Currency GetPreis() const { return m_Preis; }
  void SetPreis(Z_Currency const& amount) { m_Preis = amount; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  double m_FlaecheBis = 0.0;
  Z_Currency m_Preis;
};

class VITREA_API Z_GlasStaffelpreisListe : public vitrea::RowList<Z_GlasStaffelpreis> {
  VITREA_CLASS(Z_GlasStaffelpreisListe);

 public:
  Z_GlasStaffelpreisListe();

  void CopyData(Z_GlasStaffelpreisListe const* source);
  Z_GlasStaffelpreisListe* CreateCopy() const;
};
