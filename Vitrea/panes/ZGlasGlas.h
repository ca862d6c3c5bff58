// A supplier's pane of glass, in seven kinds: plain, patterned and laminated glass, their toughened and combined forms,
// and the sandwich panel. A pane owns its thickness options and refers to all else by key; the list owns its panes.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/panes/ZGlasBeschichtung.h"
#include "Vitrea/panes/ZGlasDicke.h"
#include "Vitrea/products/ZGlasEigenschaften.h"
#include "runtime/ZRGBAValue.h"

/// The direction in which a pattern runs: 1 to 3, with the meanings that the host gives them.
enum AT_StrukturVerlaufDef : std::int32_t {};

namespace vitrea {
constexpr AT_StrukturVerlaufDef ToStrukturVerlauf(std::int32_t number) {
  return InRangeOr<AT_StrukturVerlaufDef>(number, 1, 3, 1);
}
template <>
inline constexpr auto kNormaliser<AT_StrukturVerlaufDef> = ToStrukturVerlauf;
}  // namespace vitrea

class VITREA_API Z_GlasGlas : public IGlasDataObject, public vitrea::EntryOrders<Z_GlasGlas> {
  VITREA_CLASS(Z_GlasGlas);

 public:
  Z_GlasGlas() : Z_GlasGlas(Z_ID()) {}
  explicit Z_GlasGlas(Z_ID zid, Z_ID supplier = Z_ZidFactory::GetZidKeinenEintrag());

  /// A pane says yes to exactly one of these. A toughened plain pane, for one, is no plain pane.
  virtual bool IstEinfachGlas() const { return false; }
  virtual bool IstEinfachESGlas() const { return false; }
  virtual bool IstOrnamentGlas() const { return false; }
  virtual bool IstOrnamentESGlas() const { return false; }
  virtual bool IstVerbundGlas() const { return false; }
  virtual bool IstOrnamentVerbundGlas() const { return false; }
  virtual bool IstSandwich() const { return false; }
  /// The type tag that was last read or copied into the pane; until then that of its own kind.
  virtual Z_LStringW GetGlasClassName() const { return m_GlasClassName; }

  virtual Z_ID GetZid() const { return m_Zid; }
  virtual void SetZid(Z_ID const& zid) { m_Zid = zid; }
  virtual Z_ID GetIDLieferant() const { return m_IDLieferant; }
  virtual void SetIDLieferant(Z_ID const& zid) { m_IDLieferant = zid; }
  virtual Z_LStringW GetKurzBez() const { return m_KurzBez; }
  virtual void SetKurzBez(Z_LStringW const& text) { m_KurzBez = text; }
  virtual Z_LStringW GetLangBez() const { return m_LangBez; }
  virtual void SetLangBez(Z_LStringW const& text) { m_LangBez = text; }
  virtual Z_LStringW GetBezeichnungT() const { return m_BezeichnungT; }
  virtual void SetBezeichnungT(Z_LStringW const& text) { m_BezeichnungT = text; }
  virtual bool IstAktiv() const { return m_Aktiv; }
  virtual void SetAktiv(bool value) { m_Aktiv = value; }
  /// The weight.
  virtual double GetGewicht() const { return m_Gewicht; }
  virtual void SetGewicht(double const& value) { m_Gewicht = value; }
  /// The sort code.
  virtual Z_LStringW GetSortierKennung() const { return m_SortierKennung; }
  virtual void SetSortierKennung(Z_LStringW const& text) { m_SortierKennung = text; }
  /// The number of the sketch.
  virtual Z_LStringW GetSkizzenNr() const { return m_SkizzenNr; }
  virtual void SetSkizzenNr(Z_LStringW const& text) { m_SkizzenNr = text; }
  /// The key of the pane that succeeds this one.
  virtual Z_ID GetIdFolgeGlas() const { return m_IdFolgeGlas; }
  virtual void SetIdFolgeGlas(Z_ID const& zid) { m_IdFolgeGlas = zid; }
  /// The key of the price-finding group.
  virtual Z_ID GetIdPreisfindungsgruppe() const { return m_IdPreisfindungsgruppe; }
  virtual void SetIdPreisfindungsgruppe(Z_ID const& zid) { m_IdPreisfindungsgruppe = zid; }

  /// The key of the colour entry, and how the pane is shown.
  virtual Z_ID GetIdGlasFarbe() const { return m_IdGlasFarbe; }
  virtual void SetIdGlasFarbe(Z_ID const& zid) { m_IdGlasFarbe = zid; }
  virtual bool IstTransparent() const { return m_Transparent; }
  virtual void SetTransparent(bool value) { m_Transparent = value; }
  virtual Z_LStringW GetRAL_Farbe() const { return m_RAL_Farbe; }
  virtual void SetRAL_Farbe(Z_LStringW const& text) { m_RAL_Farbe = text; }
  virtual Z_RGBA_Value& GetRGB_Farbe() { return m_RGB_Farbe; }
  virtual void SetRGB_Farbe(Z_RGBA_Value const& value) { m_RGB_Farbe = value; }

