// A supplier's interlayer material for laminated glass. Plies refer to it by its key. The list owns its interlayers.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/Lists.h"
#include "Vitrea/panes/PaneMaterial.h"

class VITREA_API Z_GlasVerbundstoff : public vitrea::PaneMaterial, public vitrea::EntryOrders<Z_GlasVerbundstoff> {
  VITREA_CLASS(Z_GlasVerbundstoff);

 public:
  Z_GlasVerbundstoff() : Z_GlasVerbundstoff(Z_ID()) {}
  explicit Z_GlasVerbundstoff(Z_ID zid, Z_ID supplier = Z_ID()) : PaneMaterial(zid, supplier) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_VERBUNDSTOFF"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  void SetEmpty() override;
  /// Copies all but the key, and adds the long texts to the target's. False for null.
  bool CopyDataTo(Z_GlasVerbundstoff* target) const;

  double GetDicke() const { return m_Dicke; }
  void SetDicke(double value) { m_Dicke = value; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the "archiv" blob of an item.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self);

  double m_Dicke = 0.0;
};

class VITREA_API Z_GlasVerbundstoffListe : public vitrea::CatalogueList<Z_GlasVerbundstoff> {
  VITREA_CLASS(Z_GlasVerbundstoffListe);

 public:
  Z_GlasVerbundstoffListe();

  Z_GlasVerbundstoff* GetElementByZid(Z_ID const& zid) const;
  /// By short name, without regard to case.
  Z_GlasVerbundstoff* GetElementByKey(Z_LStringW const& name) const;
  /// The short name compares without regard to case.
  Z_GlasVerbundstoff* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
};
