/*
 * Protected helpers with which derived classes reset and copy the fields they share.
 */
#include "Vitrea/rules/ConditionalPart.h"

namespace vitrea {

ConditionalPart::ConditionalPart(Z_ID zid, AT_ProduktKomponenteDef component) : m_Zid(zid), m_Komponente(component) {}

// The key stays; the component becomes the one given.
void ConditionalPart::EmptyPart(AT_ProduktKomponenteDef component) {
  m_Komponente = component;
  m_KurzBez.Empty();
  m_LangBez.Empty();
  m_CheckupObject.RemoveEntries();
}

void ConditionalPart::CopyPartTo(ConditionalPart& target) const {
  // The key is copied too, so both parts then share it.
  target.m_Zid = m_Zid;
  target.m_Komponente = m_Komponente;
  target.m_KurzBez = m_KurzBez;
  target.m_LangBez = m_LangBez;
  target.m_CheckupObject.CopyData(m_CheckupObject);
}

}  // namespace vitrea
