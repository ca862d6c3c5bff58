// The mapping from a price list's code of a standard glass to a glass product, and the list that owns such mappings.
// A mapping embeds a replacement build-up, which it stores and exchanges whether or not that applies.
#pragma once

#include "Vitrea/mappings/MappingEntry.h"
#include "Vitrea/mappings/ZGlasProduktReplacement.h"

namespace vitrea {

/// What the mapping shares with its overview row.
class VITREA_API StandardGlassEntry : public MappingEntry, public KeyAndTextLength {
 public:
  /// The price list, its code of the standard glass, and its text for that code.
  Z_LStringW GetGlaspreisliste() const { return m_Glaspreisliste; }
  void SetGlaspreisliste(Z_LStringW const& text) { m_Glaspreisliste = text; }
  Z_LStringW GetStandardglas() const { return m_Standardglas; }
  void SetStandardglas(Z_LStringW const& text) { m_Standardglas = text; }
  Z_LStringW GetStandardglasBez() const { return m_StandardglasBez; }
  void SetStandardglasBez(Z_LStringW const& text) { m_StandardglasBez = text; }
  /// The mapped product.
  Z_ID GetIdGlasprodukt() const { return m_IdGlasprodukt; }
  void SetIdGlasprodukt(Z_ID const& zid) { m_IdGlasprodukt = zid; }
  /// Whether the replacement build-up changes that product.
  bool HasProduktReplacement() const { return m_GlasProduktChanged; }
  void SetGlasProduktChanged(bool value) { m_GlasProduktChanged = value; }

 protected:
  using MappingEntry::MappingEntry;

  /// Keeps the two keys.
  void EmptyMapping();

  /// The values with which both items open.
  template <class Form, class Self>
  static void ItemHead(Form& form, Self& self) {
    form(u"zid", self.m_Zid);
    form(u"glaspreisliste", self.m_Glaspreisliste);
    form(u"standardglas", self.m_Standardglas);
    form(u"standardglasbez", self.m_StandardglasBez);
  }

  Z_LStringW m_Glaspreisliste;
  Z_LStringW m_Standardglas;
  Z_LStringW m_StandardglasBez;
  Z_ID m_IdGlasprodukt;
  bool m_GlasProduktChanged = false;
};

}  // namespace vitrea

class VITREA_API Z_GlasMapping_Standardglas : public vitrea::StandardGlassEntry {
  VITREA_CLASS(Z_GlasMapping_Standardglas);

 public:
  Z_GlasMapping_Standardglas() = default;
  explicit Z_GlasMapping_Standardglas(Z_ID zid) : StandardGlassEntry(zid) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_GlasMapping_Standardglas"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key, the product's key and the display texts.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasMapping_Standardglas* target) const;

  Z_GlasProduktReplacement const& GetProduktReplacement() const { return m_ProduktReplacement; }
  Z_GlasProduktReplacement& GetProduktReplacementForChange() { return m_ProduktReplacement; }
  /// A code of the host's, as free text.
  Z_LStringW GetHexCode() const { return m_HexCode; }
  void SetHexCode(Z_LStringW const& text) { m_HexCode = text; }
  /// The display texts: the product's supplier and the product.
  Z_LStringW GetGlasLieferantText() const { return m_GlasLieferantText; }
  void SetGlasLieferantText(Z_LStringW const& text) { m_GlasLieferantText = text; }
  Z_LStringW GetGlasProduktText() const { return m_GlasProduktText; }
  void SetGlasProduktText(Z_LStringW const& text) { m_GlasProduktText = text; }

  static AT_Ordnung CompareByGlaspreisliste(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByStandardglas(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the "archiv" blob: the replacement.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self);

  Z_GlasProduktReplacement m_ProduktReplacement;
  Z_LStringW m_HexCode;
  Z_LStringW m_GlasLieferantText;
  Z_LStringW m_GlasProduktText;
};

class VITREA_API Z_GlasMapping_StandardglasListe : public vitrea::CatalogueList<Z_GlasMapping_Standardglas> {
  VITREA_CLASS(Z_GlasMapping_StandardglasListe);

 public:
  Z_GlasMapping_StandardglasListe();

  Z_GlasMapping_Standardglas* GetElementByZid(Z_ID const& zid) const;
};
