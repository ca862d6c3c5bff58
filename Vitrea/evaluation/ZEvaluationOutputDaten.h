// The result of a price and material evaluation: the size that was priced, the amounts and rates, and the articles.
// The host computes and sets every value; the library only writes them, to an exchange item or to an archive.
//
// The result owns its article list. A copy has articles of its own.
#pragma once

#include "Vitrea/evaluation/ZEvaluationArtikel.h"

class VITREA_API Z_EvaluationOutputDaten : public IObject {
  VITREA_CLASS(Z_EvaluationOutputDaten);

 public:
  /// Keeps the six basis values, whose names end in "Basis", and deletes the articles.
  void SetEmpty();

  /// The size that was priced, and the delivery time.
  double GetKalkBreite() const { return m_KalkBreite; }
  void SetKalkBreite(double const& value) { m_KalkBreite = value; }
  double GetKalkHoehe() const { return m_KalkHoehe; }
  void SetKalkHoehe(double const& value) { m_KalkHoehe = value; }
  double GetKalkFlaeche() const { return m_KalkFlaeche; }
  void SetKalkFlaeche(double const& value) { m_KalkFlaeche = value; }
  int GetLieferzeit() const { return m_Lieferzeit; }
  void SetLieferzeit(int const& value) { m_Lieferzeit = value; }

  /// The glass base price and what it is made of: the price as determined and the product, glass and fixed surcharges.
  Z_Currency GetKalkGrundpreis_Ermittlung() const { return m_KalkGrundpreis_Ermittlung; }
  void SetKalkGrundpreis_Ermittlung(Z_Currency const& amount) { m_KalkGrundpreis_Ermittlung = amount; }
  Z_Currency GetKalkZuschlag_Produkt() const { return m_KalkZuschlag_Produkt; }
  void SetKalkZuschlag_Produkt(Z_Currency const& amount) { m_KalkZuschlag_Produkt = amount; }
  Z_Currency GetKalkZuschlag_Glas() const { return m_KalkZuschlag_Glas; }
  void SetKalkZuschlag_Glas(Z_Currency const& amount) { m_KalkZuschlag_Glas = amount; }
  Z_Currency GetKalkZuschlag_Fix() const { return m_KalkZuschlag_Fix; }
  void SetKalkZuschlag_Fix(Z_Currency const& amount) { m_KalkZuschlag_Fix = amount; }
  Z_Currency GetKalkGrundpreis_Glas_Basis() const { return m_KalkGrundpreis_Glas_Basis; }
  void SetKalkGrundpreis_Glas_Basis(Z_Currency const& amount) { m_KalkGrundpreis_Glas_Basis = amount; }
  Z_Currency GetKalkGrundpreis_Glas() const { return m_KalkGrundpreis_Glas; }
  void SetKalkGrundpreis_Glas(Z_Currency const& amount) { m_KalkGrundpreis_Glas = amount; }

  /// The surcharges for spacer, secondary seal, gas fill, pressure equalisation, edge colouring, stepped glass and edge
  /// processing, and the glass price.
  Z_Currency GetKalkZuschlag_Absthalter() const { return m_KalkZuschlag_Absthalter; }
  void SetKalkZuschlag_Absthalter(Z_Currency const& amount) { m_KalkZuschlag_Absthalter = amount; }
  Z_Currency GetKalkZuschlag_SekDichtung() const { return m_KalkZuschlag_SekDichtung; }
  void SetKalkZuschlag_SekDichtung(Z_Currency const& amount) { m_KalkZuschlag_SekDichtung = amount; }
  Z_Currency GetKalkZuschlag_GasFuellung() const { return m_KalkZuschlag_GasFuellung; }
  void SetKalkZuschlag_GasFuellung(Z_Currency const& amount) { m_KalkZuschlag_GasFuellung = amount; }
  Z_Currency GetKalkZuschlag_DruckAusgleich() const { return m_KalkZuschlag_DruckAusgleich; }
  void SetKalkZuschlag_DruckAusgleich(Z_Currency const& amount) { m_KalkZuschlag_DruckAusgleich = amount; }
  Z_Currency GetKalkZuschlag_RandEinfaerb() const { return m_KalkZuschlag_RandEinfaerb; }
  void SetKalkZuschlag_RandEinfaerb(Z_Currency const& amount) { m_KalkZuschlag_RandEinfaerb = amount; }
  Z_Currency GetKalkZuschlag_StufenGlas() const { return m_KalkZuschlag_StufenGlas; }
  void SetKalkZuschlag_StufenGlas(Z_Currency const& amount) { m_KalkZuschlag_StufenGlas = amount; }
  Z_Currency GetKalkZuschlag_KantenBearb() const { return m_KalkZuschlag_KantenBearb; }
  void SetKalkZuschlag_KantenBearb(Z_Currency const& amount) { m_KalkZuschlag_KantenBearb = amount; }
  Z_Currency GetKalkGlasPreis_Basis() const { return m_KalkGlasPreis_Basis; }
  void SetKalkGlasPreis_Basis(Z_Currency const& amount) { m_KalkGlasPreis_Basis = amount; }
  Z_Currency GetKalkGlasPreis() const { return m_KalkGlasPreis; }
  void SetKalkGlasPreis(Z_Currency const& amount) { m_KalkGlasPreis = amount; }

