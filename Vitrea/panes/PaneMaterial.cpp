#include "Vitrea/panes/PaneMaterial.h"

namespace vitrea {

PaneMaterial::PaneMaterial(Z_ID zid, Z_ID supplier) : OfferedEntry(zid, supplier) { PrepareTexts(); }

void PaneMaterial::SetEmpty() {
  EmptyNames();
  m_LangTexte.RemoveAll();
}

}  // namespace vitrea
