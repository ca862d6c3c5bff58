// A base glass kind with a flag. A list of them says for which kinds of pane something may be used; it owns its rows.
#pragma once

#include "Vitrea/framework/Lists.h"

/// The value 6 is valid too, but has no name.
enum AT_BasisGlasArtDef : std::int32_t {
  BGA_EinfachGlas = 1,     ///< plain
  BGA_EinfachESGlas = 2,   ///< plain and toughened
  BGA_OrnamentGlas = 3,    ///< patterned
  BGA_OrnamentESGlas = 4,  ///< patterned and toughened
  BGA_VerbundGlas = 5,     ///< laminated
  BGA_Sandwich = 7,        ///< a sandwich panel
};

namespace vitrea {
constexpr AT_BasisGlasArtDef ToBasisGlasArt(std::int32_t number) {
  return InRangeOr<AT_BasisGlasArtDef>(number, BGA_EinfachGlas, BGA_Sandwich, BGA_EinfachGlas);
}
template <>
inline constexpr auto kNormaliser<AT_BasisGlasArtDef> = ToBasisGlasArt;
}  // namespace vitrea

class VITREA_API Z_GlasBasisGlasArt : public IObject, public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasBasisGlasArt);

 public:
  Z_GlasBasisGlasArt() = default;
  explicit Z_GlasBasisGlasArt(AT_BasisGlasArtDef const& kind) : m_BasisGlasArt(kind) {}

  virtual void SetEmpty();
  static Z_LStringW GetClassNameDef() { return u"GLAS_BASISGLASART"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  Z_GlasBasisGlasArt* CreateCopy() const;

  AT_BasisGlasArtDef GetBasisGlasArt() const { return m_BasisGlasArt; }
  void SetBasisGlasArt(AT_BasisGlasArtDef const& value) { m_BasisGlasArt = value; }
  /// Whether the kind is admitted.
  bool GetAktiv() const { return m_Aktiv; }
  void SetAktiv(bool const& value) { m_Aktiv = value; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 protected:
  void Init() { SetEmpty(); }

 private:
  AT_BasisGlasArtDef m_BasisGlasArt = BGA_EinfachGlas;
  bool m_Aktiv = false;
};

class VITREA_API Z_GlasBasisGlasArtListe : public vitrea::RowList<Z_GlasBasisGlasArt> {
  VITREA_CLASS(Z_GlasBasisGlasArtListe);

 public:
  Z_GlasBasisGlasArtListe();

  /// Each gives a new, inactive row that is the caller's and in no list; null when memory is short.
  static Z_GlasBasisGlasArt* CreateEinfachGlas() { return Create(BGA_EinfachGlas); }
  static Z_GlasBasisGlasArt* CreateEinfachESGlas() { return Create(BGA_EinfachESGlas); }
  static Z_GlasBasisGlasArt* CreateOrnamentGlas() { return Create(BGA_OrnamentGlas); }
  static Z_GlasBasisGlasArt* CreateOrnamentESGlas() { return Create(BGA_OrnamentESGlas); }
  static Z_GlasBasisGlasArt* CreateVerbundGlas() { return Create(BGA_VerbundGlas); }
  static Z_GlasBasisGlasArt* CreateSandwich() { return Create(BGA_Sandwich); }

  /// Replaces the target's rows by copies of these. False for null.
  bool CopyDataTo(Z_GlasBasisGlasArtListe* target) const;

 private:
  static Z_GlasBasisGlasArt* Create(AT_BasisGlasArtDef kind);
};
