// What a supplier's components have in common: spacers, seals, gas fills, edge work and muntins are all active or
// not, and have a delivery time and long texts.
#pragma once

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/SupplierEntry.h"
#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"

namespace vitrea {

class VITREA_API SupplierComponent : public SupplierEntry {
 public:
  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }
  /// The delivery time.
  int GetLieferzeit() const { return m_Lieferzeit; }
  void SetLieferzeit(int value) { m_Lieferzeit = value; }
  Z_GlasIsoCodeTextMap const& GetLangTexte() const { return m_LangTexte; }
  Z_GlasIsoCodeTextMap& GetLangTexteForChange() { return m_LangTexte; }
  void SetLangTexte(Z_GlasIsoCodeTextMap const& texts) { m_LangTexte = texts; }

 protected:
  using SupplierEntry::SupplierEntry;

  void PrepareTexts() { m_LangTexte.InitHashTable(10, true); }
  /// Empties the names, the delivery time and the long texts.
  void EmptyComponent();

  /// The core of CopyDataTo: the target keeps its key and the named members, and the long texts are merged into its
  /// own.
  template <class T, class... Members>
  static bool CopyComponent(T const* source, T* target, Members... kept) {
    if (!CopyFieldsExcept(source, target, &SupplierComponent::m_Zid, &SupplierComponent::m_LangTexte, kept...)) {
      return false;
    }
    target->m_LangTexte.CopyFrom(source->m_LangTexte);
    return true;
  }

  bool m_Aktiv = false;
  int m_Lieferzeit = 0;
  Z_GlasIsoCodeTextMap m_LangTexte;
};

}  // namespace vitrea
