// The build-up that replaces that of a mapped product: up to four panes and three cavities, the edge components, the
// properties and the technical values. It names components by their key texts. A standard-glass mapping embeds one.
#pragma once

#include <array>

#include "Vitrea/products/ZGlasEigenschaften.h"
#include "Vitrea/products/ZGlasTechnischeWerte.h"

class VITREA_API Z_GlasProduktReplacement : public IObject, public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasProduktReplacement);

 public:
  Z_GlasProduktReplacement() { Init(); }

  /// Keeps the five glass properties, as the SetEmpty of the properties does.
  virtual void SetEmpty();
  static Z_LStringW GetClassNameDef() { return u"GLAS_PRODUKTREPLACEMENT"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  /// In both, the properties and the technical values arrive as their own CopyData leaves them.
  void CopyData(Z_GlasProduktReplacement const* source);
  Z_GlasProduktReplacement* CreateCopy() const;

  /// The panes: the glass, its thickness, and whether it is turned.
  Z_LStringW GetScheibe1_Key() const { return m_Scheiben[0].key; }
  void SetScheibe1_Key(Z_LStringW const& text) { m_Scheiben[0].key = text; }
  double GetScheibe1_Dicke() const { return m_Scheiben[0].thickness; }
  void SetScheibe1_Dicke(double value) { m_Scheiben[0].thickness = value; }
  bool GetScheibe1_Gedreht() const { return m_Scheiben[0].turned; }
  void SetScheibe1_Gedreht(bool value) { m_Scheiben[0].turned = value; }
  Z_LStringW GetScheibe2_Key() const { return m_Scheiben[1].key; }
  void SetScheibe2_Key(Z_LStringW const& text) { m_Scheiben[1].key = text; }
  double GetScheibe2_Dicke() const { return m_Scheiben[1].thickness; }
  void SetScheibe2_Dicke(double value) { m_Scheiben[1].thickness = value; }
  bool GetScheibe2_Gedreht() const { return m_Scheiben[1].turned; }
  void SetScheibe2_Gedreht(bool value) { m_Scheiben[1].turned = value; }
  Z_LStringW GetScheibe3_Key() const { return m_Scheiben[2].key; }
  void SetScheibe3_Key(Z_LStringW const& text) { m_Scheiben[2].key = text; }
  double GetScheibe3_Dicke() const { return m_Scheiben[2].thickness; }
  void SetScheibe3_Dicke(double value) { m_Scheiben[2].thickness = value; }
  bool GetScheibe3_Gedreht() const { return m_Scheiben[2].turned; }
  void SetScheibe3_Gedreht(bool value) { m_Scheiben[2].turned = value; }
  Z_LStringW GetScheibe4_Key() const { return m_Scheiben[3].key; }
  void SetScheibe4_Key(Z_LStringW const& text) { m_Scheiben[3].key = text; }
  double GetScheibe4_Dicke() const { return m_Scheiben[3].thickness; }
  void SetScheibe4_Dicke(double value) { m_Scheiben[3].thickness = value; }
  bool GetScheibe4_Gedreht() const { return m_Scheiben[3].turned; }
  void SetScheibe4_Gedreht(bool value) { m_Scheiben[3].turned = value; }

  /// The cavities: the width and the gas fill.
  double GetSZR1_Dicke() const { return m_SZR[0].width; }
  void SetSZR1_Dicke(double value) { m_SZR[0].width = value; }
  Z_LStringW GetSZR1_GasFuellungKey() const { return m_SZR[0].gasKey; }
  void SetSZR1_GasFuellungKey(Z_LStringW const& text) { m_SZR[0].gasKey = text; }
  double GetSZR2_Dicke() const { return m_SZR[1].width; }
  void SetSZR2_Dicke(double value) { m_SZR[1].width = value; }
  Z_LStringW GetSZR2_GasFuellungKey() const { return m_SZR[1].gasKey; }
  void SetSZR2_GasFuellungKey(Z_LStringW const& text) { m_SZR[1].gasKey = text; }
  double GetSZR3_Dicke() const { return m_SZR[2].width; }
  void SetSZR3_Dicke(double value) { m_SZR[2].width = value; }
  Z_LStringW GetSZR3_GasFuellungKey() const { return m_SZR[2].gasKey; }
  void SetSZR3_GasFuellungKey(Z_LStringW const& text) { m_SZR[2].gasKey = text; }

  /// The spacer, the secondary seal, the stepped laminate, the edge colouring and the edge processing.
  Z_LStringW GetAbstandhalterKey() const { return m_AbstandhalterKey; }
  void SetAbstandhalterKey(Z_LStringW const& text) { m_AbstandhalterKey = text; }
  Z_LStringW GetSekundaerdichtungKey() const { return m_SekundaerdichtungKey; }
  void SetSekundaerdichtungKey(Z_LStringW const& text) { m_SekundaerdichtungKey = text; }
  Z_LStringW GetGlasStufenVerbundKey() const { return m_GlasStufenVerbundKey; }
  void SetGlasStufenVerbund(Z_LStringW const& text) { m_GlasStufenVerbundKey = text; }
  Z_LStringW GetRandeinfaerbungKey() const { return m_RandeinfaerbungKey; }
  void SetRandeinfaerbungKey(Z_LStringW const& text) { m_RandeinfaerbungKey = text; }
  Z_LStringW GetKantenbearbeitungKey() const { return m_KantenbearbeitungKey; }
  void SetKantenbearbeitungKey(Z_LStringW const& text) { m_KantenbearbeitungKey = text; }

  Z_GlasProduktEigenschaften const& GetEigenschaften() const { return m_Eigenschaften; }
  Z_GlasProduktEigenschaften& GetEigenschaftenForChange() { return m_Eigenschaften; }
  Z_GlasTechnischeWerte const& GetTechnischeWerte() const { return m_TechnischeWerte; }
  Z_GlasTechnischeWerte& GetTechnischeWerteForChange() { return m_TechnischeWerte; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  /// The item is only a version entry. The content travels in the mapping's blob.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 protected:
  void Init() { SetEmpty(); }

 private:
  struct Pane {
    Z_LStringW key;
    double thickness = 0.0;
    bool turned = false;
  };
  struct Cavity {
    double width = 0.0;
    Z_LStringW gasKey;
  };

  std::array<Pane, 4> m_Scheiben;
  std::array<Cavity, 3> m_SZR;
  Z_LStringW m_AbstandhalterKey;
  Z_LStringW m_SekundaerdichtungKey;
  Z_LStringW m_GlasStufenVerbundKey;
  Z_LStringW m_RandeinfaerbungKey;
  Z_LStringW m_KantenbearbeitungKey;
  Z_GlasProduktEigenschaften m_Eigenschaften;
  Z_GlasTechnischeWerte m_TechnischeWerte;
};
