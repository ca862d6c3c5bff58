// Settings that hold for the whole system: their abstract base, its one kind, the texts of the resistance classes, and
// the list that owns settings of any kind.
#pragma once

#include <array>

#include "Vitrea/framework/Lists.h"
#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"

class VITREA_API Z_GlasSystemEinstellung : public IGlasDataObject {
  VITREA_CLASS(Z_GlasSystemEinstellung);

 public:
  Z_GlasSystemEinstellung() = default;
  explicit Z_GlasSystemEinstellung(Z_ID zid) : m_Zid(zid) {}

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

  virtual bool IstTextWiderstandsklasse() const = 0;
  virtual Z_ID GetZid() const { return m_Zid; }
  /// The text by which the host finds a setting.
  virtual Z_LStringW GetBasisKey() const { return m_BasisKey; }
  virtual void SetZid(Z_ID const& zid) { m_Zid = zid; }
  virtual void SetBasisKey(Z_LStringW const& text) { m_BasisKey = text; }
  /// The base empties only the basis key.
  virtual void SetEmpty() { m_BasisKey.Empty(); }
  /// Reads a kind's "archiv" blob. The base only rewinds it.
  virtual void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { vitrea::Rewind(blob); }
  /// The copy keeps the key. The caller owns it.
  virtual Z_GlasSystemEinstellung* CreateCopy() const = 0;

  static AT_Ordnung CompareByBasisKey(IGlasDataObject* a, IGlasDataObject* b);

 protected:
  /// Copies the key, the name of the kind and the basis key. False for null.
  bool CopyBaseDataTo(Z_GlasSystemEinstellung* target) const;

  Z_ID m_Zid;
  /// The name of the kind. It starts as the type tag, but is data: whatever was read is written back.
  Z_LStringW m_KindName;
  Z_LStringW m_BasisKey;
};

/// The texts, in each language, of the seven burglar-resistance classes of EN 1627.
class VITREA_API Z_GlasTextWiderstandsklasse : public Z_GlasSystemEinstellung {
  VITREA_CLASS(Z_GlasTextWiderstandsklasse);

 public:
  Z_GlasTextWiderstandsklasse() : Z_GlasTextWiderstandsklasse(Z_ID()) {}
  explicit Z_GlasTextWiderstandsklasse(Z_ID zid);

  /// The key of a catalogue's one record of this kind.
  static Z_ID GetWirderstandsklasseZid() { return Z_ID(600); }
  static Z_LStringW GetClassNameDef() { return u"WIDERSTAND"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstTextWiderstandsklasse() const override { return true; }
  /// Empties only the texts; the basis key stays.
  void SetEmpty() override;
  Z_GlasSystemEinstellung* CreateCopy() const override;

  virtual Z_GlasIsoCodeTextMap& GetText_RC1N() { return m_Texte[kRC1N]; }
  virtual Z_GlasIsoCodeTextMap& GetText_RC2N() { return m_Texte[kRC2N]; }
  virtual Z_GlasIsoCodeTextMap& GetText_RC2() { return m_Texte[kRC2]; }
  virtual Z_GlasIsoCodeTextMap& GetText_RC3() { return m_Texte[kRC3]; }
  virtual Z_GlasIsoCodeTextMap& GetText_RC4() { return m_Texte[kRC4]; }
  virtual Z_GlasIsoCodeTextMap& GetText_RC5() { return m_Texte[kRC5]; }
  virtual Z_GlasIsoCodeTextMap& GetText_RC6() { return m_Texte[kRC6]; }
  /// Each replaces all texts of its class.
  void SetText_RC1N(Z_GlasIsoCodeTextMap const& texts) { m_Texte[kRC1N] = texts; }
  void SetText_RC2N(Z_GlasIsoCodeTextMap const& texts) { m_Texte[kRC2N] = texts; }
  void SetText_RC2(Z_GlasIsoCodeTextMap const& texts) { m_Texte[kRC2] = texts; }
  void SetText_RC3(Z_GlasIsoCodeTextMap const& texts) { m_Texte[kRC3] = texts; }
  void SetText_RC4(Z_GlasIsoCodeTextMap const& texts) { m_Texte[kRC4] = texts; }
  void SetText_RC5(Z_GlasIsoCodeTextMap const& texts) { m_Texte[kRC5] = texts; }
  void SetText_RC6(Z_GlasIsoCodeTextMap const& texts) { m_Texte[kRC6] = texts; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) override;

 private:
  /// The classes, in the order in which their texts are stored.
  enum : std::uint8_t { kRC1N, kRC2N, kRC2, kRC3, kRC4, kRC5, kRC6, kClassCount };

  template <class Self>
  static auto Blob(Self& self);

  std::array<Z_GlasIsoCodeTextMap, kClassCount> m_Texte;
};

/// An unknown kind ends either reader, and fails the archive; the settings before it stay.
class VITREA_API Z_GlasSystemEinstellungListe : public vitrea::CatalogueList<Z_GlasSystemEinstellung> {
  VITREA_CLASS(Z_GlasSystemEinstellungListe);

 public:
  Z_GlasSystemEinstellungListe();

  /// A new setting of the kind with that tag, in any case, and with its fixed key; else null. The caller owns it.
  static Z_GlasSystemEinstellung* CreateItemByClassName(Z_LStringW const& tag);
  Z_GlasSystemEinstellung* GetElementByZid(Z_ID const& zid) const;
  /// By the basis key, without regard to case.
  Z_GlasSystemEinstellung* GetElementByKey(Z_LStringW const& key) const;
};
