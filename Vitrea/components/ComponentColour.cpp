/*
 * Resets the fields that colours share to blank values while the key in m_Zid stays.
 */
#include "Vitrea/components/ComponentColour.h"

namespace vitrea {

void ComponentColour::EmptyColour() {
  m_FarbText = m_Bezeichnung = m_BezeichnungT = m_RALFarbe = Z_LStringW();
  m_RGBFarbe = Z_RGBA_Value();
  m_StandardFarbe = false;
  m_IdFarbPreisgruppe = Z_ID(0);
  m_LangTexte.RemoveAll();
}

}  // namespace vitrea
