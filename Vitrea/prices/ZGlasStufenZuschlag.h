// A step surcharge row: the surcharge for one step form of a stepped laminate. The row owns its surcharge and its
// texts; the list, which a stepped laminate holds, owns its rows.
#pragma once

#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"
#include "Vitrea/prices/ZGlasZuschlag.h"

/// The form of a step: 1 to 20, with the meanings that the host gives them.
enum AT_GlasStufenFormDef : std::int32_t {};

namespace vitrea {
constexpr AT_GlasStufenFormDef ToGlasStufenForm(std::int32_t number) {
  return InRangeOr<AT_GlasStufenFormDef>(number, 1, 20, 1);
}
template <>
inline constexpr auto kNormaliser<AT_GlasStufenFormDef> = ToGlasStufenForm;
}  // namespace vitrea

class VITREA_API Z_GlasStufenZuschlag : public IObject, public vitrea::SurchargeOwner, public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasStufenZuschlag);

 public:
  Z_GlasStufenZuschlag();
  explicit Z_GlasStufenZuschlag(AT_GlasStufenFormDef const& form);

  /// Empties every field and replaces the surcharge by a new one.
  virtual void SetEmpty();
  static Z_LStringW GetClassNameDef() { return u"GLAS_STUFENZUSCHLAG"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  Z_GlasStufenZuschlag* CreateCopy() const;

  /// The step form.
  AT_GlasStufenFormDef GetStufenZuschlag() const { return m_StufenForm; }
  void SetStufenZuschlag(AT_GlasStufenFormDef const& value) { m_StufenForm = value; }
  double GetMaxStufenBreite1() const { return m_MaxStufenBreite1; }
  void SetMaxStufenBreite1(double const& value) { m_MaxStufenBreite1 = value; }
  double GetMaxStufenBreite2() const { return m_MaxStufenBreite2; }
  void SetMaxStufenBreite2(double const& value) { m_MaxStufenBreite2 = value; }
  double GetMaxStufenBreite3() const { return m_MaxStufenBreite3; }
  void SetMaxStufenBreite3(double const& value) { m_MaxStufenBreite3 = value; }
  Z_LStringW GetBestellcode() const { return m_Bestellcode; }
  void SetBestellcode(Z_LStringW const& text) { m_Bestellcode = text; }
  int GetLieferzeit() const { return m_Lieferzeit; }
  void SetLieferzeit(int value) { m_Lieferzeit = value; }
  Z_LStringW GetBezeichnungT() const { return m_BezeichnungT; }
  void SetBezeichnungT(Z_LStringW const& text) { m_BezeichnungT = text; }
  Z_LStringW GetBezeichnung() const { return m_Bezeichnung; }
  void SetBezeichnung(Z_LStringW const& text) { m_Bezeichnung = text; }
  Z_GlasIsoCodeTextMap const& GetLangTexte() const { return m_LangTexte; }
  Z_GlasIsoCodeTextMap& GetLangTexteForChange() { return m_LangTexte; }
  void SetLangTexte(Z_GlasIsoCodeTextMap const& texts) { m_LangTexte = texts; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 protected:
  void Init();

 private:
  /// The record after its version byte, which the item carries as its blob.
  template <class Form, class Self>
  static void Fields(Form& form, Self& self);
  template <class Self>
  static auto Blob(Self& self);

  AT_GlasStufenFormDef m_StufenForm{1};
  double m_MaxStufenBreite1 = 0.0;
  double m_MaxStufenBreite2 = 0.0;
  double m_MaxStufenBreite3 = 0.0;
  Z_LStringW m_Bestellcode;
  int m_Lieferzeit = 0;
  Z_LStringW m_BezeichnungT;
  Z_LStringW m_Bezeichnung;
  Z_GlasIsoCodeTextMap m_LangTexte;
};

class VITREA_API Z_GlasStufenZuschlagListe : public vitrea::RowList<Z_GlasStufenZuschlag> {
  VITREA_CLASS(Z_GlasStufenZuschlagListe);

 public:
  Z_GlasStufenZuschlagListe();

  /// A new row for the normalised form. It is not added to the list; the caller owns it.
  static Z_GlasStufenZuschlag* CreateStufenZuschlag(int const& form);
  Z_GlasStufenZuschlag* GetElementByStufenform(AT_GlasStufenFormDef const& form) const;
  bool CopyDataTo(Z_GlasStufenZuschlagListe* target) const;
};
