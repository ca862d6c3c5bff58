// A supplier's coating for panes, with the side on which it lies at each place that a pane can have in a unit. The list
// owns its coatings.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/Lists.h"
#include "Vitrea/panes/PaneMaterial.h"

/// The side of a pane that bears a coating or a pattern: 1 to 5. 4 and 5 are the changeable forms of 2 and 3.
enum AT_StrukturSeiteDef : std::int32_t {};

namespace vitrea {
constexpr AT_StrukturSeiteDef ToStrukturSeite(std::int32_t number) {
  return InRangeOr<AT_StrukturSeiteDef>(number, 1, 5, 1);
}
template <>
inline constexpr auto kNormaliser<AT_StrukturSeiteDef> = ToStrukturSeite;
}  // namespace vitrea

class VITREA_API Z_GlasBeschichtung : public vitrea::PaneMaterial, public vitrea::EntryOrders<Z_GlasBeschichtung> {
  VITREA_CLASS(Z_GlasBeschichtung);

 public:
  Z_GlasBeschichtung() : Z_GlasBeschichtung(Z_ID()) {}
  explicit Z_GlasBeschichtung(Z_ID zid, Z_ID supplier = Z_ID()) : PaneMaterial(zid, supplier) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_BESCHICHTUNG"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  void SetEmpty() override;
  /// Copies all but the key, and adds the long texts to the target's. False for null.
  bool CopyDataTo(Z_GlasBeschichtung* target) const;

  /// The coated side of the outer pane, of the two middle panes and of the inner pane. A side that is read becomes
  /// changeable, so 2 and 3 come back as 4 and 5.
  AT_StrukturSeiteDef GetLageAufAussenScheibe() const { return m_LageAufAussenScheibe; }
  void SetLageAufAussenScheibe(AT_StrukturSeiteDef const& value) { m_LageAufAussenScheibe = value; }
  AT_StrukturSeiteDef GetLageAufMittelScheibe1() const { return m_LageAufMittelScheibe1; }
  void SetLageAufMittelScheibe1(AT_StrukturSeiteDef const& value) { m_LageAufMittelScheibe1 = value; }
  AT_StrukturSeiteDef GetLageAufMittelScheibe2() const { return m_LageAufMittelScheibe2; }
  void SetLageAufMittelScheibe2(AT_StrukturSeiteDef const& value) { m_LageAufMittelScheibe2 = value; }
  AT_StrukturSeiteDef GetLageAufInnenScheibe() const { return m_LageAufInnenScheibe; }
  void SetLageAufInnenScheibe(AT_StrukturSeiteDef const& value) { m_LageAufInnenScheibe = value; }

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
  template <class Form, class Self>
  static void Sides(Form& form, Self& self);
  static void SwitchToAenderbar(AT_StrukturSeiteDef& side);

  AT_StrukturSeiteDef m_LageAufAussenScheibe{1};
  AT_StrukturSeiteDef m_LageAufMittelScheibe1{1};
  AT_StrukturSeiteDef m_LageAufMittelScheibe2{1};
  AT_StrukturSeiteDef m_LageAufInnenScheibe{1};
};

class VITREA_API Z_GlasBeschichtungListe : public vitrea::CatalogueList<Z_GlasBeschichtung> {
  VITREA_CLASS(Z_GlasBeschichtungListe);

 public:
  Z_GlasBeschichtungListe();

  Z_GlasBeschichtung* GetElementByZid(Z_ID const& zid) const;
  /// By short name; case counts.
  Z_GlasBeschichtung* GetElementByKey(Z_LStringW const& name) const;
  /// The short name compares without regard to case.
  Z_GlasBeschichtung* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
};
