// What the entries of a supplier's catalogue have in common: their key, the supplier's key and three names.
#pragma once

#include "Vitrea/framework/NamedEntry.h"

namespace vitrea {

class VITREA_API SupplierEntry : public NamedEntry {
 public:
  Z_ID GetIDLieferant() const { return m_IDLieferant; }
  void SetIDLieferant(Z_ID const& supplier) { m_IDLieferant = supplier; }

 protected:
  explicit SupplierEntry(Z_ID zid = {}, Z_ID supplier = {});

  /// The five values with which most of these entries open their exchange item.
  template <class Form, class Self>
  static void KeysAndNames(Form& form, Self& self) {
    form(u"zid", self.m_Zid);
    form(u"id_lieferant", self.m_IDLieferant);
    Names(form, self);
  }

  Z_ID m_IDLieferant;
};

}  // namespace vitrea
