// What coatings and interlayers have in common: a supplier's entry with an active flag and long texts by language.
#pragma once

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/SupplierEntry.h"
#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"

namespace vitrea {

class VITREA_API PaneMaterial : public SupplierEntry {
 public:
  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }
  Z_GlasIsoCodeTextMap const& GetLangTexte() const { return m_LangTexte; }
  Z_GlasIsoCodeTextMap& GetLangTexteForChange() { return m_LangTexte; }
  void SetLangTexte(Z_GlasIsoCodeTextMap const& texts) { m_LangTexte = texts; }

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

  /// The body of CopyDataTo.
  template <class Material>
  static bool CopyMaterial(Material const* source, Material* target) {
    if (!CopyFieldsExcept(source, target, &PaneMaterial::m_Zid, &PaneMaterial::m_LangTexte)) return false;
    target->m_LangTexte.CopyFrom(source->m_LangTexte);
    return true;
  }

  Z_GlasIsoCodeTextMap m_LangTexte{10};

 private:
  bool m_Aktiv = false;
};

}  // namespace vitrea
