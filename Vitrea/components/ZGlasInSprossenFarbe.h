// A colour in which a muntin is offered; its inner side may differ from its outer one. The list, which the muntin
// article holds, owns its colours.
#pragma once

#include "Vitrea/components/ComponentColour.h"

class VITREA_API Z_GlasInSprossenFarbe : public IObject, public vitrea::ComponentColour {
  VITREA_CLASS(Z_GlasInSprossenFarbe);

 public:
  explicit Z_GlasInSprossenFarbe(Z_ID zid, bool init = true);

  /// Keeps the key.
  virtual void SetEmpty();
  static Z_LStringW GetClassNameDef() { return u"SPROSSENFARBE"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  /// Copies every field, the key included, and merges the long texts into the target's. False for null.
  bool CopyDataTo(Z_GlasInSprossenFarbe* target) const;
  Z_GlasInSprossenFarbe* CreateCopy() const;

  /// The key of the catalogue colour that this one stands for.
  Z_ID GetIdSprossenFarbe() const { return m_IdSprossenFarbe; }
  void SetIdSprossenFarbe(Z_ID const& zid) { m_IdSprossenFarbe = zid; }
  /// Whether the two sides differ, and the colour of the inner one.
  bool IstZweifarbig() const { return m_Zweifarbig; }
  void SetZweifarbig(bool value) { m_Zweifarbig = value; }
  Z_LStringW GetRALFarbeInnen() const { return m_RALFarbeInnen; }
  void SetRALFarbeInnen(Z_LStringW const& text) { m_RALFarbeInnen = text; }
  Z_RGBA_Value GetRGBFarbeInnen() const { return m_RGBFarbeInnen; }
  void SetRGBFarbeInnen(Z_RGBA_Value const& value) { m_RGBFarbeInnen = value; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 protected:
  void Init();

 private:
  template <class Self>
  static auto Blob(Self& self);

  Z_ID m_IdSprossenFarbe;
  bool m_Zweifarbig = false;
  Z_LStringW m_RALFarbeInnen;
  Z_RGBA_Value m_RGBFarbeInnen;
};

class VITREA_API Z_GlasInSprossenFarbeListe
    : public vitrea::ComponentColourList<Z_GlasInSprossenFarbe, Z_PtrArray<Z_GlasInSprossenFarbe>> {
  VITREA_CLASS(Z_GlasInSprossenFarbeListe);

 public:
  Z_GlasInSprossenFarbeListe();

  /// By the key of the catalogue colour.
  Z_GlasInSprossenFarbe* GetElementBySprossenFarbeZid(Z_ID const& zid) const;
};
