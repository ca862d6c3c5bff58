// What a limitation prescribes for one component of a product: lists of catalogue keys, glass thicknesses and
// enumeration values, whose meaning is the host's. The list owns its results.
#pragma once

#include "Vitrea/rules/RulePart.h"
#include "runtime/ZArray.h"

/// How the host is to apply a result: 0 or 1.
enum AT_GlasResultReaktionDef : std::int32_t {};

namespace vitrea {
constexpr AT_GlasResultReaktionDef ToGlasResultReaktion(std::int32_t number) {
  return InRangeOr<AT_GlasResultReaktionDef>(number, 0, 1, 0);
}
template <>
inline constexpr auto kNormaliser<AT_GlasResultReaktionDef> = ToGlasResultReaktion;
}  // namespace vitrea

class VITREA_API Z_GlasLimitationResult : public IGlasDataObject {
  VITREA_CLASS(Z_GlasLimitationResult);

 public:
  Z_GlasLimitationResult() = default;
  explicit Z_GlasLimitationResult(Z_ID zid) : m_Zid(zid) {}

  /// Keeps the key.
  virtual void SetEmpty();
  /// With the same key. The caller owns it.
  Z_GlasLimitationResult* CreateCopy() const;

  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  AT_ProduktKomponenteDef GetKomponente() const { return m_Komponente; }
  void SetKomponente(AT_ProduktKomponenteDef const& value) { m_Komponente = value; }
  /// The long name.
  Z_LStringW GetBezeichnung() const { return m_Bezeichnung; }
  void SetBezeichnung(Z_LStringW const& text) { m_Bezeichnung = text; }
  AT_GlasResultReaktionDef GetResultReaktion() const { return m_ResultReaktion; }
  void SetResultReaktion(AT_GlasResultReaktionDef const& value) { m_ResultReaktion = value; }
  /// The keys, the thicknesses and the enumeration values. FromExchangeItem appends to these three.
  Z_Zid_Array const& GetEntryListe() const { return m_EntryListe; }
  Z_Zid_Array& GetEntryListeForChange() { return m_EntryListe; }
  Z_Real_Array<double> const& GetDickenListe() const { return m_DickenListe; }
  Z_Real_Array<double>& GetDickenListeForChange() { return m_DickenListe; }
  Z_Int32_Array const& GetEnumListe() const { return m_EnumListe; }
  Z_Int32_Array& GetEnumListeForChange() { return m_EnumListe; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_ID m_Zid;
  AT_ProduktKomponenteDef m_Komponente = vitrea::kNewKomponente;
  Z_LStringW m_Bezeichnung;
  AT_GlasResultReaktionDef m_ResultReaktion{0};
  Z_Zid_Array m_EntryListe;
  Z_Real_Array<double> m_DickenListe;
  Z_Int32_Array m_EnumListe;
};

class VITREA_API Z_GlasLimitationResultListe : public vitrea::RulePartList<Z_GlasLimitationResult> {
  VITREA_CLASS(Z_GlasLimitationResultListe);

 public:
  Z_GlasLimitationResultListe();

  /// Appends a copy of each of the other's results, keys included. Given itself, the list doubles.
  bool AddResultListe(Z_GlasLimitationResultListe const& other);
};
