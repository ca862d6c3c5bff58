// A supplier's stepped laminate. It owns one surcharge for each form of step; the list owns its stepped laminates.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/SupplierEntry.h"
#include "Vitrea/prices/ZGlasStufenZuschlag.h"

class VITREA_API Z_GlasGlasStufenVerbund : public vitrea::SupplierEntry,
                                           public vitrea::EntryOrders<Z_GlasGlasStufenVerbund> {
  VITREA_CLASS(Z_GlasGlasStufenVerbund);

 public:
  Z_GlasGlasStufenVerbund() : Z_GlasGlasStufenVerbund(Z_ID()) {}
  explicit Z_GlasGlasStufenVerbund(Z_ID zid, Z_ID supplier = Z_ID()) : SupplierEntry(zid, supplier) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_GlasStufenVerbund"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the two keys and the active flag.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasGlasStufenVerbund* target) const;

  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }
  /// What the prices of the step surcharges refer to.
  AT_GlasPreisBezugDef GetGlasPreisBezug() const { return m_GlasPreisBezug; }
  void SetGlasPreisBezug(AT_GlasPreisBezugDef const& value) { m_GlasPreisBezug = value; }
  Z_GlasStufenZuschlagListe const* GetGlasStufenZuschlagListe() const { return &m_StufenZuschlaege; }
  Z_GlasStufenZuschlagListe* GetGlasStufenZuschlagListeForChange() { return &m_StufenZuschlaege; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the "archiv" blob of an item.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  // A stepped laminate has no further designation.
  using SupplierEntry::GetBezeichnungT;
  using SupplierEntry::SetBezeichnungT;

  template <class Self>
  static auto Blob(Self& self);

  bool m_Aktiv = false;
  AT_GlasPreisBezugDef m_GlasPreisBezug = vitrea::kNewPreisBezug;
  Z_GlasStufenZuschlagListe m_StufenZuschlaege;
};

class VITREA_API Z_GlasGlasStufenVerbundListe : public vitrea::CatalogueList<Z_GlasGlasStufenVerbund> {
  VITREA_CLASS(Z_GlasGlasStufenVerbundListe);

 public:
  Z_GlasGlasStufenVerbundListe();

  Z_GlasGlasStufenVerbund* GetElementByZid(Z_ID const& zid) const;
  /// By short name; case counts.
  Z_GlasGlasStufenVerbund* GetElementByKey(Z_LStringW const& name) const;
};
