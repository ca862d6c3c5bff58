// What the entries of a supplier's catalogue have in common: their key, the supplier's key and three names.
#pragma once

#include "Vitrea/framework/IGlasDataObject.h"

namespace vitrea {

class VITREA_API SupplierEntry : public IGlasDataObject, public KeyAndTextLength {
 public:
  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  Z_ID GetIDLieferant() const { return m_IDLieferant; }
  void SetIDLieferant(Z_ID const& supplier) { m_IDLieferant = supplier; }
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
  explicit SupplierEntry(Z_ID zid = {}, Z_ID supplier = {});

  void EmptyNames();

  /// The five values with which most of these entries open their exchange item.
  template <class Form, class Self>
  static void KeysAndNames(Form& form, Self& self) {
    form(u"zid", self.m_Zid);
    form(u"id_lieferant", self.m_IDLieferant);
    form(u"kurzbez", self.m_KurzBez);
    form(u"langbez", self.m_LangBez);
    form(u"bezeichnungt", self.m_BezeichnungT);
  }

  Z_ID m_Zid;
  Z_ID m_IDLieferant;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_LStringW m_BezeichnungT;
};

}  // namespace vitrea
