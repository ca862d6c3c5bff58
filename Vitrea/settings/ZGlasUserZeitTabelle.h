// A time table that a user has defined and named. A table owns its entries; the catalogue list owns its tables.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/NamedEntry.h"
#include "Vitrea/settings/ZGlasUserZeitEntry.h"

class VITREA_API Z_GlasUserZeitTabelle : public vitrea::NamedEntry, public vitrea::NameOrders<Z_GlasUserZeitTabelle> {
  VITREA_CLASS(Z_GlasUserZeitTabelle);

 public:
  Z_GlasUserZeitTabelle() = default;
  explicit Z_GlasUserZeitTabelle(Z_ID zid) : NamedEntry(zid) {}
  Z_GlasUserZeitTabelle& operator=(Z_GlasUserZeitTabelle const&) = delete;

  static Z_LStringW GetClassNameDef() { return u"GLAS_GlasUserZeitTabelle"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key.
  virtual void SetEmpty();

  Z_GlasUserZeitEntryListe const* GetGlasUserZeitEntryListe() const { return &m_Entries; }
  Z_GlasUserZeitEntryListe* GetGlasUserZeitEntryListeForChange() { return &m_Entries; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the "archiv" blob: the entries.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  /// A table is copied only with its list.
  Z_GlasUserZeitTabelle(Z_GlasUserZeitTabelle const&) = default;

  template <class Self>
  static auto Blob(Self& self);

  Z_GlasUserZeitEntryListe m_Entries;
};

class VITREA_API Z_GlasUserZeitTabelleListe : public vitrea::CatalogueList<Z_GlasUserZeitTabelle> {
  VITREA_CLASS(Z_GlasUserZeitTabelleListe);

 public:
  Z_GlasUserZeitTabelleListe();

  Z_GlasUserZeitTabelle* GetElementByZid(Z_ID const& zid) const;
  /// By the short name, without regard to case.
  Z_GlasUserZeitTabelle* GetElementByKey(Z_LStringW const& name) const;
};
