// What a supplier's materials and components have in common: each is on offer or not, and has long texts by language.
#pragma once

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/SupplierEntry.h"
#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"

namespace vitrea {

class VITREA_API OfferedEntry : public SupplierEntry {
 public:
  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }
  Z_GlasIsoCodeTextMap const& GetLangTexte() const { return m_LangTexte; }
  Z_GlasIsoCodeTextMap& GetLangTexteForChange() { return m_LangTexte; }
  void SetLangTexte(Z_GlasIsoCodeTextMap const& texts) { m_LangTexte = texts; }

 protected:
  using SupplierEntry::SupplierEntry;

  void PrepareTexts() { m_LangTexte.InitHashTable(10, true); }

  /// The core of CopyDataTo: the target keeps its key and the named members, and the long texts are merged into its
  /// own.
  template <class T, class... Members>
  static bool CopyEntry(T const* source, T* target, Members... kept) {
    return CopyMergingTexts(source, target, &OfferedEntry::m_LangTexte, &OfferedEntry::m_Zid, kept...);
  }

  bool m_Aktiv = false;
  Z_GlasIsoCodeTextMap m_LangTexte;
};

}  // namespace vitrea
