// The row that shows one standard product in a listing. The list owns its rows and can be filled page by page.
#pragma once

#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasStandardProduktUebersicht : public IGlasDataObject, public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasStandardProduktUebersicht);

 public:
  /// Both flags start as `active`; the constructor with keys sets them.
  explicit Z_GlasStandardProduktUebersicht(bool active = false) : m_Aktiv(active), m_ProduktAktiv(active) {}
  explicit Z_GlasStandardProduktUebersicht(Z_ID zid, Z_ID group = Z_ID()) : m_Zid(zid), m_ZidProduktgruppe(group) {}

  virtual Z_ID GetZid() const { return m_Zid; }
  virtual Z_LStringW GetKurzBez() const { return m_KurzBez; }
  virtual Z_LStringW GetLangBez() const { return m_LangBez; }
  virtual Z_LStringW GetLieferantKurzBez() const { return m_LieferantKurzBez; }
  virtual Z_LStringW GetProduktKurzBez() const { return m_ProduktKurzBez; }
  virtual Z_LStringW GetProduktLangBez() const { return m_ProduktLangBez; }
  virtual Z_ID GetZidProduktgruppe() const { return m_ZidProduktgruppe; }
  virtual Z_ID GetZidProduktVorlage() const { return m_ZidProduktVorlage; }
  /// Whether the standard product is active, and whether the product that it stands for is.
  virtual bool IstAktiv() const { return m_Aktiv; }
  virtual bool IstProduktAktiv() const { return m_ProduktAktiv; }

  virtual void SetZid(Z_ID const& zid) { m_Zid = zid; }
  virtual void SetKurzBez(Z_LStringW const& text) { m_KurzBez = text; }
  virtual void SetLangBez(Z_LStringW const& text) { m_LangBez = text; }
  virtual void SetLieferantKurzBez(Z_LStringW const& text) { m_LieferantKurzBez = text; }
  virtual void SetProduktKurzBez(Z_LStringW const& text) { m_ProduktKurzBez = text; }
  virtual void SetProduktLangBez(Z_LStringW const& text) { m_ProduktLangBez = text; }
  virtual void SetZidProduktgruppe(Z_ID const& zid) { m_ZidProduktgruppe = zid; }
  virtual void SetZidProduktvorlage(Z_ID const& zid) { m_ZidProduktVorlage = zid; }
  virtual void SetAktiv(bool value) { m_Aktiv = value; }
  virtual void SetProduktAktiv(bool value) { m_ProduktAktiv = value; }

  /// Empties the names and sets both flags. The keys stay.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  virtual bool CopyDataTo(Z_GlasStandardProduktUebersicht* target) const;
  /// The copy has the empty key.
  virtual Z_GlasStandardProduktUebersicht* CreateCopy() const;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Only rewinds the archive: a row has no blob.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { vitrea::Rewind(blob); }

 private:
  Z_ID m_Zid;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_LStringW m_LieferantKurzBez;
  Z_LStringW m_ProduktKurzBez;
  Z_LStringW m_ProduktLangBez;
  Z_ID m_ZidProduktgruppe;
  Z_ID m_ZidProduktVorlage;
  bool m_Aktiv = true;
  bool m_ProduktAktiv = true;
};

class VITREA_API Z_GlasStandardProduktUebersichtListe : public vitrea::PagedList<Z_GlasStandardProduktUebersicht> {
  VITREA_CLASS(Z_GlasStandardProduktUebersichtListe);

 public:
  Z_GlasStandardProduktUebersichtListe();

  /// A new row with a fresh key, which the caller owns. Null when memory is short.
  static Z_GlasStandardProduktUebersicht* CreateItem();
  Z_GlasStandardProduktUebersicht* GetElementByZid(Z_ID const& zid) const;
};
