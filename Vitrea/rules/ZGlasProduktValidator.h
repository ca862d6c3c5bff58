// A validator: a check on a product, with the host's reaction and a message in each language. It owns its condition;
// the list owns its validators.
#pragma once

#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"
#include "Vitrea/rules/ConditionalPart.h"

/// How the host is to react to a validator's condition: 1 to 3.
enum AT_ValidatorReaktionDef : std::int32_t {};

namespace vitrea {
constexpr AT_ValidatorReaktionDef ToValidatorReaktion(std::int32_t number) {
  return InRangeOr<AT_ValidatorReaktionDef>(number, 1, 3, 1);
}
template <>
inline constexpr auto kNormaliser<AT_ValidatorReaktionDef> = ToValidatorReaktion;
}  // namespace vitrea

class VITREA_API Z_GlasProduktValidator : public vitrea::ConditionalPart {
  VITREA_CLASS(Z_GlasProduktValidator);

 public:
  Z_GlasProduktValidator() : Z_GlasProduktValidator(Z_ID()) {}
  explicit Z_GlasProduktValidator(Z_ID zid);

  /// Keeps the key.
  virtual void SetEmpty();
  /// With the same key, but without the condition's comparator. The caller owns it.
  Z_GlasProduktValidator* CreateCopy() const;

  AT_ValidatorReaktionDef GetReaktion() const { return m_Reaktion; }
  void SetReaktion(AT_ValidatorReaktionDef const& value) { m_Reaktion = value; }
  /// The messages.
  Z_GlasIsoCodeTextMap const& GetMeldungsTexte() const { return m_MeldungsTexte; }
  Z_GlasIsoCodeTextMap& GetMeldungsTexteForChange() { return m_MeldungsTexte; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  AT_ValidatorReaktionDef m_Reaktion{1};
  Z_GlasIsoCodeTextMap m_MeldungsTexte{10};
};

class VITREA_API Z_GlasProduktValidatorListe : public vitrea::RulePartList<Z_GlasProduktValidator> {
  VITREA_CLASS(Z_GlasProduktValidatorListe);

 public:
  Z_GlasProduktValidatorListe();
};
