// The technical values of a glass product: seven figures and the resistance class. Their holders embed them by value.
//
// A value is null until it is stated. The plain getters give 0 for null and the GetDB... getters give the nullable
// value; a null given to SetDBTech... sets 0. Only the exchange item carries null: a record read from an archive has
// every value set.
#pragma once

#include "Vitrea/framework/ClassIdentity.h"
#include "Vitrea/framework/Enumerations.h"
#include "runtime/ZExchange.h"

/// The resistance class: 1 to 7, or -1 for none.
enum AT_WiderstandsKlasseDef : std::int32_t {};

namespace vitrea {
/// No class: what a null class gives, and what any number outside 1 to 7 becomes.
inline constexpr AT_WiderstandsKlasseDef kNoWiderstandsKlasse{-1};

constexpr AT_WiderstandsKlasseDef ToWiderstandsKlasse(std::int32_t number) {
  return InRangeOr<AT_WiderstandsKlasseDef>(number, 1, 7, kNoWiderstandsKlasse);
}
template <>
inline constexpr auto kNormaliser<AT_WiderstandsKlasseDef> = ToWiderstandsKlasse;
}  // namespace vitrea

class VITREA_API Z_GlasTechnischeWerte : public IObject {
  VITREA_CLASS(Z_GlasTechnischeWerte);

 public:
  /// The thermal transmittance.
  double GetTech_UG_Wert() const { return m_UG.ToDouble(); }
  void SetTech_UG_Wert(double const& value) { m_UG.SetValue(value); }
  X_Double GetDBTech_UG_Wert() const { return m_UG; }
  void SetDBTech_UG_Wert(X_Double const& value) { m_UG.SetValue(value.ToDouble()); }
  /// The total solar energy transmittance.
  double GetTech_G_Wert() const { return m_G.ToDouble(); }
  void SetTech_G_Wert(double const& value) { m_G.SetValue(value); }
  X_Double GetDBTech_G_Wert() const { return m_G; }
  void SetDBTech_G_Wert(X_Double const& value) { m_G.SetValue(value.ToDouble()); }
  /// The light transmission.
  double GetTech_TL_Wert() const { return m_TL.ToDouble(); }
  void SetTech_TL_Wert(double const& value) { m_TL.SetValue(value); }
  X_Double GetDBTech_TL_Wert() const { return m_TL; }
  void SetDBTech_TL_Wert(X_Double const& value) { m_TL.SetValue(value.ToDouble()); }
  /// The light reflection.
  double GetTech_RL_Wert() const { return m_RL.ToDouble(); }
  void SetTech_RL_Wert(double const& value) { m_RL.SetValue(value); }
  X_Double GetDBTech_RL_Wert() const { return m_RL; }
  void SetDBTech_RL_Wert(X_Double const& value) { m_RL.SetValue(value.ToDouble()); }
  /// The colour rendering index.
  double GetTech_RA_Wert() const { return m_RA.ToDouble(); }
  void SetTech_RA_Wert(double const& value) { m_RA.SetValue(value); }
  X_Double GetDBTech_RA_Wert() const { return m_RA; }
  void SetDBTech_RA_Wert(X_Double const& value) { m_RA.SetValue(value.ToDouble()); }
  /// The shading coefficient.
  double GetTech_SC_Wert() const { return m_SC.ToDouble(); }
  void SetTech_SC_Wert(double const& value) { m_SC.SetValue(value); }
  X_Double GetDBTech_SC_Wert() const { return m_SC; }
  void SetDBTech_SC_Wert(X_Double const& value) { m_SC.SetValue(value.ToDouble()); }
  /// The weighted sound reduction index.
  double GetTech_RW_Wert() const { return m_RW.ToDouble(); }
  void SetTech_RW_Wert(double const& value) { m_RW.SetValue(value); }
  X_Double GetDBTech_RW_Wert() const { return m_RW; }
  void SetDBTech_RW_Wert(X_Double const& value) { m_RW.SetValue(value.ToDouble()); }

  /// -1 when the class is null or out of range.
  AT_WiderstandsKlasseDef GetWiderstandsKlasse() const { return vitrea::ToWiderstandsKlasse(m_Klasse.ToInt32()); }
  void SetWiderstandsKlasse(AT_WiderstandsKlasseDef const& value) { m_Klasse.SetValue(value); }
  /// The class as it was set, not normalised.
  X_Int32 GetDBWiderstandsKlasse() const { return m_Klasse; }
  /// Normalises the class. Null changes nothing.
  void SetDBWiderstandsKlasse(X_Int32 const& value);

  /// Makes all values null.
  void SetEmpty();
  /// Copies plain values, so every value is set afterwards.
  void CopyData(Z_GlasTechnischeWerte const* source);
  /// Compares plain values, so null equals 0.
  bool Equals(Z_GlasTechnischeWerte const& other) const;

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  X_Double m_UG;
  X_Double m_G;
  X_Double m_TL;
  X_Double m_RL;
  X_Double m_RA;
  X_Double m_SC;
  X_Double m_RW;
  X_Int32 m_Klasse;
};
