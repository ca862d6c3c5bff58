/*
 * Stores, loads and exchanges one time table entry. Record lays the fields out for the archive and
 * Item for the exchange item; the overrides only pass the entry on to the framework helpers for
 * their direction.
 */
#include "Vitrea/settings/ZGlasUserZeitEntry.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasUserZeitEntry";
// Entries are made with MakeEmpty, where the filter and table lists use MakeWithFreshKey, as an
// entry declares no key field.
constexpr ListForm<Z_GlasUserZeitEntry> kList{.source = kSource, .make = MakeEmpty, .unsorting = Unsorting::kNever};

}  // namespace

template <class Form, class Self>
void Z_GlasUserZeitEntry::Record(Form& form, Self& self) {
  // The fields carry no names here, so their order is the stored layout.
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zeit, self.m_PlatzNr, self.m_Formel);
}

template <class Form, class Self>
void Z_GlasUserZeitEntry::Item(Form& form, Self& self) {
  form.Version(1);
  // All three fields travel inside the blob; the item has no named value for them.
  form.Blob(u"archiv", BlobOf(1, self.m_Zeit, self.m_PlatzNr, self.m_Formel));
}

void Z_GlasUserZeitEntry::SetEmpty() {
  m_Zeit = 0.0;
  m_PlatzNr = 0;
  m_Formel.Empty();
}

Z_GlasUserZeitEntry* Z_GlasUserZeitEntry::CreateCopy() const { return CopyOf(*this); }

int Z_GlasUserZeitEntry::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasUserZeitEntry::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasUserZeitEntry::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasUserZeitEntry::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasUserZeitEntry::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasUserZeitEntryListe

Z_GlasUserZeitEntryListe::Z_GlasUserZeitEntryListe() : ExchangedList(kList) {}
