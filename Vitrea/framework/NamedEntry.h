// What most catalogue entries have in common: their key and three names.
#pragma once

#include "Vitrea/framework/IGlasDataObject.h"

namespace vitrea {

class VITREA_API NamedEntry : public IGlasDataObject, public KeyAndTextLength {
 public:
  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  /// The short name, by which lists find an entry.
  Z_LStringW GetKurzBez() const { return m_KurzBez; }
  void SetKurzBez(Z_LStringW const& text) { m_KurzBez = text; }
  /// The long name.
  Z_LStringW GetLangBez() const { return m_LangBez; }
  void SetLangBez(Z_LStringW const& text) { m_LangBez = text; }
  /// A further designation.
  Z_LStringW GetBezeichnungT() const { return m_BezeichnungT; }
  void SetBezeichnungT(Z_LStringW const& text) { m_BezeichnungT = text; }

 protected:
  explicit NamedEntry(Z_ID zid = {});

  void EmptyNames();

  /// The three names as values of an exchange item.
  template <class Form, class Self>
  static void Names(Form& form, Self& self) {
    form(u"kurzbez", self.m_KurzBez);
    form(u"langbez", self.m_LangBez);
    form(u"bezeichnungt", self.m_BezeichnungT);
  }

  Z_ID m_Zid;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_LStringW m_BezeichnungT;
};

}  // namespace vitrea
