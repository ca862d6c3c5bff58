#include "Vitrea/framework/SupplierEntry.h"

namespace vitrea {

SupplierEntry::SupplierEntry(Z_ID zid, Z_ID supplier) : m_Zid(zid), m_IDLieferant(supplier) {}

void SupplierEntry::EmptyNames() {
  m_KurzBez.Empty();
  m_LangBez.Empty();
  m_BezeichnungT.Empty();
}

}  // namespace vitrea
