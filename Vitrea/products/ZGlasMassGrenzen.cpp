/*
 * Maps the size limits to the binary archive, where the order of the fields counts, and to the
 * exchange item, where their names do. The values pass through as they are; nothing here compares
 * a minimum with its maximum.
 */
#include "Vitrea/products/ZGlasMassGrenzen.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/ItemForm.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasMassGrenzen";
}

template <class Form, class Self>
void Z_GlasMassGrenzen::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  // A version 1 record has no such flag and loads as active, so its limits stay in force, although
  // a fresh object starts inactive. The flag comes ahead of the older fields, and that position is
  // part of version 2.
  form.SinceOr(2, self.m_Aktiv, true);
  form(self.m_MinKalkMass, self.m_MinKalkFlaeche, self.m_MaxFlaeche);
  form(self.m_MinKonstMass_X, self.m_MinKonstMass_Y, self.m_MaxKonstMass_X, self.m_MaxKonstMass_Y);
  form(self.m_MaxSeitenV_A, self.m_MaxSeitenV_zuB);
  form(self.m_BisKantenLaenge, self.m_MaxSeitenV_A_Kante, self.m_MaxSeitenV_zuB_Kante);
}

template <class Form, class Self>
void Z_GlasMassGrenzen::Item(Form& form, Self& self) {
  // The item counts its versions separately from the record, which is at 2.
  form.Version(1);
  form(u"aktiv", self.m_Aktiv);
  form(u"minkalkmass", self.m_MinKalkMass);
  form(u"minkalkflaeche", self.m_MinKalkFlaeche);
  form(u"maxflaeche", self.m_MaxFlaeche);
  form(u"minmass_x", self.m_MinKonstMass_X);
  form(u"minmass_y", self.m_MinKonstMass_Y);
  form(u"maxmass_x", self.m_MaxKonstMass_X);
  form(u"maxmass_y", self.m_MaxKonstMass_Y);
  form(u"seitenv_a", self.m_MaxSeitenV_A);
  form(u"seitenv_b", self.m_MaxSeitenV_zuB);
  form(u"kantenlaenge", self.m_BisKantenLaenge);
  form(u"seitenv_akante", self.m_MaxSeitenV_A_Kante);
  form(u"seitenv_bkante", self.m_MaxSeitenV_zuB_Kante);
}

// The empty values are the member initialisers of the class: every limit 0 and the flag false. A
// new field needs only its initialiser to be covered here.
void Z_GlasMassGrenzen::SetEmpty() { *this = Z_GlasMassGrenzen(); }

void Z_GlasMassGrenzen::CopyData(Z_GlasMassGrenzen const* source) { CopyFields(source, this); }

int Z_GlasMassGrenzen::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasMassGrenzen::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasMassGrenzen::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasMassGrenzen::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasMassGrenzen::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}
