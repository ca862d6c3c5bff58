// What coatings and interlayers have in common: a supplier's entry with an active flag and long texts by language.
#pragma once

#include "Vitrea/framework/OfferedEntry.h"

namespace vitrea {

class VITREA_API PaneMaterial : public OfferedEntry {
 public:
  /// Keeps the two keys and the active flag.
  virtual void SetEmpty();

 protected:
  PaneMaterial(Z_ID zid, Z_ID supplier);

  /// How a material's record opens.
  template <class Form, class Self>
  static void RecordHead(Form& form, Self& self, Z_FixedText source) {
    form.Version(Self::StaticClassName(), source, 2);
    form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez, self.m_LangBez);
    form.Since(2, self.m_BezeichnungT);
    form(self.m_Aktiv);
  }

  /// How a material's item opens.
  template <class Form, class Self>
  static void ItemHead(Form& form, Self& self) {
    form.Version(1);
    KeysAndNames(form, self);
    form(u"aktiv", self.m_Aktiv);
  }
};

}  // namespace vitrea
