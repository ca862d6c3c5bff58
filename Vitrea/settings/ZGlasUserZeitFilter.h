// A user's rule for when a time table applies, and the list that owns such filters. The host matches a product against
// them, and gives the values of the enumerations their meanings.
#pragma once

#include "Vitrea/components/ZGlasPSIWert.h"
#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/Lists.h"
#include "Vitrea/framework/NamedEntry.h"

/// What the filter's value range applies to: 1 to 6.
enum AT_GlasZeitFilterDef : std::int32_t {};
/// The filling type: 1 to 3.
enum AT_FuellungsTypDef : std::int32_t {};
/// The window shape: 1 to 4.
enum AT_FensterFormDef : std::int32_t {};
/// The mounting kind: 1 to 5.
enum AT_MontageArtDef : std::int32_t {};

namespace vitrea {

constexpr AT_GlasZeitFilterDef ToGlasZeitFilter(std::int32_t number) {
  return InRangeOr<AT_GlasZeitFilterDef>(number, 1, 6, 1);
}
template <>
inline constexpr auto kNormaliser<AT_GlasZeitFilterDef> = ToGlasZeitFilter;

constexpr AT_FuellungsTypDef ToFuellungsTyp(std::int32_t number) {
  return InRangeOr<AT_FuellungsTypDef>(number, 1, 3, 1);
}
template <>
inline constexpr auto kNormaliser<AT_FuellungsTypDef> = ToFuellungsTyp;

constexpr AT_FensterFormDef ToFensterForm(std::int32_t number) { return InRangeOr<AT_FensterFormDef>(number, 1, 4, 1); }
template <>
inline constexpr auto kNormaliser<AT_FensterFormDef> = ToFensterForm;

constexpr AT_MontageArtDef ToMontageArt(std::int32_t number) { return InRangeOr<AT_MontageArtDef>(number, 1, 5, 1); }
template <>
inline constexpr auto kNormaliser<AT_MontageArtDef> = ToMontageArt;

}  // namespace vitrea

class VITREA_API Z_GlasUserZeitFilter : public vitrea::NamedEntry, public vitrea::NameOrders<Z_GlasUserZeitFilter> {
  VITREA_CLASS(Z_GlasUserZeitFilter);

 public:
  Z_GlasUserZeitFilter() = default;
  explicit Z_GlasUserZeitFilter(Z_ID zid) : NamedEntry(zid) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_GlasUserZeitFilter"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key.
  virtual void SetEmpty();

  AT_GlasZeitFilterDef GetZeitFilter() const { return m_ZeitFilter; }
  void SetZeitFilter(AT_GlasZeitFilterDef const& value) { m_ZeitFilter = value; }
  AT_FuellungsTypDef GetFuellungsTyp() const { return m_FuellungsTyp; }
  void SetFuellungsTyp(AT_FuellungsTypDef const& value) { m_FuellungsTyp = value; }
  AT_MaterialArtDef GetMaterialart() const { return m_Materialart; }
  void SetMaterialart(AT_MaterialArtDef const& value) { m_Materialart = value; }
  AT_FensterFormDef GetFensterform() const { return m_Fensterform; }
  void SetFensterform(AT_FensterFormDef const& value) { m_Fensterform = value; }
  AT_MontageArtDef GetMontageart() const { return m_Montageart; }
  void SetMontageart(AT_MontageArtDef const& value) { m_Montageart = value; }
  /// The two ends of the value range.
  double GetFilterWertVon() const { return m_FilterWertVon; }
  void SetFilterWertVon(double value) { m_FilterWertVon = value; }
  double GetFilterWertBis() const { return m_FilterWertBis; }
  void SetFilterWertBis(double value) { m_FilterWertBis = value; }
  /// The time table that the filter selects.
  Z_ID GetZeittabelle() const { return m_Zeittabelle; }
  void SetZeittabelle(Z_ID const& zid) { m_Zeittabelle = zid; }
  bool GetFib() const { return m_Fib; }
  void SetFib(bool value) { m_Fib = value; }
  /// Stepped glass.
  bool GetStufenglas() const { return m_Stufenglas; }
  void SetStufenglas(bool value) { m_Stufenglas = value; }
  /// A note.
  Z_LStringW GetHinweis() const { return m_Hinweis; }
  void SetHinweis(Z_LStringW const& text) { m_Hinweis = text; }

  static AT_Ordnung CompareByZeitFilter(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByFuellungsTyp(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByMaterialArt(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByFensterForm(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByMontageArt(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// A filter has nothing in its blob to read.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>&) {}

 private:
  AT_GlasZeitFilterDef m_ZeitFilter{1};
  AT_FuellungsTypDef m_FuellungsTyp{1};
  AT_MaterialArtDef m_Materialart = vitrea::kNewMaterialArt;
  AT_FensterFormDef m_Fensterform{1};
  AT_MontageArtDef m_Montageart{1};
  double m_FilterWertVon = 0.0;
  double m_FilterWertBis = 0.0;
  Z_ID m_Zeittabelle;
  bool m_Fib = false;
  bool m_Stufenglas = false;
  Z_LStringW m_Hinweis;
  /// The last "archiv" blob received. It is never read, only handed back.
  Z_RefBasis_SC<Z_Archive> m_Archiv;
};

class VITREA_API Z_GlasUserZeitFilterListe : public vitrea::CatalogueList<Z_GlasUserZeitFilter> {
  VITREA_CLASS(Z_GlasUserZeitFilterListe);

 public:
  Z_GlasUserZeitFilterListe();

  Z_GlasUserZeitFilter* GetElementByZid(Z_ID const& zid) const;
};
