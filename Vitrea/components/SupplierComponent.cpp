/*
 * Blanks the shared component fields, but not the active flag.
 */
#include "Vitrea/components/SupplierComponent.h"

namespace vitrea {

void SupplierComponent::EmptyComponent() {
  EmptyNames();
  m_Lieferzeit = 0;
  m_LangTexte.RemoveAll();
}

}  // namespace vitrea
