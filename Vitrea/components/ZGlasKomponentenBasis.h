// The kinds of parts from which an insulating-glass unit is put together. They belong to no supplier; a supplier's
// components name them by key. The list owns its entries.
#pragma once

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/MasterEntry.h"

/// The position of a muntin in triple or quadruple glazing: 1 to 7, with the meanings that the host gives them.
enum AT_SprossenParamDef : std::int32_t {};

namespace vitrea {
constexpr AT_SprossenParamDef ToSprossenParam(std::int32_t number) {
  return InRangeOr<AT_SprossenParamDef>(number, 1, 7, 1);
}
template <>
inline constexpr auto kNormaliser<AT_SprossenParamDef> = ToSprossenParam;
}  // namespace vitrea

class VITREA_API Z_GlasKomponentenBasis : public vitrea::MasterEntry,
                                          public vitrea::MasterOrders<Z_GlasKomponentenBasis> {
  VITREA_CLASS(Z_GlasKomponentenBasis);

 public:
  Z_GlasKomponentenBasis() : Z_GlasKomponentenBasis(Z_ID()) {}
  explicit Z_GlasKomponentenBasis(Z_ID zid) : MasterEntry(zid) {}

  virtual bool IstOrnament() const = 0;
  virtual bool IstGasart() const = 0;
  virtual bool IstAbstandshalter() const = 0;
  virtual bool IstDichtung() const = 0;
  virtual bool IstDichtungAusf() const = 0;
  virtual bool IstSprosse() const = 0;
  virtual bool IstSprossenParam() const = 0;

  // What only some of the kinds have. The others ignore the setters.
  virtual double GetBreite() const { return 0.0; }
  virtual void SetBreite(double const&) {}
  virtual bool GetVariante() const { return false; }
  virtual void SetVariante(bool) {}

  /// A complete copy with the same key, which the caller owns.
  virtual Z_GlasKomponentenBasis* CreateCopy() const = 0;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
};

class Z_GlasOrnamentBasis;
class Z_GlasGasartBasis;
class Z_GlasAbstandshalterBasis;
class Z_GlasDichtungBasis;
class Z_GlasDichtungAusfBasis;
class Z_GlasSprossenBasis;
class Z_GlasSprossenParamBasis;

namespace vitrea {

/// What follows from being one of the seven kinds.
template <class Kind>
class ZRL_TEMPLATE ComponentKind : public Z_GlasKomponentenBasis {
 public:
  Z_LStringW GetClassNameW() const override { return Kind::GetClassNameDef(); }
  bool IstOrnament() const override { return std::is_same_v<Kind, Z_GlasOrnamentBasis>; }
  bool IstGasart() const override { return std::is_same_v<Kind, Z_GlasGasartBasis>; }
  bool IstAbstandshalter() const override { return std::is_same_v<Kind, Z_GlasAbstandshalterBasis>; }
  bool IstDichtung() const override { return std::is_same_v<Kind, Z_GlasDichtungBasis>; }
  bool IstDichtungAusf() const override { return std::is_same_v<Kind, Z_GlasDichtungAusfBasis>; }
  bool IstSprosse() const override { return std::is_same_v<Kind, Z_GlasSprossenBasis>; }
  bool IstSprossenParam() const override { return std::is_same_v<Kind, Z_GlasSprossenParamBasis>; }

  /// Resets only the fields that the kind adds, if any.
  void SetEmpty() override {}
  Z_GlasKomponentenBasis* CreateCopy() const override { return CopyOf(static_cast<Kind const&>(*this)); }

 protected:
  explicit ComponentKind(Z_ID zid) : Z_GlasKomponentenBasis(zid) { m_TypeTag = Kind::GetClassNameDef(); }
};

/// A kind that may be marked as a variant.
template <class Kind>
class ZRL_TEMPLATE ComponentKindWithVariant : public ComponentKind<Kind> {
 public:
  bool GetVariante() const override { return m_Variante; }
  void SetVariante(bool value) override { m_Variante = value; }
  void SetEmpty() override { m_Variante = false; }

 protected:
  using ComponentKind<Kind>::ComponentKind;

 private:
  friend class MasterEntry;
  static constexpr int KindVersion() { return 2; }
  template <class Form, class Self>
  static void KindFields(Form& form, Self& self) {
    form.SinceOr(2, self.m_Variante, false);
  }

  bool m_Variante = false;
};

}  // namespace vitrea

/// A kind of glass pattern.
class VITREA_API Z_GlasOrnamentBasis : public vitrea::ComponentKind<Z_GlasOrnamentBasis> {
  VITREA_CLASS(Z_GlasOrnamentBasis);

 public:
  Z_GlasOrnamentBasis() : Z_GlasOrnamentBasis(Z_ID()) {}
  explicit Z_GlasOrnamentBasis(Z_ID zid) : ComponentKind(zid) {}
  static Z_LStringW GetClassNameDef() { return u"ORNAMENT"_text; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;
};

/// A kind of gas.
class VITREA_API Z_GlasGasartBasis : public vitrea::ComponentKind<Z_GlasGasartBasis> {
  VITREA_CLASS(Z_GlasGasartBasis);

