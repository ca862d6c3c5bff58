// A limitation: the results that the host applies to a product when a condition holds. It owns its condition and its
// results; the list owns its limitations.
#pragma once

#include "Vitrea/rules/ConditionalPart.h"
#include "Vitrea/rules/ZGlasLimitationResult.h"

class VITREA_API Z_GlasProduktLimitation : public vitrea::ConditionalPart {
  VITREA_CLASS(Z_GlasProduktLimitation);

 public:
  Z_GlasProduktLimitation() : Z_GlasProduktLimitation(Z_ID()) {}
  explicit Z_GlasProduktLimitation(Z_ID zid);

  /// Keeps the key.
  virtual void SetEmpty();
  /// With the same keys, but without the condition's comparator. The caller owns it.
  Z_GlasProduktLimitation* CreateCopy() const;

  Z_GlasLimitationResultListe const& GetResultListe() const { return m_ResultListe; }
  Z_GlasLimitationResultListe& GetResultListeForChange() { return m_ResultListe; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_GlasLimitationResultListe m_ResultListe;
};

class VITREA_API Z_GlasProduktLimitationListe : public vitrea::RulePartList<Z_GlasProduktLimitation> {
  VITREA_CLASS(Z_GlasProduktLimitationListe);

 public:
  Z_GlasProduktLimitationListe();
};