  /// The keys of the two coatings.
  virtual Z_ID GetIdBeschichtung() const { return m_IdBeschichtung; }
  virtual void SetIdBeschichtung(Z_ID const& zid) { m_IdBeschichtung = zid; }
  virtual Z_ID GetIdBeschichtung2() const { return m_IdBeschichtung2; }
  virtual void SetIdBeschichtung2(Z_ID const& zid) { m_IdBeschichtung2 = zid; }
  /// The key of the pattern. Only the patterned kinds have one.
  virtual Z_ID GetIdOrnamentBasis() const { return Z_ID(0); }

  /// The delivery times: the usual one, and those of slanted, of round and of other shapes.
  virtual int GetLieferZeit() const { return m_LieferZeit; }
  virtual void SetLieferZeit(int const& value) { m_LieferZeit = value; }
  virtual int GetLieferZeitSchraeg() const { return m_LieferZeitSchraeg; }
  virtual void SetLieferZeitSchraeg(int const& value) { m_LieferZeitSchraeg = value; }
  virtual int GetLieferZeitRund() const { return m_LieferZeitRund; }
  virtual void SetLieferZeitRund(int const& value) { m_LieferZeitRund = value; }
  virtual int GetLieferZeitSonstig() const { return m_LieferZeitSonstig; }
  virtual void SetLieferZeitSonstig(int const& value) { m_LieferZeitSonstig = value; }

  /// Whether it may be the outer, a middle or the inner pane of a unit.
  virtual bool AlsAussenScheibe() const { return m_AlsAussenScheibe; }
  virtual void SetAlsAussenScheibe(bool value) { m_AlsAussenScheibe = value; }
  virtual bool AlsMittelScheibe() const { return m_AlsMittelScheibe; }
  virtual void SetAlsMittelScheibe(bool value) { m_AlsMittelScheibe = value; }
  virtual bool AlsInnenScheibe() const { return m_AlsInnenScheibe; }
  virtual void SetAlsInnenScheibe(bool value) { m_AlsInnenScheibe = value; }

  /// The thicknesses as the host set them, such as "/4/6/8/". It is never derived from the options.
  virtual Z_LStringW GetDickenText() const { return m_DickenText; }
  virtual void SetDickenText(Z_LStringW const& text) { m_DickenText = text; }
  /// The same without the slashes at its ends.
  virtual Z_LStringW GetDickenTextList() const;
  Z_GlasDickeListe const& GetDickeListe() const { return m_DickeListe; }
  Z_GlasDickeListe& GetDickeListeForChange() { return m_DickeListe; }
  Z_GlasEigenschaften const& GetEigenschaften() const { return m_Eigenschaften; }
  Z_GlasEigenschaften& GetEigenschaftenForChange() { return m_Eigenschaften; }
  Z_GlasIsoCodeTextMap const& GetLangTexte() const { return m_LangTexte; }
  Z_GlasIsoCodeTextMap& GetLangTexteForChange() { return m_LangTexte; }
  void SetLangTexte(Z_GlasIsoCodeTextMap const& texts) { m_LangTexte = texts; }

  /// The short names of what the pane refers to, which a host fills in for display. They are in neither form, and
  /// CreateCopy and SetEmpty pass them over.
  virtual Z_LStringW GetGlasFarbBasisKurzBez() const { return m_Display.farbBasis; }
  virtual void SetGlasFarbBasisKurzBez(Z_LStringW const& text) { m_Display.farbBasis = text; }
  virtual Z_LStringW GetBeschichtungKurzBez() const { return m_Display.beschichtung; }
  virtual void SetBeschichtungKurzBez(Z_LStringW const& text) { m_Display.beschichtung = text; }
  virtual Z_LStringW GetBeschichtung2KurzBez() const { return m_Display.beschichtung2; }
  virtual void SetBeschichtung2KurzBez(Z_LStringW const& text) { m_Display.beschichtung2 = text; }
  virtual Z_LStringW GetOrnamentKurzBez() const { return m_Display.ornament; }
  virtual void SetGlasOrnamentKurzBez(Z_LStringW const& text) { m_Display.ornament = text; }