 public:
  Z_GlasGasartBasis() : Z_GlasGasartBasis(Z_ID()) {}
  explicit Z_GlasGasartBasis(Z_ID zid) : ComponentKind(zid) {}
  static Z_LStringW GetClassNameDef() { return u"GAS"_text; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;
};

/// The base kind of spacers.
class VITREA_API Z_GlasAbstandshalterBasis : public vitrea::ComponentKindWithVariant<Z_GlasAbstandshalterBasis> {
  VITREA_CLASS(Z_GlasAbstandshalterBasis);

 public:
  Z_GlasAbstandshalterBasis() : Z_GlasAbstandshalterBasis(Z_ID()) {}
  explicit Z_GlasAbstandshalterBasis(Z_ID zid) : ComponentKindWithVariant(zid) {}
  static Z_LStringW GetClassNameDef() { return u"ABSTH"_text; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;
};

/// The base kind of seals.
class VITREA_API Z_GlasDichtungBasis : public vitrea::ComponentKindWithVariant<Z_GlasDichtungBasis> {
  VITREA_CLASS(Z_GlasDichtungBasis);

 public:
  Z_GlasDichtungBasis() : Z_GlasDichtungBasis(Z_ID()) {}
  explicit Z_GlasDichtungBasis(Z_ID zid) : ComponentKindWithVariant(zid) {}
  static Z_LStringW GetClassNameDef() { return u"DICHTUNG"_text; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;
};

/// A seal design.
class VITREA_API Z_GlasDichtungAusfBasis : public vitrea::ComponentKind<Z_GlasDichtungAusfBasis> {
  VITREA_CLASS(Z_GlasDichtungAusfBasis);

 public:
  Z_GlasDichtungAusfBasis() : Z_GlasDichtungAusfBasis(Z_ID()) {}
  explicit Z_GlasDichtungAusfBasis(Z_ID zid) : ComponentKind(zid) {}
  static Z_LStringW GetClassNameDef() { return u"DICHTUNGAUSF"_text; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;
};

/// The base kind of muntins.
class VITREA_API Z_GlasSprossenBasis : public vitrea::ComponentKind<Z_GlasSprossenBasis> {
  VITREA_CLASS(Z_GlasSprossenBasis);

 public:
  Z_GlasSprossenBasis() : Z_GlasSprossenBasis(Z_ID()) {}
  explicit Z_GlasSprossenBasis(Z_ID zid) : ComponentKind(zid) {}
  static Z_LStringW GetClassNameDef() { return u"SPROSSE"_text; }

  /// The width of the bar.
  double GetBreite() const override { return m_Breite; }
  void SetBreite(double const& value) override { m_Breite = value; }
  void SetEmpty() override { m_Breite = 0.0; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;

 private:
  friend class vitrea::MasterEntry;
  template <class Form, class Self>
  static void KindFields(Form& form, Self& self);

  double m_Breite = 0.0;
};

/// A set of muntin parameters.
class VITREA_API Z_GlasSprossenParamBasis : public vitrea::ComponentKind<Z_GlasSprossenParamBasis> {
  VITREA_CLASS(Z_GlasSprossenParamBasis);

 public:
  Z_GlasSprossenParamBasis() : Z_GlasSprossenParamBasis(Z_ID()) {}
  explicit Z_GlasSprossenParamBasis(Z_ID zid) : ComponentKind(zid) {}
  static Z_LStringW GetClassNameDef() { return u"SPROSSENPARAM"_text; }

  /// The spacing.
  virtual double GetAbstandsMass() const { return m_AbstandsMass; }
  virtual void SetAbstandsMass(double const& value) { m_AbstandsMass = value; }
  /// The muntin's position in triple and in quadruple glazing.
  virtual AT_SprossenParamDef GetLageInDreifachGlas() const { return m_LageInDreifachGlas; }
  virtual void SetLageInDreifachGlas(AT_SprossenParamDef const& value) { m_LageInDreifachGlas = value; }
  virtual AT_SprossenParamDef GetLageInVierfachGlas() const { return m_LageInVierfachGlas; }
  virtual void SetLageInVierfachGlas(AT_SprossenParamDef const& value) { m_LageInVierfachGlas = value; }
  void SetEmpty() override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;

 private:
  friend class vitrea::MasterEntry;
  template <class Form, class Self>
  static void KindFields(Form& form, Self& self);

  double m_AbstandsMass = 0.0;
  AT_SprossenParamDef m_LageInDreifachGlas{1};
  AT_SprossenParamDef m_LageInVierfachGlas{1};
};

class VITREA_API Z_GlasKomponentenBasisListe : public vitrea::MasterList<Z_GlasKomponentenBasis> {
  VITREA_CLASS(Z_GlasKomponentenBasisListe);

 public:
  Z_GlasKomponentenBasisListe();

  /// A new entry with a fresh key, of the kind that the tag names, ignoring case; the caller owns it. Null for any
  /// other tag.
  static Z_GlasKomponentenBasis* CreateItemByClassName(Z_LStringW const& tag);
};
