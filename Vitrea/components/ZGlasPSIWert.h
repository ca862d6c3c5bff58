// A psi value: the linear heat loss of an edge seal for one material kind and one number of panes. The list, which a
// spacer holds, owns its values.
#pragma once

#include "Vitrea/framework/Lists.h"
#include "Vitrea/products/ZGlasProduktElement.h"

/// A material kind: 1 to 5, with the meanings that the host gives them.
enum AT_MaterialArtDef : std::int32_t {};

namespace vitrea {
/// What any number outside 1 to 5 becomes when it is read.
inline constexpr AT_MaterialArtDef kUnknownMaterialArt{1};
/// What a new product request or time-table filter starts with.
inline constexpr AT_MaterialArtDef kNewMaterialArt{3};
/// The material kinds of a spacer's default psi table, in its order. A new psi value takes the first.
inline constexpr AT_MaterialArtDef kPsiMaterialArten[] = {AT_MaterialArtDef{2}, AT_MaterialArtDef{3},
                                                          AT_MaterialArtDef{4}, AT_MaterialArtDef{5}};

constexpr AT_MaterialArtDef ToMaterialArt(std::int32_t number) {
  return InRangeOr<AT_MaterialArtDef>(number, 1, 5, kUnknownMaterialArt);
}
template <>
inline constexpr auto kNormaliser<AT_MaterialArtDef> = ToMaterialArt;
}  // namespace vitrea

class VITREA_API Z_GlasPSIWert : public IObject {
  VITREA_CLASS(Z_GlasPSIWert);

 public:
  Z_GlasPSIWert() = default;
  Z_GlasPSIWert(AT_MaterialArtDef material, AT_ProduktAufbauArtDef buildUp)
      : m_MaterialArt(material), m_ProduktAufbauArt(buildUp) {}

  /// Zeroes the value and keeps both kinds.
  virtual void SetEmpty() { m_PSIWert = 0.0; }
  static Z_LStringW GetClassNameDef() { return u"GLAS_PSIWERT"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  Z_GlasPSIWert* CreateCopy() const;

  AT_MaterialArtDef GetMaterialArt() const { return m_MaterialArt; }
  void SetMaterialArt(AT_MaterialArtDef const& value) { m_MaterialArt = value; }
  AT_ProduktAufbauArtDef GetProduktAufbauArt() const { return m_ProduktAufbauArt; }
  void SetProduktAufbauArt(AT_ProduktAufbauArtDef const& value) { m_ProduktAufbauArt = value; }
  double GetPSIWert() const { return m_PSIWert; }
  void SetPSIWert(double const& value) { m_PSIWert = value; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  AT_MaterialArtDef m_MaterialArt = vitrea::kPsiMaterialArten[0];
  AT_ProduktAufbauArtDef m_ProduktAufbauArt = PAA_Einfach;
  double m_PSIWert = 0.0;
};

class VITREA_API Z_GlasPSIWertListe : public vitrea::RowList<Z_GlasPSIWert> {
  VITREA_CLASS(Z_GlasPSIWertListe);

 public:
  Z_GlasPSIWertListe();

  /// The value for both of these kinds.
  Z_GlasPSIWert* GetElementByMuster(AT_MaterialArtDef const& material, AT_ProduktAufbauArtDef const& buildUp) const;
  bool CopyDataTo(Z_GlasPSIWertListe* target) const;
};