  /// The model surcharge, the percentage surcharge and the gross glass price.
  Z_Currency GetKalkZuschlag_Modell() const { return m_KalkZuschlag_Modell; }
  void SetKalkZuschlag_Modell(Z_Currency const& amount) { m_KalkZuschlag_Modell = amount; }
  Z_Currency GetKalkZuschlag_Prozentual() const { return m_KalkZuschlag_Prozentual; }
  void SetKalkZuschlag_Prozentual(Z_Currency const& amount) { m_KalkZuschlag_Prozentual = amount; }
  Z_Currency GetKalkGlaspreis_Brutto_Basis() const { return m_KalkGlaspreis_Brutto_Basis; }
  void SetKalkGlaspreis_Brutto_Basis(Z_Currency const& amount) { m_KalkGlaspreis_Brutto_Basis = amount; }
  Z_Currency GetKalkGlaspreis_Brutto() const { return m_KalkGlaspreis_Brutto; }
  void SetKalkGlaspreis_Brutto(Z_Currency const& amount) { m_KalkGlaspreis_Brutto = amount; }

  /// The muntins: base price, surcharge and price.
  Z_Currency GetKalkGrundpreis_Sprossen() const { return m_KalkGrundpreis_Sprossen; }
  void SetKalkGrundpreis_Sprossen(Z_Currency const& amount) { m_KalkGrundpreis_Sprossen = amount; }
  Z_Currency GetKalkZuschlag_Sprossen() const { return m_KalkZuschlag_Sprossen; }
  void SetKalkZuschlag_Sprossen(Z_Currency const& amount) { m_KalkZuschlag_Sprossen = amount; }
  Z_Currency GetKalkSprossenPreis() const { return m_KalkSprossenPreis; }
  void SetKalkSprossenPreis(Z_Currency const& amount) { m_KalkSprossenPreis = amount; }

  /// The material: gross price, discount with its rates for glass and muntins, and net price.
  Z_Currency GetKalkMaterialPreis_Brutto_Basis() const { return m_KalkMaterialPreis_Brutto_Basis; }
  void SetKalkMaterialPreis_Brutto_Basis(Z_Currency const& amount) { m_KalkMaterialPreis_Brutto_Basis = amount; }
  Z_Currency GetKalkMaterialPreis_Brutto() const { return m_KalkMaterialPreis_Brutto; }
  void SetKalkMaterialPreis_Brutto(Z_Currency const& amount) { m_KalkMaterialPreis_Brutto = amount; }
  Z_Currency GetKalkMaterialRabatt() const { return m_KalkMaterialRabatt; }
  void SetKalkMaterialRabatt(Z_Currency const& amount) { m_KalkMaterialRabatt = amount; }
  double GetKalkRabattsatz_Glas() const { return m_KalkRabattsatz_Glas; }
  void SetKalkRabattsatz_Glas(double const& value) { m_KalkRabattsatz_Glas = value; }
  double GetKalkRabattsatz_Sprossen() const { return m_KalkRabattsatz_Sprossen; }
  void SetKalkRabattsatz_Sprossen(double const& value) { m_KalkRabattsatz_Sprossen = value; }
  Z_Currency GetKalkMaterialPreis_Netto() const { return m_KalkMaterialPreis_Netto; }
  void SetKalkMaterialPreis_Netto(Z_Currency const& amount) { m_KalkMaterialPreis_Netto = amount; }

  /// The toll and energy surcharges, and the total.
  Z_Currency GetKalkZuschlag_Maut() const { return m_KalkZuschlag_Maut; }
  void SetKalkZuschlag_Maut(Z_Currency const& amount) { m_KalkZuschlag_Maut = amount; }
  Z_Currency GetKalkZuschlag_Energie() const { return m_KalkZuschlag_Energie; }
  void SetKalkZuschlag_Energie(Z_Currency const& amount) { m_KalkZuschlag_Energie = amount; }
  Z_Currency GetKalkGesamtMaterialPreis() const { return m_KalkGesamtMaterialPreis; }
  void SetKalkGesamtMaterialPreis(Z_Currency const& amount) { m_KalkGesamtMaterialPreis = amount; }

