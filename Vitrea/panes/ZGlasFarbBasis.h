// The colours in which glass and muntin bars are offered. A glass colour may be transparent; a profile colour may have
// an inner colour besides its outer one. The list owns its colours.
#pragma once

#include "Vitrea/framework/MasterEntry.h"
#include "runtime/ZRGBAValue.h"

class VITREA_API Z_GlasFarbBasis : public vitrea::MasterEntry, public vitrea::MasterOrders<Z_GlasFarbBasis> {
  VITREA_CLASS(Z_GlasFarbBasis);

 public:
  Z_GlasFarbBasis() : Z_GlasFarbBasis(Z_ID()) {}
  explicit Z_GlasFarbBasis(Z_ID zid) : MasterEntry(zid) {}

  virtual bool IstGlasFarbe() const = 0;
  virtual bool IstProfilFarbe() const = 0;

  /// The colour, or the outer one of two.
  virtual Z_LStringW GetRAL_Farbe() const { return m_RAL_Farbe; }
  virtual void SetRAL_Farbe(Z_LStringW const& text) { m_RAL_Farbe = text; }
  virtual Z_RGBA_Value& GetRGB_Farbe() { return m_RGB_Farbe; }
  virtual void SetRGB_Farbe(Z_RGBA_Value const& value) { m_RGB_Farbe = value; }

  // What only one of the kinds has. The other ignores the setters, and its inner colour is its outer one.
  virtual bool IstTransparent() const { return false; }
  virtual void SetTransparent(bool) {}
  virtual bool IstZweifarbig() const { return false; }
  virtual void SetZweifarbig(bool) {}
  virtual Z_LStringW GetRAL_FarbeInnen() const { return m_RAL_Farbe; }
  virtual void SetRAL_FarbeInnen(Z_LStringW const&) {}
  virtual Z_RGBA_Value& GetRGB_FarbeInnen() { return m_RGB_Farbe; }
  virtual void SetRGB_FarbeInnen(Z_RGBA_Value const&) {}

  /// Keeps the key, the tag and the RGB value.
  void SetEmpty() override;
  /// A complete copy with the same key, which the caller owns.
  virtual Z_GlasFarbBasis* CreateCopy() const = 0;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 protected:
  Z_LStringW m_RAL_Farbe;
  Z_RGBA_Value m_RGB_Farbe;
};

class VITREA_API Z_GlasGlasFarbe : public Z_GlasFarbBasis {
  VITREA_CLASS(Z_GlasGlasFarbe);

 public:
  Z_GlasGlasFarbe() : Z_GlasGlasFarbe(Z_ID()) {}
  explicit Z_GlasGlasFarbe(Z_ID zid);

  static Z_LStringW GetClassNameDef() { return u"GLAS"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstGlasFarbe() const override { return true; }
  bool IstProfilFarbe() const override { return false; }

  bool IstTransparent() const override { return m_Transparent; }
  void SetTransparent(bool value) override { m_Transparent = value; }

  /// Resets only the transparency.
  void SetEmpty() override { m_Transparent = false; }
  Z_GlasFarbBasis* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;

 private:
  friend class vitrea::MasterEntry;
  static constexpr int KindVersion() { return 2; }
  template <class Form, class Self>
  static void KindFields(Form& form, Self& self);

  bool m_Transparent = false;
};

class VITREA_API Z_GlasProfilFarbe : public Z_GlasFarbBasis {
  VITREA_CLASS(Z_GlasProfilFarbe);

 public:
  Z_GlasProfilFarbe() : Z_GlasProfilFarbe(Z_ID()) {}
  explicit Z_GlasProfilFarbe(Z_ID zid);

  static Z_LStringW GetClassNameDef() { return u"SPROSSE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstGlasFarbe() const override { return false; }
  bool IstProfilFarbe() const override { return true; }

  bool IstZweifarbig() const override { return m_Zweifarbig; }
  void SetZweifarbig(bool value) override { m_Zweifarbig = value; }
  Z_LStringW GetRAL_FarbeInnen() const override { return m_RAL_FarbeInnen; }
  void SetRAL_FarbeInnen(Z_LStringW const& text) override { m_RAL_FarbeInnen = text; }
  Z_RGBA_Value& GetRGB_FarbeInnen() override { return m_RGB_FarbeInnen; }
  void SetRGB_FarbeInnen(Z_RGBA_Value const& value) override { m_RGB_FarbeInnen = value; }

  /// Resets only the two-colour flag and the inner RAL colour.
  void SetEmpty() override;
  Z_GlasFarbBasis* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;

 private:
  friend class vitrea::MasterEntry;
  template <class Form, class Self>
  static void KindFields(Form& form, Self& self);

  bool m_Zweifarbig = false;
  Z_LStringW m_RAL_FarbeInnen;
  Z_RGBA_Value m_RGB_FarbeInnen;
};

class VITREA_API Z_GlasFarbBasisListe : public vitrea::MasterList<Z_GlasFarbBasis> {
  VITREA_CLASS(Z_GlasFarbBasisListe);

 public:
  Z_GlasFarbBasisListe();

  /// A new colour of the kind with that type tag and a fresh key, which the caller owns; or null.
  static Z_GlasFarbBasis* CreateItemByClassName(Z_LStringW const& tag);
};