  /// Keeps the key, the tag, the RGB value, the successor, the price-finding group, the properties and the options.
  virtual void SetEmpty();
  /// A pane of the same kind and with the same key, which the caller owns.
  virtual Z_GlasGlas* CreateCopy() const = 0;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  /// Empties the pane before it reads, unless it refuses the item's versions.
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the "archiv" blob of an item.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 protected:
  /// Copies all but the display texts. The long texts are added to the target's, and the options are converted to
  /// the target's class of option. False for null.
  bool CopyBaseDataTo(Z_GlasGlas* target) const;
  /// A new Kind, filled by CopyBaseDataTo.
  template <class Kind>
  Kind* CopyAs() const;

  /// The item of a kind that has a version entry of its own.
  template <class Form, class Self>
  static void KindItem(Form& form, Self& self);

  Z_LStringW m_GlasClassName;

 private:
  struct DisplayTexts {
    Z_LStringW beschichtung;
    Z_LStringW beschichtung2;
    Z_LStringW farbBasis;
    Z_LStringW ornament;
  };

  template <class Form, class Self>
  static void Values(Form& form, Self& self);
  template <class Self>
  static auto Blob(Self& self);
  template <class Form, class Self>
  static void ShapeDeliveryTimes(Form& form, Self& self, int since);

  Z_ID m_Zid;
  Z_ID m_IDLieferant;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_LStringW m_BezeichnungT;
  bool m_Aktiv = false;
  Z_ID m_IdGlasFarbe = Z_ZidFactory::GetZidKeinenEintrag();
  double m_Gewicht = 0.0;
  Z_LStringW m_SortierKennung;
  Z_ID m_IdBeschichtung = Z_ZidFactory::GetZidKeinenEintrag();
  Z_ID m_IdBeschichtung2 = Z_ZidFactory::GetZidKeinenEintrag();
  bool m_Transparent = false;
  Z_LStringW m_RAL_Farbe;
  Z_RGBA_Value m_RGB_Farbe;
  Z_LStringW m_SkizzenNr;
  int m_LieferZeit = 0;
  int m_LieferZeitSchraeg = 0;
  int m_LieferZeitRund = 0;
  int m_LieferZeitSonstig = 0;
  Z_ID m_IdFolgeGlas;
  Z_ID m_IdPreisfindungsgruppe;
  Z_LStringW m_DickenText;
  bool m_AlsAussenScheibe = false;
  bool m_AlsMittelScheibe = false;
  bool m_AlsInnenScheibe = false;
  Z_GlasIsoCodeTextMap m_LangTexte{10};
  Z_GlasEigenschaften m_Eigenschaften;
  Z_GlasDickeListe m_DickeListe;
  DisplayTexts m_Display;
};

/// Plain glass.
class VITREA_API Z_GlasEinfachGlas : public Z_GlasGlas {
  VITREA_CLASS(Z_GlasEinfachGlas);

 public:
  Z_GlasEinfachGlas() : Z_GlasEinfachGlas(Z_ID()) {}
  explicit Z_GlasEinfachGlas(Z_ID zid, Z_ID supplier = Z_ZidFactory::GetZidKeinenEintrag());

  static Z_LStringW GetClassNameDef() { return u"EINFACH"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstEinfachGlas() const override { return true; }
  Z_GlasGlas* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
};

/// Toughened plain glass.
class VITREA_API Z_GlasEinfachESGlas : public Z_GlasEinfachGlas {
  VITREA_CLASS(Z_GlasEinfachESGlas);

 public:
  Z_GlasEinfachESGlas() : Z_GlasEinfachESGlas(Z_ID()) {}
  explicit Z_GlasEinfachESGlas(Z_ID zid, Z_ID supplier = Z_ZidFactory::GetZidKeinenEintrag());

  static Z_LStringW GetClassNameDef() { return u"EINFACHESG"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstEinfachGlas() const override { return false; }
  bool IstEinfachESGlas() const override { return true; }
  Z_GlasGlas* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
};

/// Patterned glass.
class VITREA_API Z_GlasOrnamentGlas : public Z_GlasGlas {
  VITREA_CLASS(Z_GlasOrnamentGlas);

 public:
  Z_GlasOrnamentGlas() : Z_GlasOrnamentGlas(Z_ID()) {}
  explicit Z_GlasOrnamentGlas(Z_ID zid, Z_ID supplier = Z_ZidFactory::GetZidKeinenEintrag());

