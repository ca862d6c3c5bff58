/*
 * Keeps seven nullable figures and a class number, and moves them through archive records and
 * exchange items. Both reading paths end in SetDBWiderstandsKlasse, which brings the class into
 * range. Copying and comparing work on plain values, where null and 0 are the same.
 */
#include "Vitrea/products/ZGlasTechnischeWerte.h"

#include <cmath>

#include "Vitrea/framework/ItemForm.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasTechnischeWerte";

// Compares exactly, with no tolerance. NaN never equals itself in C++, so the second half lets two
// NaN figures count as equal.
bool Same(X_Double const& a, X_Double const& b) {
  return a.ToDouble() == b.ToDouble() || (std::isnan(a.ToDouble()) && std::isnan(b.ToDouble()));
}

}  // namespace

template <class Form, class Self>
void Z_GlasTechnischeWerte::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form.Plain(self.m_UG, self.m_G, self.m_TL, self.m_RL, self.m_RA, self.m_SC, self.m_RW, self.m_Klasse);
  if constexpr (Form::kReads) {
    // Normalises the number just read: 9 becomes -1, 3 stays 3. After a failed read the class is
    // left as it is.
    if (!form.HasFailed()) self.SetDBWiderstandsKlasse(self.m_Klasse);
  }
}

template <class Form, class Self>
void Z_GlasTechnischeWerte::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"ug", self.m_UG);
  form(u"g", self.m_G);
  form(u"tl", self.m_TL);
  form(u"rl", self.m_RL);
  form(u"ra", self.m_RA);
  form(u"sc", self.m_SC);
  form(u"rw", self.m_RW);
  // Reading goes through a local that starts null, so a null class in the item keeps the class the
  // object had. Writing passes on the class as set, not normalised.
  X_Int32 klasse = Form::kReads ? X_Int32() : self.m_Klasse;
  form(u"ws_klasse", klasse);
  if constexpr (Form::kReads) self.SetDBWiderstandsKlasse(klasse);
}

void Z_GlasTechnischeWerte::SetDBWiderstandsKlasse(X_Int32 const& value) {
  if (!value.IsNull()) SetWiderstandsKlasse(ToWiderstandsKlasse(value.ToInt32()));
}

void Z_GlasTechnischeWerte::SetEmpty() { *this = Z_GlasTechnischeWerte(); }

void Z_GlasTechnischeWerte::CopyData(Z_GlasTechnischeWerte const* source) {
  // Copying onto itself would turn null figures into 0 and a null class into -1, so that case
  // returns early.
  if (source == nullptr || source == this) return;
  SetDBTech_UG_Wert(source->m_UG);
  SetDBTech_G_Wert(source->m_G);
  SetDBTech_TL_Wert(source->m_TL);
  SetDBTech_RL_Wert(source->m_RL);
  SetDBTech_RA_Wert(source->m_RA);
  SetDBTech_SC_Wert(source->m_SC);
  SetDBTech_RW_Wert(source->m_RW);
  SetWiderstandsKlasse(source->GetWiderstandsKlasse());
}

// Classes are compared after normalising: null, 9 and -1 are all equal.
bool Z_GlasTechnischeWerte::Equals(Z_GlasTechnischeWerte const& other) const {
  return Same(m_UG, other.m_UG) && Same(m_G, other.m_G) && Same(m_TL, other.m_TL) && Same(m_RL, other.m_RL) &&
         Same(m_RA, other.m_RA) && Same(m_SC, other.m_SC) && Same(m_RW, other.m_RW) &&
         GetWiderstandsKlasse() == other.GetWiderstandsKlasse();
}

int Z_GlasTechnischeWerte::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasTechnischeWerte::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasTechnischeWerte::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasTechnischeWerte::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasTechnischeWerte::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}
