// An article line of an evaluation's result: texts, quantity, sizes and prices. The host fills it and the library only
// writes it. An article owns its time sequence until it is written to an item; the list owns its articles.
#pragma once

#include "Vitrea/framework/Lists.h"

/// A copy has its own copy of the time sequence.
class VITREA_API Z_EvaluationArtikel : public IObject {
  VITREA_CLASS(Z_EvaluationArtikel);

 public:
  Z_EvaluationArtikel() = default;
  explicit Z_EvaluationArtikel(Z_LStringW key) : m_Key(std::move(key)) {}

  /// Keeps the key, and deletes the time sequence.
  void SetEmpty();

  Z_LStringW GetKey() const { return m_Key; }
  /// Designation, internal article number, long text, unit, sort code, goods group and order code.
  Z_LStringW GetBezeichnung() const { return m_Bezeichnung; }
  void SetBezeichnung(Z_LStringW const& text) { m_Bezeichnung = text; }
  Z_LStringW GetArtNrIntern() const { return m_ArtNrIntern; }
  void SetArtNrIntern(Z_LStringW const& text) { m_ArtNrIntern = text; }
  Z_LStringW GetLangtext() const { return m_Langtext; }
  void SetLangtext(Z_LStringW const& text) { m_Langtext = text; }
  Z_LStringW GetEinheit() const { return m_Einheit; }
  void SetEinheit(Z_LStringW const& text) { m_Einheit = text; }
  Z_LStringW GetSortKennung() const { return m_SortKennung; }
  void SetSortKennung(Z_LStringW const& text) { m_SortKennung = text; }
  Z_LStringW GetWarengruppe() const { return m_Warengruppe; }
  void SetWarengruppe(Z_LStringW const& text) { m_Warengruppe = text; }
  Z_LStringW GetBestellcode() const { return m_Bestellcode; }
  void SetBestellcode(Z_LStringW const& text) { m_Bestellcode = text; }
  /// Weight, bar length, price and offcut.
  double GetGewicht() const { return m_Gewicht; }
  void SetGewicht(double const& value) { m_Gewicht = value; }
  double GetStangLaenge() const { return m_StangLaenge; }
  void SetStangLaenge(double const& value) { m_StangLaenge = value; }
  Z_Currency GetPreis() const { return m_Preis; }
  void SetPreis(Z_Currency const& amount) { m_Preis = amount; }
  double GetVerschnitt() const { return m_Verschnitt; }
  void SetVerschnitt(double const& value) { m_Verschnitt = value; }
  /// Whether the quantity comes from the database.
  bool MitAnzahlAusDb() const { return m_AnzahlAusDb; }
  void SetAnzahlAusDb(bool value) { m_AnzahlAusDb = value; }
  int GetVerlauf() const { return m_Verlauf; }
  void SetVerlauf(int const& value) { m_Verlauf = value; }
  int GetAnzahl() const { return m_Anzahl; }
  void SetAnzahl(int const& value) { m_Anzahl = value; }
  /// Width, height, thickness, cover width, length, area and volume.
  double GetBreite() const { return m_Breite; }
  void SetBreite(double const& value) { m_Breite = value; }
  double GetHoehe() const { return m_Hoehe; }
  void SetHoehe(double const& value) { m_Hoehe = value; }
  double GetDicke() const { return m_Dicke; }
  void SetDicke(double const& value) { m_Dicke = value; }
  double GetDeckbreite() const { return m_Deckbreite; }
  void SetDeckbreite(double const& value) { m_Deckbreite = value; }
  double GetLaenge() const { return m_Laenge; }
  void SetLaenge(double const& value) { m_Laenge = value; }
  double GetFlaeche() const { return m_Flaeche; }
  void SetFlaeche(double const& value) { m_Flaeche = value; }
  double GetVolumen() const { return m_Volumen; }
  void SetVolumen(double const& value) { m_Volumen = value; }
  /// The unit that the price refers to: 2 for "IENUM_BASISEINHEIT_M", 3 for "IENUM_BASISEINHEIT_QM", 4 for
  /// "IENUM_BASISEINHEIT_KBM", 1 for any other text, and 0 until it is set.
  int GetPreisModus() const { return m_PreisModus; }
  void SetPreisModus(Z_LStringW const& unit);
  Z_Currency GetArtikelPreis() const { return m_ArtikelPreis; }
  void SetArtikelPreis(Z_Currency const& amount) { m_ArtikelPreis = amount; }
  /// Takes over the host's sequence of article times, or none for null, and deletes the one held before.
  void SetArtikelZeitListe(Z_ExchangeItemSequence* times) { m_ArtikelZeitListe.Reset(times); }

  /// The record has no place for the time sequence.
  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  /// Hands the time sequence over to the item, so only the first item gets it. False for a null item, without a
  /// message.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;

 private:
  Z_LStringW m_Key;
  Z_LStringW m_Bezeichnung;
  Z_LStringW m_ArtNrIntern;
  Z_LStringW m_Langtext;
  Z_LStringW m_Einheit;
  Z_LStringW m_SortKennung;
  Z_LStringW m_Warengruppe;
  Z_LStringW m_Bestellcode;
  double m_Gewicht = 0.0;
  double m_StangLaenge = 0.0;
  Z_Currency m_Preis;
  double m_Verschnitt = 0.0;
  bool m_AnzahlAusDb = false;
  int m_Verlauf = 0;
  int m_Anzahl = 0;
  double m_Breite = 0.0;
  double m_Hoehe = 0.0;
  double m_Dicke = 0.0;
  double m_Deckbreite = 0.0;
  double m_Laenge = 0.0;
  double m_Flaeche = 0.0;
  double m_Volumen = 0.0;
  int m_PreisModus = 0;
  Z_Currency m_ArtikelPreis;
  mutable vitrea::Owned<Z_ExchangeItemSequence> m_ArtikelZeitListe;
};

/// A list with empty slots is reported and not written.
class VITREA_API Z_EvaluationArtikelListe
    : public vitrea::TypedList<Z_EvaluationArtikel, Z_PtrArray<Z_EvaluationArtikel>> {
  VITREA_CLASS(Z_EvaluationArtikelListe);

 public:
  Z_EvaluationArtikelListe();

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  int ArchiveSize(Z_ArchiveInfo* info) const override { return GetArchiveSize(info); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  /// Adds the sequence "artikelliste". False for a null item, without a message.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
};
