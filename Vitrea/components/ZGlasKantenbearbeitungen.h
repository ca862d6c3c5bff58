// A supplier's processing of the glass edge. It owns its surcharge; the catalogue list owns its entries.
#pragma once

#include "Vitrea/components/EdgeWork.h"

class VITREA_API Z_GlasKantenbearbeitungen : public vitrea::EdgeWork,
                                             public vitrea::EdgeWorkOrders<Z_GlasKantenbearbeitungen> {
  VITREA_CLASS(Z_GlasKantenbearbeitungen);

 public:
  /// Without `init` the entry has no surcharge; it is then meant as the target of CopyDataTo.
  explicit Z_GlasKantenbearbeitungen(bool init = true);
  explicit Z_GlasKantenbearbeitungen(Z_ID zid, Z_ID supplier = Z_ID());

  static Z_LStringW GetClassNameDef() { return u"GLAS_KANTENBEARBEITUNGEN"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Copies all but the key, and merges the long texts into the target's. False for null.
  bool CopyDataTo(Z_GlasKantenbearbeitungen* target) const;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the item's "archiv" blob: the surcharge and the long texts.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self);
};

class VITREA_API Z_GlasKantenbearbeitungenListe : public vitrea::CatalogueList<Z_GlasKantenbearbeitungen> {
  VITREA_CLASS(Z_GlasKantenbearbeitungenListe);

 public:
  Z_GlasKantenbearbeitungenListe();

  Z_GlasKantenbearbeitungen* GetElementByZid(Z_ID const& zid) const;
  /// By the short name; case counts.
  Z_GlasKantenbearbeitungen* GetElementByKey(Z_LStringW const& name) const;
};
