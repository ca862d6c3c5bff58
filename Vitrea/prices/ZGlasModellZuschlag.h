// A supplier's surcharge rates for one shape model, and the list that owns one such row for each model.
#pragma once

#include "Vitrea/framework/Lists.h"

/// The number of a shape model, with the meanings that the host gives them. 990 stands for any other shape.
enum AT_GlasModellNrDef : std::int32_t {};

namespace vitrea {

/// All model numbers, in the order of a new list.
inline constexpr std::int32_t kModelNumbers[] = {0,   31,  32,  30,  10, 40,  41,  42,  110, 90,  120, 60,  210, 51,
                                                 20,  70,  130, 50,  52, 103, 100, 101, 102, 207, 208, 200, 201, 160,
                                                 170, 171, 150, 173, 80, 140, 172, 181, 180, 191, 190, 990};

/// Any other shape: the number of an empty row, and what any number outside the set becomes when it is read.
inline constexpr AT_GlasModellNrDef kEmptyModellNr{990};

constexpr AT_GlasModellNrDef ToGlasModellNr(std::int32_t number) {
  return std::ranges::count(kModelNumbers, number) > 0 ? AT_GlasModellNrDef{number} : kEmptyModellNr;
}
template <>
inline constexpr auto kNormaliser<AT_GlasModellNrDef> = ToGlasModellNr;

}  // namespace vitrea

class VITREA_API Z_GlasModellZuschlag : public IGlasDataObject, public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasModellZuschlag);

 public:
  Z_GlasModellZuschlag() = default;
  /// The number is normalised.
  Z_GlasModellZuschlag(int const& nr, double glasSatz, double sprossenSatz, double sandwichSatz);

  static Z_LStringW GetClassNameDef() { return u"GLAS_MODELLZUSCHLAG"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  virtual void SetEmpty();
  Z_GlasModellZuschlag* CreateCopy() const;

  AT_GlasModellNrDef GetNr() const { return m_Nr; }
  void SetGlasModellNr(AT_GlasModellNrDef const& value) { m_Nr = value; }
  /// Model 0 has no surcharge: its three getters give 0, while its forms carry the rates that were set.
  double GetGlasZuschlagSatz() const { return Applied(m_GlasZuschlagSatz); }
  void SetGlasZuschlagSatz(double value) { m_GlasZuschlagSatz = value; }
  double GetSprossenZuschlagSatz() const { return Applied(m_SprossenZuschlagSatz); }
  void SetSprossenZuschlagSatz(double value) { m_SprossenZuschlagSatz = value; }
  double GetSandwichZuschlagSatz() const { return Applied(m_SandwichZuschlagSatz); }
  void SetSandwichZuschlagSatz(double value) { m_SandwichZuschlagSatz = value; }

  static AT_Ordnung CompareByGlasModellNr(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  double Applied(double rate) const { return m_Nr == 0 ? 0.0 : rate; }

  AT_GlasModellNrDef m_Nr = vitrea::kEmptyModellNr;
  double m_GlasZuschlagSatz = 0.0;
  double m_SprossenZuschlagSatz = 0.0;
  double m_SandwichZuschlagSatz = 0.0;
};

/// Its archive reader drops the rows of the models 102 and 207; its exchange reader keeps them.
class VITREA_API Z_GlasModellZuschlagListe : public vitrea::CatalogueList<Z_GlasModellZuschlag> {
  VITREA_CLASS(Z_GlasModellZuschlagListe);

 public:
  Z_GlasModellZuschlagListe();

  /// Appends a row with zero rates for each model. Rows that are there stay.
  void Init();
  Z_GlasModellZuschlag* GetElementByForm(int const& nr) const;

 protected:
  bool KeepsStored(Z_GlasModellZuschlag const& row) const override;
};
