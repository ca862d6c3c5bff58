// One article that goes into a sandwich panel. The list of the articles is the build-up of one thickness option, and
// owns them.
#pragma once

#include "Vitrea/panes/BuildUpList.h"

/// The direction in which an article runs: 0 to 2, with the meanings that the host gives them.
enum AT_SandwichArtikelVerlaufDef : std::int32_t {};

namespace vitrea {
constexpr AT_SandwichArtikelVerlaufDef ToSandwichArtikelVerlauf(std::int32_t number) {
  return InRangeOr<AT_SandwichArtikelVerlaufDef>(number, 0, 2, 0);
}
template <>
inline constexpr auto kNormaliser<AT_SandwichArtikelVerlaufDef> = ToSandwichArtikelVerlauf;
}  // namespace vitrea

class VITREA_API Z_GlasSandwichArtikel : public IGlasDataObject {
  VITREA_CLASS(Z_GlasSandwichArtikel);

 public:
  Z_GlasSandwichArtikel() = default;
  explicit Z_GlasSandwichArtikel(Z_ID zid) : m_Zid(zid) {}

  /// Keeps the key, the three texts and the price.
  void SetEmpty();
  /// A copy with the same key, which the caller owns.
  virtual Z_GlasSandwichArtikel* CreateCopy() const;

  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  Z_LStringW GetArtikelKurzBez() const { return m_ArtikelKurzBez; }
  void SetArtikelKurzBez(Z_LStringW const& text) { m_ArtikelKurzBez = text; }
  Z_LStringW GetArtikelLangBez() const { return m_ArtikelLangBez; }
  void SetArtikelLangBez(Z_LStringW const& text) { m_ArtikelLangBez = text; }
  /// The unit in which the article is counted.
  Z_LStringW GetArtikelEinheit() const { return m_ArtikelEinheit; }
  void SetArtikelEinheit(Z_LStringW const& text) { m_ArtikelEinheit = text; }
  Z_Currency GetArtikelPreis() const { return m_ArtikelPreis; }
  void SetArtikelPreis(Z_Currency const& amount) { m_ArtikelPreis = amount; }
  /// Whether the price is switched off.
  bool IstArtikelPreisDeaktiv() const { return m_ArtikelPreisDeaktiv; }
  void SetArtikelPreisDeaktiv(bool const& value) { m_ArtikelPreisDeaktiv = value; }
  int GetAnzahl() const { return m_Anzahl; }
  void SetAnzahl(int const& value) { m_Anzahl = value; }
  /// Whether the host is to calculate with the cover width.
  bool IstMitDeckungsbreiteBerechnen() const { return m_MitDeckungsbreiteBerechnen; }
  void SetMitDeckungsbreiteBerechnen(bool const& value) { m_MitDeckungsbreiteBerechnen = value; }
  double GetDicke() const { return m_Dicke; }
  void SetDicke(double const& value) { m_Dicke = value; }
  /// The cover width.
  double GetDeckbreite() const { return m_Deckbreite; }
  void SetDeckbreite(double const& value) { m_Deckbreite = value; }
  AT_SandwichArtikelVerlaufDef GetSandwichArtikelVerlauf() const { return m_SandwichArtikelVerlauf; }
  void SetSandwichArtikelVerlauf(AT_SandwichArtikelVerlaufDef const& value) { m_SandwichArtikelVerlauf = value; }
  /// The corrections of the width and of the height.
  double GetKorrekturBreite() const { return m_KorrekturBreite; }
  void SetKorrekturBreite(double const& value) { m_KorrekturBreite = value; }
  double GetKorrekturHoehe() const { return m_KorrekturHoehe; }
  void SetKorrekturHoehe(double const& value) { m_KorrekturHoehe = value; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_ID m_Zid;
  Z_LStringW m_ArtikelKurzBez;
  Z_LStringW m_ArtikelLangBez;
  Z_LStringW m_ArtikelEinheit;
  Z_Currency m_ArtikelPreis;
  bool m_ArtikelPreisDeaktiv = false;
  int m_Anzahl = 0;
  bool m_MitDeckungsbreiteBerechnen = false;
  double m_Dicke = 0.0;
  double m_Deckbreite = 0.0;
  AT_SandwichArtikelVerlaufDef m_SandwichArtikelVerlauf{0};
  double m_KorrekturBreite = 0.0;
  double m_KorrekturHoehe = 0.0;
};

class VITREA_API Z_GlasSandwichArtikelListe : public vitrea::BuildUpList<Z_GlasSandwichArtikel> {
  VITREA_CLASS(Z_GlasSandwichArtikelListe);

 public:
  Z_GlasSandwichArtikelListe();
};
