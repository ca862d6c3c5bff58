#include "Vitrea/panes/PaneMaterial.h"

namespace vitrea {

PaneMaterial::PaneMaterial(Z_ID zid, Z_ID supplier) : SupplierEntry(zid, supplier) {}

void PaneMaterial::SetEmpty() {
  EmptyNames();
  m_LangTexte.RemoveAll();
}

}  // namespace vitrea
