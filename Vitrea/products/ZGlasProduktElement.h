// The layers of a glass product: a pane, or the cavity between two panes. An unset glass or gas fill is the no-entry
// key. ProductLayers embeds the seven layers of a product or a request; the list, which owns its elements, carries
// them in exchange items.
#pragma once

#include <array>

#include "Vitrea/framework/Lists.h"

/// The build-up kind, which is the number of panes.
enum AT_ProduktAufbauArtDef : std::int32_t { PAA_Einfach = 1, PAA_Zweifach = 2, PAA_Dreifach = 3, PAA_Vierfach = 4 };

namespace vitrea {
constexpr AT_ProduktAufbauArtDef ToProduktAufbauArt(std::int32_t number) {
  return InRangeOr<AT_ProduktAufbauArtDef>(number, PAA_Einfach, PAA_Vierfach, PAA_Einfach);
}
template <>
inline constexpr auto kNormaliser<AT_ProduktAufbauArtDef> = ToProduktAufbauArt;
}  // namespace vitrea

class VITREA_API Z_GlasProduktElement : public IGlasDataObject {
  VITREA_CLASS(Z_GlasProduktElement);

 public:
  Z_GlasProduktElement() = default;

  virtual bool IstGlasProduktScheibe() const = 0;
  virtual bool IstGlasProduktSZR() const = 0;
  virtual void SetEmpty() {}
  /// The caller owns the copy.
  virtual Z_GlasProduktElement* CreateCopy() const = 0;
  /// Copies the stored type name only.
  virtual void CopyData(Z_GlasProduktElement const* source);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 protected:
  explicit Z_GlasProduktElement(Z_LStringW typeName) : m_TypeName(std::move(typeName)) {}
  /// Gives the target the stored type name. False for null.
  bool CopyBaseDataTo(Z_GlasProduktElement* target) const;

 private:
  /// The name that the forms carry. It starts as the kind's type tag and then follows what was read.
  Z_LStringW m_TypeName;
};

/// A pane.
class VITREA_API Z_GlasProduktScheibe : public Z_GlasProduktElement {
  VITREA_CLASS(Z_GlasProduktScheibe);

 public:
  Z_GlasProduktScheibe() : Z_GlasProduktElement(GetClassNameDef()) {}
  Z_GlasProduktScheibe(Z_ID glas, double dicke, bool gedreht)
      : Z_GlasProduktElement(GetClassNameDef()), m_ZidGlas(glas), m_GlasDicke(dicke), m_Gedreht(gedreht) {}

  static Z_LStringW GetClassNameDef() { return u"ProduktScheibe"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstGlasProduktScheibe() const override { return true; }
  bool IstGlasProduktSZR() const override { return false; }

  Z_ID GetZidGlas() const { return m_ZidGlas; }
  void SetZidGlas(Z_ID const& zid) { m_ZidGlas = zid; }
  double GetGlasDicke() const { return m_GlasDicke; }
  void SetGlasDicke(double value) { m_GlasDicke = value; }
  /// Whether the pane is turned round.
  bool IstGedreht() const { return m_Gedreht; }
  void SetGedreht(bool value) { m_Gedreht = value; }

  void SetEmpty() override;
  Z_GlasProduktElement* CreateCopy() const override;
  using Z_GlasProduktElement::CopyData;
  virtual void CopyData(Z_GlasProduktScheibe const* source);
  /// Compares exactly, and ignores the stored type name.
  bool Equals(Z_GlasProduktScheibe const& other) const;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_ID m_ZidGlas = Z_ZidFactory::GetZidKeinenEintrag();
  double m_GlasDicke = 0.0;
  bool m_Gedreht = false;
};

/// A cavity.
class VITREA_API Z_GlasProduktSZR : public Z_GlasProduktElement {
  VITREA_CLASS(Z_GlasProduktSZR);

 public:
  Z_GlasProduktSZR() : Z_GlasProduktElement(GetClassNameDef()) {}
  Z_GlasProduktSZR(Z_ID gasFuellung, double dicke)
      : Z_GlasProduktElement(GetClassNameDef()), m_ZidGasFuellung(gasFuellung), m_SZRDicke(dicke) {}