  /// The glass-area surcharge: the kind of its basis, its rate and its amount.
  int GetKalkGlasFlaechenZuschlagBasis() const { return m_KalkGlasFlaechenZuschlagBasis; }
  void SetKalkGlasFlaechenZuschlagBasis(int const& value) { m_KalkGlasFlaechenZuschlagBasis = value; }
  double GetKalkGlasFlaechenZuschlagsatz() const { return m_KalkGlasFlaechenZuschlagsatz; }
  void SetKalkGlasFlaechenZuschlagsatz(double const& value) { m_KalkGlasFlaechenZuschlagsatz = value; }
  Z_Currency GetKalkGlasFlaechenZuschlagPreis() const { return m_KalkGlasFlaechenZuschlagPreis; }
  void SetKalkGlasFlaechenZuschlagPreis(Z_Currency const& amount) { m_KalkGlasFlaechenZuschlagPreis = amount; }

  /// The same for the surcharge on the ratio of width and height.
  int GetKalkVerhaeltnisZuschlagBasis() const { return m_KalkVerhaeltnisZuschlagBasis; }
  void SetKalkVerhaeltnisZuschlagBasis(int const& value) { m_KalkVerhaeltnisZuschlagBasis = value; }
  double GetKalkVerhaeltnisZuschlagsatz() const { return m_KalkVerhaeltnisZuschlagSatz; }
  void SetKalkVerhaeltnisZuschlagSatz(double const& value) { m_KalkVerhaeltnisZuschlagSatz = value; }
  Z_Currency GetKalkVerhaeltnisZuschlagPreis() const { return m_KalkVerhaeltnisZuschlagPreis; }
  void SetKalkVerhaeltnisZuschlagPreis(Z_Currency const& amount) { m_KalkVerhaeltnisZuschlagPreis = amount; }

  /// Never null.
  Z_EvaluationArtikelListe const* GetArtikelListe() const { return &m_ArtikelListe; }
  Z_EvaluationArtikelListe* GetArtikelListeForChange() { return &m_ArtikelListe; }

  /// The record has no place for the six basis values.
  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  /// Adds "matpreise", "auswertung" and "artikelliste", which takes the articles' time sequences. False for a null
  /// item, without a message.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;

 private:
  void WritePrices(vitrea::ItemWriter form) const;
  void WriteSizes(vitrea::ItemWriter form) const;

  double m_KalkBreite = 0.0;
  double m_KalkHoehe = 0.0;
  double m_KalkFlaeche = 0.0;
  int m_Lieferzeit = 0;
  Z_Currency m_KalkGrundpreis_Ermittlung;
  Z_Currency m_KalkZuschlag_Produkt;
  Z_Currency m_KalkZuschlag_Glas;
  Z_Currency m_KalkZuschlag_Fix;
  Z_Currency m_KalkGrundpreis_Glas_Basis;
  Z_Currency m_KalkGrundpreis_Glas;
  Z_Currency m_KalkZuschlag_Absthalter;
  Z_Currency m_KalkZuschlag_SekDichtung;
  Z_Currency m_KalkZuschlag_GasFuellung;
  Z_Currency m_KalkZuschlag_DruckAusgleich;
  Z_Currency m_KalkZuschlag_RandEinfaerb;
  Z_Currency m_KalkZuschlag_StufenGlas;
  Z_Currency m_KalkZuschlag_KantenBearb;
  Z_Currency m_KalkGlasPreis_Basis;
  Z_Currency m_KalkGlasPreis;
  Z_Currency m_KalkZuschlag_Modell;
  Z_Currency m_KalkZuschlag_Prozentual;
  Z_Currency m_KalkGlaspreis_Brutto_Basis;
  Z_Currency m_KalkGlaspreis_Brutto;
  Z_Currency m_KalkGrundpreis_Sprossen;
  Z_Currency m_KalkZuschlag_Sprossen;
  Z_Currency m_KalkSprossenPreis;
  Z_Currency m_KalkMaterialPreis_Brutto_Basis;
  Z_Currency m_KalkMaterialPreis_Brutto;
  Z_Currency m_KalkMaterialRabatt;
  double m_KalkRabattsatz_Glas = 0.0;
  double m_KalkRabattsatz_Sprossen = 0.0;
  Z_Currency m_KalkMaterialPreis_Netto;
  Z_Currency m_KalkZuschlag_Maut;
  Z_Currency m_KalkZuschlag_Energie;
  Z_Currency m_KalkGesamtMaterialPreis;
  int m_KalkGlasFlaechenZuschlagBasis = 0;
  double m_KalkGlasFlaechenZuschlagsatz = 0.0;
  Z_Currency m_KalkGlasFlaechenZuschlagPreis;
  int m_KalkVerhaeltnisZuschlagBasis = 0;
  double m_KalkVerhaeltnisZuschlagSatz = 0.0;
  Z_Currency m_KalkVerhaeltnisZuschlagPreis;
  Z_EvaluationArtikelListe m_ArtikelListe;
};
