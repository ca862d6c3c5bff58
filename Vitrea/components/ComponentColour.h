// What the colours of spacers and of muntins have in common, and the lookups of their lists.
#pragma once

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/Lists.h"
#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"
#include "runtime/ZRGBAValue.h"

namespace vitrea {

class VITREA_API ComponentColour {
 public:
  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  /// The text key, by which lists find a colour.
  Z_LStringW GetFarbText() const { return m_FarbText; }
  void SetFarbText(Z_LStringW const& text) { m_FarbText = text; }
  Z_LStringW GetBezeichnung() const { return m_Bezeichnung; }
  void SetBezeichnung(Z_LStringW const& text) { m_Bezeichnung = text; }
  Z_LStringW GetBezeichnungT() const { return m_BezeichnungT; }
  void SetBezeichnungT(Z_LStringW const& text) { m_BezeichnungT = text; }
  Z_LStringW GetRALFarbe() const { return m_RALFarbe; }
  void SetRALFarbe(Z_LStringW const& text) { m_RALFarbe = text; }
  Z_RGBA_Value GetRGBFarbe() const { return m_RGBFarbe; }
  void SetRGBFarbe(Z_RGBA_Value const& value) { m_RGBFarbe = value; }
  bool IstStandardFarbe() const { return m_StandardFarbe; }
  void SetStandardFarbe(bool value) { m_StandardFarbe = value; }
  /// The key of the colour price group.
  Z_ID GetIdFarbPreisgruppe() const { return m_IdFarbPreisgruppe; }
  void SetIdFarbPreisgruppe(Z_ID const& zid) { m_IdFarbPreisgruppe = zid; }
  Z_GlasIsoCodeTextMap const& GetLangTexte() const { return m_LangTexte; }
  Z_GlasIsoCodeTextMap& GetLangTexteForChange() { return m_LangTexte; }
  void SetLangTexte(Z_GlasIsoCodeTextMap const& texts) { m_LangTexte = texts; }

 protected:
  explicit ComponentColour(Z_ID zid) : m_Zid(zid) {}
  ComponentColour(ComponentColour const&) = default;
  ComponentColour& operator=(ComponentColour const&) = default;
  ~ComponentColour() = default;

  /// Empties all but the key.
  void EmptyColour();

  /// The long texts in a record or blob; one that is too old to have them leaves none.
  template <class Form, class Self>
  static void TextsOrNone(Form& form, Self& self, bool present) {
    if (present) {
      form(self.m_LangTexte);
    } else if constexpr (Form::kReads) {
      self.m_LangTexte.RemoveAll();
    }
  }

  Z_ID m_Zid;
  Z_LStringW m_FarbText;
  Z_LStringW m_Bezeichnung;
  Z_LStringW m_BezeichnungT;
  Z_LStringW m_RALFarbe;
  Z_RGBA_Value m_RGBFarbe;
  bool m_StandardFarbe = false;
  Z_ID m_IdFarbPreisgruppe;
  Z_GlasIsoCodeTextMap m_LangTexte;
};

/// Base is IGlasDataObjectListe or a Z_PtrArray of Colour.
template <class Colour, class Base>
class ZRL_TEMPLATE ComponentColourList : public ExchangedList<Colour, Base> {
 public:
  Colour* GetElementByZid(Z_ID const& zid) const { return this->FindBy(&Colour::GetZid, zid); }
  /// By the colour's text key, ignoring case.
  Colour* GetElementByKey(Z_LStringW const& key) const { return this->FindIgnoringCase(&Colour::GetFarbText, key); }
  /// Whether any colour belongs to that price group.
  bool IsFarbPreisgruppeIncluded(Z_ID const& group) const {
    return this->FindBy(&Colour::GetIdFarbPreisgruppe, group) != nullptr;
  }
  /// Deletes the first colour with that key. False when there is none.
  bool RemoveElementByZid(Z_ID const& zid) { return this->RemoveElement(GetElementByZid(zid)); }
  /// The copies keep their keys.
  bool CopyDataTo(ComponentColourList* target) const { return this->CopyEachTo(target); }

 protected:
  using ExchangedList<Colour, Base>::ExchangedList;
};

}  // namespace vitrea
