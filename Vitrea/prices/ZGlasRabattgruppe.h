// A supplier's discount group: a named discount rate, to which products refer by key. The list owns its groups.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/Lists.h"
#include "Vitrea/prices/NamedGroup.h"

class VITREA_API Z_GlasRabattgruppe : public vitrea::NamedGroup, public vitrea::NameOrders<Z_GlasRabattgruppe> {
  VITREA_CLASS(Z_GlasRabattgruppe);

 public:
  Z_GlasRabattgruppe() = default;
  explicit Z_GlasRabattgruppe(Z_ID zid, Z_ID supplier = Z_ID()) : NamedGroup(zid, supplier) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_RABATTGRUPPE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasRabattgruppe* target) const;

  double GetRabattsatz() const { return m_Rabattsatz; }
  void SetRabattsatz(double const& value) { m_Rabattsatz = value; }

  static AT_Ordnung CompareByRabattSatz(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  double m_Rabattsatz = 0.0;
};

class VITREA_API Z_GlasRabattgruppenListe : public vitrea::CatalogueList<Z_GlasRabattgruppe> {
  VITREA_CLASS(Z_GlasRabattgruppenListe);

 public:
  Z_GlasRabattgruppenListe();

  Z_GlasRabattgruppe* GetElementByZid(Z_ID const& zid) const;
  /// The short name compares without regard to case.
  Z_GlasRabattgruppe* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
  /// By short name alone, without regard to case.
  Z_GlasRabattgruppe* GetElementByBez(Z_LStringW const& name) const;
};
