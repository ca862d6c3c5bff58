// A standard product: the user's own name for a configured glass product. The list owns its standard products and can
// be filled page by page.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasStandardProdukt : public IGlasDataObject,
                                         public vitrea::KeyAndTextLength,
                                         public vitrea::EntryOrders<Z_GlasStandardProdukt> {
  VITREA_CLASS(Z_GlasStandardProdukt);

 public:
  Z_GlasStandardProdukt() = default;
  explicit Z_GlasStandardProdukt(Z_ID zid, Z_ID group = Z_ID()) : m_Zid(zid), m_ZidProduktGruppe(group) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_USERPRODUKT"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Empties the three names only.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasStandardProdukt* target) const;

  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  Z_LStringW GetKurzBez() const { return m_KurzBez; }
  void SetKurzBez(Z_LStringW const& text) { m_KurzBez = text; }
  Z_LStringW GetLangBez() const { return m_LangBez; }
  void SetLangBez(Z_LStringW const& text) { m_LangBez = text; }
  Z_LStringW GetBezeichnungT() const { return m_BezeichnungT; }
  void SetBezeichnungT(Z_LStringW const& text) { m_BezeichnungT = text; }
  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }
  Z_ID GetZidProduktGruppe() const { return m_ZidProduktGruppe; }
  void SetZidProduktGruppe(Z_ID const& zid) { m_ZidProduktGruppe = zid; }
  /// The product template that it stands for.
  Z_ID GetZidProduktVorlage() const { return m_ZidProduktVorlage; }
  void SetZidProduktVorlage(Z_ID const& zid) { m_ZidProduktVorlage = zid; }

  static AT_Ordnung CompareByProduktVorlage(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Only rewinds the archive: a standard product has no blob.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { vitrea::Rewind(blob); }

 private:
  Z_ID m_Zid;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_LStringW m_BezeichnungT;
  bool m_Aktiv = false;
  Z_ID m_ZidProduktGruppe;
  Z_ID m_ZidProduktVorlage;
};

class VITREA_API Z_GlasStandardProduktListe : public vitrea::PagedList<Z_GlasStandardProdukt> {
  VITREA_CLASS(Z_GlasStandardProduktListe);

 public:
  Z_GlasStandardProduktListe();

  Z_GlasStandardProdukt* GetElementByZid(Z_ID const& zid) const;
};
