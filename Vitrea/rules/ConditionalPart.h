// What validators and limitations have in common: a key, a component, two names, and the condition under which the
// host applies them. The part owns its condition.
#pragma once

#include "Vitrea/rules/RulePart.h"
#include "Vitrea/rules/ZCheckupObject.h"

namespace vitrea {

class VITREA_API ConditionalPart : public IGlasDataObject {
 public:
  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  AT_ProduktKomponenteDef GetKomponente() const { return m_Komponente; }
  void SetKomponente(AT_ProduktKomponenteDef const& value) { m_Komponente = value; }
  /// The short and the long name.
  Z_LStringW GetKurzBez() const { return m_KurzBez; }
  void SetKurzBez(Z_LStringW const& text) { m_KurzBez = text; }
  Z_LStringW GetLangBez() const { return m_LangBez; }
  void SetLangBez(Z_LStringW const& text) { m_LangBez = text; }
  Z_CheckupObject const& GetCheckupObject() const { return m_CheckupObject; }
  Z_CheckupObject& GetCheckupObjectForChange() { return m_CheckupObject; }

 protected:
  ConditionalPart(Z_ID zid, AT_ProduktKomponenteDef component);

  void EmptyPart(AT_ProduktKomponenteDef component);
  /// All five fields, but not the condition's comparator.
  void CopyPartTo(ConditionalPart& target) const;

  /// The four values with which the exchange item opens.
  template <class Form, class Self>
  static void KeyAndNames(Form& form, Self& self) {
    form(u"zid", self.m_Zid);
    form(u"komponente", self.m_Komponente);
    form(u"kurzbez", self.m_KurzBez);
    form(u"langbez", self.m_LangBez);
  }

  Z_ID m_Zid;
  AT_ProduktKomponenteDef m_Komponente;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_CheckupObject m_CheckupObject;
};

}  // namespace vitrea
