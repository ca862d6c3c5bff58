// A supplier's price group: a named amount, to which surcharges refer by key. The list owns its groups.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/Lists.h"
#include "Vitrea/prices/NamedGroup.h"

class VITREA_API Z_GlasPreisgruppe : public vitrea::NamedGroup, public vitrea::NameOrders<Z_GlasPreisgruppe> {
  VITREA_CLASS(Z_GlasPreisgruppe);

 public:
  Z_GlasPreisgruppe() = default;
  explicit Z_GlasPreisgruppe(Z_ID zid, Z_ID supplier = Z_ID()) : NamedGroup(zid, supplier) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_PREISGRUPPE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasPreisgruppe* target) const;

  Z_Currency GetPreis() const { return m_Preis; }
  void SetPreis(Z_Currency const& amount) { m_Preis = amount; }

  static AT_Ordnung CompareByPreis(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_Currency m_Preis;
};

class VITREA_API Z_GlasPreisgruppenListe : public vitrea::CatalogueList<Z_GlasPreisgruppe> {
  VITREA_CLASS(Z_GlasPreisgruppenListe);

 public:
  Z_GlasPreisgruppenListe();

  Z_GlasPreisgruppe* GetElementByZid(Z_ID const& zid) const;
  /// The short name compares without regard to case.
  Z_GlasPreisgruppe* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
};
