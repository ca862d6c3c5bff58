#include "Vitrea/framework/NamedEntry.h"

namespace vitrea {

NamedEntry::NamedEntry(Z_ID zid) : m_Zid(zid) {}

void NamedEntry::EmptyNames() {
  m_KurzBez.Empty();
  m_LangBez.Empty();
  m_BezeichnungT.Empty();
}

}  // namespace vitrea
