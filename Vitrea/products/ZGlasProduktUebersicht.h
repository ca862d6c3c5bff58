// The row that shows one glass product in a listing. The host fills it; nothing in it is derived. The list owns its
// rows and can be filled page by page.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/products/ZGlasEigenschaften.h"
#include "Vitrea/products/ZGlasProduktElement.h"
#include "Vitrea/products/ZGlasTechnischeWerte.h"

class VITREA_API Z_GlasProduktUebersicht : public IGlasDataObject,
                                           public vitrea::KeyAndTextLength,
                                           public vitrea::NameOrders<Z_GlasProduktUebersicht> {
  VITREA_CLASS(Z_GlasProduktUebersicht);

 public:
  /// Calls Init only when asked to; the constructors with keys always do.
  explicit Z_GlasProduktUebersicht(bool init = false);
  explicit Z_GlasProduktUebersicht(Z_ID zid) : Z_GlasProduktUebersicht(zid, Z_ID(), Z_ID()) {}
  Z_GlasProduktUebersicht(Z_ID zid, Z_ID supplier, Z_ID group);

  virtual Z_ID GetZid() const { return m_Zid; }
  virtual Z_ID GetIDLieferant() const { return m_IDLieferant; }
  /// The supplier's short name.
  virtual Z_LStringW GetLieferantKey() const { return m_LieferantKey; }
  virtual Z_LStringW GetKurzBez() const { return m_KurzBez; }
  virtual Z_LStringW GetLangBez() const { return m_LangBez; }
  virtual Z_LStringW GetBezeichnungT() const { return m_BezeichnungT; }
  /// The names of the standard product.
  virtual Z_LStringW GetStandardKurzBez() const { return m_StandardKurzBez; }
  virtual Z_LStringW GetStandardLangBez() const { return m_StandardLangBez; }
  virtual Z_ID GetZidProduktgruppe() const { return m_ZidProduktgruppe; }
  virtual AT_ProduktAufbauArtDef GetProduktAufbauArt() const { return m_ProduktAufbauArt; }
  virtual int GetLieferZeit() const { return m_LieferZeit; }
  virtual double GetGesamtDicke() const { return m_GesamtDicke; }
  virtual Z_LStringW GetProduktAufbau() const { return m_ProduktAufbau; }
  virtual bool IstAktiv() const { return m_Aktiv; }
  virtual Z_ID GetZidAbstandshalter() const { return m_ZidAbstandshalter; }
  virtual Z_ID GetZIdScheibe1() const { return m_ZIdScheibe1; }
  virtual Z_ID GetZIdScheibe2() const { return m_ZIdScheibe2; }
  virtual Z_ID GetZIdScheibe3() const { return m_ZIdScheibe3; }
  virtual Z_ID GetZIdScheibe4() const { return m_ZIdScheibe4; }
  /// The gas fill.
  virtual Z_ID GetZidSZR1() const { return m_ZidSZR1; }

  virtual void SetZid(Z_ID const& zid) { m_Zid = zid; }
  virtual void SetIDLieferant(Z_ID const& zid) { m_IDLieferant = zid; }
  virtual void SetLieferantKey(Z_LStringW const& text) { m_LieferantKey = text; }
  virtual void SetKurzBez(Z_LStringW const& text) { m_KurzBez = text; }
  virtual void SetLangBez(Z_LStringW const& text) { m_LangBez = text; }
  virtual void SetBezeichnungT(Z_LStringW const& text) { m_BezeichnungT = text; }
  virtual void SetStandardKurzBez(Z_LStringW const& text) { m_StandardKurzBez = text; }
  virtual void SetStandardLangBez(Z_LStringW const& text) { m_StandardLangBez = text; }
  virtual void SetZidProduktgruppe(Z_ID const& zid) { m_ZidProduktgruppe = zid; }
  virtual void SetProduktAufbauArt(AT_ProduktAufbauArtDef const& value) { m_ProduktAufbauArt = value; }
  virtual void SetLieferZeit(int value) { m_LieferZeit = value; }
  virtual void SetGesamtDicke(double value) { m_GesamtDicke = value; }
  virtual void SetProduktAufbau(Z_LStringW const& text) { m_ProduktAufbau = text; }
  virtual void SetAktiv(bool value) { m_Aktiv = value; }
  virtual void SetZidAbstandshalter(Z_ID const& zid) { m_ZidAbstandshalter = zid; }
  virtual void SetZidScheibe1(Z_ID const& zid) { m_ZIdScheibe1 = zid; }
  virtual void SetZidScheibe2(Z_ID const& zid) { m_ZIdScheibe2 = zid; }
  virtual void SetZidScheibe3(Z_ID const& zid) { m_ZIdScheibe3 = zid; }
  virtual void SetZidScheibe4(Z_ID const& zid) { m_ZIdScheibe4 = zid; }
  virtual void SetZidSZR1(Z_ID const& zid) { m_ZidSZR1 = zid; }

  Z_GlasProduktEigenschaften const& GetEigenschaften() const { return m_Eigenschaften; }
  Z_GlasProduktEigenschaften& GetEigenschaftenForChange() { return m_Eigenschaften; }
  Z_GlasTechnischeWerte const& GetTechnischeWerte() const { return m_TechnischeWerte; }
  Z_GlasTechnischeWerte& GetTechnischeWerteForChange() { return m_TechnischeWerte; }

  /// One pane, and SetEmpty.
  void Init();
  /// Makes the row active and empty. The keys and the build-up kind stay.
  virtual void SetEmpty();
  /// Copies all but the key; the two parts with their CopyData. False for null.
  virtual bool CopyDataTo(Z_GlasProduktUebersicht* target) const;
  /// The copy has the empty key.
  virtual Z_GlasProduktUebersicht* CreateCopy() const;

  static AT_Ordnung CompareByStandardKurzBez(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByStandardLangBez(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByProduktAufbau(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByProduktAufbauArt(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByGesamtDicke(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Only rewinds the archive: a row has no blob.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { vitrea::Rewind(blob); }

 private:
  Z_ID m_Zid;
  Z_ID m_IDLieferant;
  Z_LStringW m_LieferantKey;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_LStringW m_BezeichnungT;
  Z_LStringW m_StandardKurzBez;
  Z_LStringW m_StandardLangBez;
  Z_ID m_ZidProduktgruppe;
  AT_ProduktAufbauArtDef m_ProduktAufbauArt = PAA_Einfach;
  int m_LieferZeit = 0;
  double m_GesamtDicke = 0.0;
  Z_LStringW m_ProduktAufbau;
  bool m_Aktiv = false;
  Z_ID m_ZidAbstandshalter;
  Z_ID m_ZIdScheibe1;
  Z_ID m_ZIdScheibe2;
  Z_ID m_ZIdScheibe3;
  Z_ID m_ZIdScheibe4;
  Z_ID m_ZidSZR1;
  Z_GlasProduktEigenschaften m_Eigenschaften;
  Z_GlasTechnischeWerte m_TechnischeWerte;
};

class VITREA_API Z_GlasProduktUebersichtListe : public vitrea::PagedList<Z_GlasProduktUebersicht> {
  VITREA_CLASS(Z_GlasProduktUebersichtListe);

 public:
  Z_GlasProduktUebersichtListe();

  /// A new row with a fresh key, which the caller owns. Null when memory is short.
  static Z_GlasProduktUebersicht* CreateItem();
  Z_GlasProduktUebersicht* GetElementByZid(Z_ID const& zid) const;
};
