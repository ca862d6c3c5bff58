/*
 * Stores, loads and exchanges the surcharge row for a step form, and sets up the list of such
 * rows. A single walk over the fields, Fields, serves both the archive record and the blob in an
 * exchange item, so both carry the same data in the same order. The public archive and exchange
 * methods only forward to the framework's helpers.
 */
#include "Vitrea/prices/ZGlasStufenZuschlag.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasStufenZuschlag";
constexpr int kVersion = 2;
constexpr ListForm<Z_GlasStufenZuschlag> kList{.source = kSource, .make = MakeEmpty};
}  // namespace

template <class Form, class Self>
void Z_GlasStufenZuschlag::Fields(Form& form, Self& self) {
  // These fields go without names, so their order is the format: moving one would make stored data
  // read back into the wrong members.
  form(self.m_StufenForm, self.m_MaxStufenBreite1, self.m_MaxStufenBreite2, self.m_MaxStufenBreite3);
  form(self.m_Zuschlag, self.m_Bestellcode);
  form.Since(2, self.m_Lieferzeit, self.m_BezeichnungT, self.m_LangTexte, self.m_Bezeichnung);
}

template <class Form, class Self>
void Z_GlasStufenZuschlag::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, kVersion);
  Fields(form, self);
}

template <class Self>
auto Z_GlasStufenZuschlag::Blob(Self& self) {
  return [&self](auto& blob) {
    // The blob states the version of its fields itself, because the 1 in Item counts the item's
    // layout and not kVersion.
    blob.BlobVersion(kVersion);
    Fields(blob, self);
  };
}

template <class Form, class Self>
void Z_GlasStufenZuschlag::Item(Form& form, Self& self) {
  form.Version(1);
  form.Blob(u"archiv", Blob(self));
}

Z_GlasStufenZuschlag::Z_GlasStufenZuschlag() { Init(); }

// The default constructor has to run first: it makes the surcharge and sets the form to 1, which
// the assignment then overwrites.
Z_GlasStufenZuschlag::Z_GlasStufenZuschlag(AT_GlasStufenFormDef const& form) : Z_GlasStufenZuschlag() {
  m_StufenForm = form;
}

void Z_GlasStufenZuschlag::Init() {
  m_LangTexte.InitHashTable(10, true);
  SetEmpty();
}

void Z_GlasStufenZuschlag::SetEmpty() {
  m_StufenForm = AT_GlasStufenFormDef{1};
  m_MaxStufenBreite1 = m_MaxStufenBreite2 = m_MaxStufenBreite3 = 0.0;
  // With the default arguments this gives reference 1 and kind GZA_NotSet, which comes with an
  // empty single price. Pointers taken earlier from GetGlasZuschlag must not be used afterwards.
  MakeSurcharge();
  m_Bestellcode.Empty();
  m_Lieferzeit = 0;
  m_BezeichnungT.Empty();
  m_Bezeichnung.Empty();
  m_LangTexte.RemoveAll();
}

Z_GlasStufenZuschlag* Z_GlasStufenZuschlag::CreateCopy() const { return CopyOf(*this); }

int Z_GlasStufenZuschlag::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasStufenZuschlag::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasStufenZuschlag::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasStufenZuschlag::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasStufenZuschlag::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasStufenZuschlagListe

Z_GlasStufenZuschlagListe::Z_GlasStufenZuschlagListe() : ExchangedList(kList) {}

// Numbers outside 1 to 20 fall back to 1: 20 stays 20, but 0 and 21 both become 1.
Z_GlasStufenZuschlag* Z_GlasStufenZuschlagListe::CreateStufenZuschlag(int const& form) {
  return new Z_GlasStufenZuschlag(ToGlasStufenForm(form));
}

Z_GlasStufenZuschlag* Z_GlasStufenZuschlagListe::GetElementByStufenform(AT_GlasStufenFormDef const& form) const {
  return FindBy(&Z_GlasStufenZuschlag::GetStufenZuschlag, form);
}

bool Z_GlasStufenZuschlagListe::CopyDataTo(Z_GlasStufenZuschlagListe* target) const { return CopyEachTo(target); }
