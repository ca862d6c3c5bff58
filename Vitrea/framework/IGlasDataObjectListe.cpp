#include "Vitrea/framework/IGlasDataObjectListe.h"

void IGlasDataObjectListe::RemoveAll() {
  Z_PtrArray::RemoveAll();
  m_GesamtAnzahl = 0;
}

AT_Ordnung IGlasDataObjectListe::CompareElements(void const* first, void const* second) const {
  if (m_Compare == nullptr) return ORD_Equal;
  auto const entry = [](void const* element) { return static_cast<IGlasDataObject*>(const_cast<void*>(element)); };
  AT_Ordnung const order = m_Compare(entry(first), entry(second));
  if (m_Ascending) return order;
  if (order == ORD_Less) return ORD_Greater;
  return order == ORD_Greater ? ORD_Less : ORD_Equal;
}

void IGlasDataObjectListe::Sort(CompareFunction compare, bool ascending) {
  if (compare == nullptr) return;
  m_Compare = compare;
  m_Ascending = ascending;
  Sort(ST_Ascending);
}