  static Z_LStringW GetClassNameDef() { return u"ProduktSZR"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstGlasProduktScheibe() const override { return false; }
  bool IstGlasProduktSZR() const override { return true; }

  Z_ID GetZidGasFuellung() const { return m_ZidGasFuellung; }
  void SetZidGasFuellung(Z_ID const& zid) { m_ZidGasFuellung = zid; }
  double GetSZRDicke() const { return m_SZRDicke; }
  void SetSZRDicke(double value) { m_SZRDicke = value; }

  void SetEmpty() override;
  Z_GlasProduktElement* CreateCopy() const override;
  using Z_GlasProduktElement::CopyData;
  virtual void CopyData(Z_GlasProduktSZR const* source);
  /// Compares exactly, and ignores the stored type name.
  bool Equals(Z_GlasProduktSZR const& other) const;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_ID m_ZidGasFuellung = Z_ZidFactory::GetZidKeinenEintrag();
  double m_SZRDicke = 0.0;
};

class VITREA_API Z_GlasProduktElementListe : public vitrea::CatalogueList<Z_GlasProduktElement> {
  VITREA_CLASS(Z_GlasProduktElementListe);

 public:
  Z_GlasProduktElementListe();

  /// A new pane or cavity by its type tag, which the caller owns; or null.
  static Z_GlasProduktElement* CreateItemByClassName(Z_LStringW const& tag);
};

/// Details of a pane that a host keeps for itself: two texts and two flags. The library does not read them.
class VITREA_API Z_DetailInfoScheibe : public IObject {
  VITREA_CLASS(Z_DetailInfoScheibe);

 public:
  Z_DetailInfoScheibe(Z_LStringW firstText, Z_LStringW secondText, bool firstFlag, bool secondFlag);

 private:
  std::array<Z_LStringW, 2> m_Texts;
  std::array<bool, 2> m_Flags;
};

namespace vitrea {

/// The four panes and three cavities of a product or a request, with their forms.
class VITREA_API ProductLayers {
 public:
  Z_GlasProduktScheibe const& GetGlasProduktScheibe1() const { return m_Scheiben[0]; }
  Z_GlasProduktScheibe& GetGlasProduktScheibe1ForChange() { return m_Scheiben[0]; }
  Z_GlasProduktScheibe const& GetGlasProduktScheibe2() const { return m_Scheiben[1]; }
  Z_GlasProduktScheibe& GetGlasProduktScheibe2ForChange() { return m_Scheiben[1]; }
  Z_GlasProduktScheibe const& GetGlasProduktScheibe3() const { return m_Scheiben[2]; }
  Z_GlasProduktScheibe& GetGlasProduktScheibe3ForChange() { return m_Scheiben[2]; }
  Z_GlasProduktScheibe const& GetGlasProduktScheibe4() const { return m_Scheiben[3]; }
  Z_GlasProduktScheibe& GetGlasProduktScheibe4ForChange() { return m_Scheiben[3]; }
  Z_GlasProduktSZR const& GetGlasProduktSZR1() const { return m_SZRs[0]; }
  Z_GlasProduktSZR& GetGlasProduktSZR1ForChange() { return m_SZRs[0]; }
  Z_GlasProduktSZR const& GetGlasProduktSZR2() const { return m_SZRs[1]; }
  Z_GlasProduktSZR& GetGlasProduktSZR2ForChange() { return m_SZRs[1]; }
  Z_GlasProduktSZR const& GetGlasProduktSZR3() const { return m_SZRs[2]; }
  Z_GlasProduktSZR& GetGlasProduktSZR3ForChange() { return m_SZRs[2]; }

 protected:
  void EmptyLayers();
  /// Copies each layer with its CopyData.
  void CopyLayersFrom(ProductLayers const& source);

  /// In a record: the four panes, and then the three cavities.
  template <class Form, class Self>
  static void LayersRecord(Form& form, Self& self) {
    for (auto& pane : self.m_Scheiben) form(pane);
    for (auto& cavity : self.m_SZRs) form(cavity);
  }
  /// In an item: the list "glasproduktelemente", with panes and cavities in turn. A layer for which the list has no
  /// element of the right kind is emptied.
  void LayersItem(ItemWriter& form) const;
  void LayersItem(ItemReader& form);

  std::array<Z_GlasProduktScheibe, 4> m_Scheiben;
  std::array<Z_GlasProduktSZR, 3> m_SZRs;
};

}  // namespace vitrea