  static Z_LStringW GetClassNameDef() { return u"ORNAMENT"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstOrnamentGlas() const override { return true; }

  Z_ID GetIdOrnamentBasis() const override { return m_Pattern.idOrnamentBasis; }
  void SetIdOrnamentBasis(Z_ID const& zid) { m_Pattern.idOrnamentBasis = zid; }
  /// The direction of the pattern and the side that bears it.
  AT_StrukturVerlaufDef GetStrukturVerlauf() const { return m_Pattern.strukturVerlauf; }
  void SetStrukturVerlauf(AT_StrukturVerlaufDef const& value) { m_Pattern.strukturVerlauf = value; }
  AT_StrukturSeiteDef GetStrukturSeite() const { return m_Pattern.strukturSeite; }
  void SetStrukturSeite(AT_StrukturSeiteDef const& value) { m_Pattern.strukturSeite = value; }
  /// A surcharge rate.
  double GetZuschlagSatzStI() const { return m_Pattern.zuschlagSatzStI; }
  void SetZuschlagSatzStI(double const& value) { m_Pattern.zuschlagSatzStI = value; }

  /// Resets the four values of the pattern.
  void Init();
  void SetEmpty() override;
  Z_GlasGlas* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 protected:
  /// CopyAs, with the pattern.
  template <class Kind>
  Kind* CopyPatternedAs() const;

 private:
  struct Pattern {
    Z_ID idOrnamentBasis = Z_ZidFactory::GetZidKeinenEintrag();
    AT_StrukturVerlaufDef strukturVerlauf{1};
    AT_StrukturSeiteDef strukturSeite{1};
    double zuschlagSatzStI = 0.0;
  };

  Pattern m_Pattern;
};

/// Toughened patterned glass.
class VITREA_API Z_GlasOrnamentESGlas : public Z_GlasOrnamentGlas {
  VITREA_CLASS(Z_GlasOrnamentESGlas);

 public:
  Z_GlasOrnamentESGlas() : Z_GlasOrnamentESGlas(Z_ID()) {}
  explicit Z_GlasOrnamentESGlas(Z_ID zid, Z_ID supplier = Z_ZidFactory::GetZidKeinenEintrag());

  static Z_LStringW GetClassNameDef() { return u"ORNAMENTESG"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstOrnamentGlas() const override { return false; }
  bool IstOrnamentESGlas() const override { return true; }
  Z_GlasGlas* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
};

/// Laminated glass. Its options are of the class Z_GlasDicke_Verbund.
class VITREA_API Z_GlasVerbundGlas : public Z_GlasGlas {
  VITREA_CLASS(Z_GlasVerbundGlas);

 public:
  Z_GlasVerbundGlas() : Z_GlasVerbundGlas(Z_ID()) {}
  explicit Z_GlasVerbundGlas(Z_ID zid, Z_ID supplier = Z_ZidFactory::GetZidKeinenEintrag());

  static Z_LStringW GetClassNameDef() { return u"VERBUND"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstVerbundGlas() const override { return true; }
  Z_GlasGlas* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
};

/// Patterned laminated glass. Its options are of the class Z_GlasDicke_Verbund.
class VITREA_API Z_GlasOrnamentVerbundGlas : public Z_GlasOrnamentGlas {
  VITREA_CLASS(Z_GlasOrnamentVerbundGlas);

 public:
  Z_GlasOrnamentVerbundGlas() : Z_GlasOrnamentVerbundGlas(Z_ID()) {}
  explicit Z_GlasOrnamentVerbundGlas(Z_ID zid, Z_ID supplier = Z_ZidFactory::GetZidKeinenEintrag());

  static Z_LStringW GetClassNameDef() { return u"ORNAMENTVERBUND"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstOrnamentGlas() const override { return false; }
  bool IstOrnamentVerbundGlas() const override { return true; }
  Z_GlasGlas* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
};

/// A sandwich panel. Its options are of the class Z_GlasDicke_Sandwich.
class VITREA_API Z_GlasSandwich : public Z_GlasGlas {
  VITREA_CLASS(Z_GlasSandwich);

 public:
  Z_GlasSandwich() : Z_GlasSandwich(Z_ID()) {}
  explicit Z_GlasSandwich(Z_ID zid, Z_ID supplier = Z_ZidFactory::GetZidKeinenEintrag());

  static Z_LStringW GetClassNameDef() { return u"SANDWICH"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  bool IstSandwich() const override { return true; }
  Z_GlasGlas* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
};

class VITREA_API Z_GlasGlasListe : public vitrea::PagedList<Z_GlasGlas> {
  VITREA_CLASS(Z_GlasGlasListe);

 public:
  Z_GlasGlasListe();

  /// A new pane of the kind with that type tag and a fresh key, which the caller owns; or null.
  static Z_GlasGlas* CreateItemByClassName(Z_LStringW const& tag);

  Z_GlasGlas* GetElementByZid(Z_ID const& zid) const;
  /// Both compare the short name without regard to case.
  Z_GlasGlas* GetElementByKey(Z_LStringW const& name) const;
  Z_GlasGlas* GetElementByIdLieferantUndKurzBez(Z_ID const& supplier, Z_LStringW const& name) const;
};
