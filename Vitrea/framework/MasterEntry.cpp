#include "Vitrea/framework/MasterEntry.h"

#include "Vitrea/framework/Copying.h"

namespace vitrea {

MasterEntry::MasterEntry(Z_ID zid) : m_Zid(zid) {}

void MasterEntry::SetEmpty() {
  m_BasisKey = m_KurzBez = m_LangBez = m_BezeichnungT = Z_LStringW();
  m_SystemEntry = m_Aktiv = false;
  m_KurzTexte.RemoveAll();
  m_LangTexte.RemoveAll();
}

bool MasterEntry::CopyBaseDataTo(MasterEntry* target) const {
  return CopyFieldsExcept(this, target, &MasterEntry::m_KurzTexte, &MasterEntry::m_LangTexte);
}

}  // namespace vitrea
