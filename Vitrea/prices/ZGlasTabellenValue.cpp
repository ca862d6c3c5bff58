/*
 * Connects a table cell, which is just a price, to the archive and exchange helpers, and defines
 * how a list of cells is copied and compared.
 */
#include "Vitrea/prices/ZGlasTabellenValue.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasTabellenValue";
// Not declared as sorted, unlike the list of grid steps. A cell knows neither its width nor its
// height, so its place in the list is all that tells it from another cell with the same price.
constexpr ListForm<Z_GlasTabellenValue> kList{.source = kSource, .make = MakeEmpty};
}  // namespace

template <class Form, class Self>
void Z_GlasTabellenValue::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Preis);
}

template <class Form, class Self>
void Z_GlasTabellenValue::Item(Form& form, Self& self) {
  form.Version(1);
  // The key is part of the exchange format; the archive record has no key and goes by position.
  form(u"preis", self.m_Preis);
}

int Z_GlasTabellenValue::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasTabellenValue::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasTabellenValue::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasTabellenValue::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasTabellenValue::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasTabellenValueListe

Z_GlasTabellenValueListe::Z_GlasTabellenValueListe() : ExchangedList(kList) {}

void Z_GlasTabellenValueListe::CopyData(Z_GlasTabellenValueListe const* source) { CopyFields(source, this); }

Z_GlasTabellenValueListe* Z_GlasTabellenValueListe::CreateCopy() const { return CopyEachToNew(*this); }

// Sorting by this moves cells away from the places in which they were added.
AT_Ordnung Z_GlasTabellenValueListe::CompareElements(void const* first, void const* second) const {
  return CompareRowsBy(first, second, &Z_GlasTabellenValue::GetPreis);
}
