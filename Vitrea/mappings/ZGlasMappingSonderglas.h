// The mapping from a price list's code of a special glass to a glass and its thickness, and the list that owns such
// mappings.
#pragma once

#include "Vitrea/mappings/MappingEntry.h"

namespace vitrea {

/// What the mapping shares with its overview row.
class VITREA_API SpecialGlassEntry : public MappingEntry, public KeyAndTextLength {
 public:
  /// The price list, its code of the special glass, and its text for that code.
  Z_LStringW GetGlaspreisliste() const { return m_Glaspreisliste; }
  void SetGlaspreisliste(Z_LStringW const& text) { m_Glaspreisliste = text; }
  Z_LStringW GetSonderglas() const { return m_Sonderglas; }
  void SetSonderglas(Z_LStringW const& text) { m_Sonderglas = text; }
  Z_LStringW GetSonderglasBez() const { return m_SonderglasBez; }
  void SetSonderglasBez(Z_LStringW const& text) { m_SonderglasBez = text; }
  /// The mapped glass and its thickness.
  Z_ID GetIdGlas() const { return m_IdGlas; }
  void SetIdGlas(Z_ID const& zid) { m_IdGlas = zid; }
  double GetGlasDicke() const { return m_GlasDicke; }
  void SetGlasDicke(double const& value) { m_GlasDicke = value; }
  /// A standard-usage number, with the meaning that the host gives it.
  int GetStdVerwendung() const { return m_StdVerwendung; }
  void SetStdVerwendung(int const& value) { m_StdVerwendung = value; }

 protected:
  using MappingEntry::MappingEntry;

  /// Keeps the two keys.
  void EmptyMapping();

  /// The fields with which both records open, and the values with which both items open.
  template <class Form, class Self>
  static void RecordHead(Form& form, Self& self) {
    form(self.m_Zid, self.m_Glaspreisliste, self.m_Sonderglas);
    form.Since(2, self.m_SonderglasBez);
    form(self.m_IdGlas, self.m_GlasDicke);
  }
  template <class Form, class Self>
  static void ItemHead(Form& form, Self& self) {
    form(u"zid", self.m_Zid);
    form(u"glaspreisliste", self.m_Glaspreisliste);
    form(u"sonderglas", self.m_Sonderglas);
    form(u"sonderglasbez", self.m_SonderglasBez);
    form(u"glas", self.m_IdGlas);
    form(u"glasdicke", self.m_GlasDicke);
  }

  Z_LStringW m_Glaspreisliste;
  Z_LStringW m_Sonderglas;
  Z_LStringW m_SonderglasBez;
  Z_ID m_IdGlas;
  double m_GlasDicke = 0.0;
  int m_StdVerwendung = 0;
};

}  // namespace vitrea

class VITREA_API Z_GlasMapping_Sonderglas : public vitrea::SpecialGlassEntry {
  VITREA_CLASS(Z_GlasMapping_Sonderglas);

 public:
  Z_GlasMapping_Sonderglas() = default;
  explicit Z_GlasMapping_Sonderglas(Z_ID zid) : SpecialGlassEntry(zid) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_GLASMAPPING_SONDERGLAS"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key, the glass's key and the display texts.
  virtual void SetEmpty() { EmptyMapping(); }
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasMapping_Sonderglas* target) const;

  /// The display texts: the glass's supplier and short name.
  Z_LStringW GetGlasLieferantText() const { return m_GlasLieferantText; }
  void SetGlasLieferantText(Z_LStringW const& text) { m_GlasLieferantText = text; }
  Z_LStringW GetGlasKurzBez() const { return m_GlasKurzBez; }
  void SetGlasKurzBez(Z_LStringW const& text) { m_GlasKurzBez = text; }

  static AT_Ordnung CompareByGlaspreisliste(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareBySonderglas(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { ReadBareBlob(blob); }

 private:
  Z_LStringW m_GlasLieferantText;
  Z_LStringW m_GlasKurzBez;
};

class VITREA_API Z_GlasMapping_SonderglasListe : public vitrea::CatalogueList<Z_GlasMapping_Sonderglas> {
  VITREA_CLASS(Z_GlasMapping_SonderglasListe);

 public:
  Z_GlasMapping_SonderglasListe();

  Z_GlasMapping_Sonderglas* GetElementByZid(Z_ID const& zid) const;
};
