/*
 * Connects a grid step, a single number, to the archive and exchange helpers, and defines how a
 * list of steps is ordered and copied. The archive record holds the number by position, while the
 * exchange item holds it under a key.
 */
#include "Vitrea/prices/ZGlasTabellenRaster.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasTabellenRaster";
// The list is declared as sorted, and CompareElements supplies the order.
constexpr ListForm<Z_GlasTabellenRaster> kList{.source = kSource, .make = MakeEmpty, .keptSorted = true};
}  // namespace

template <class Form, class Self>
void Z_GlasTabellenRaster::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Raster);
}

template <class Form, class Self>
void Z_GlasTabellenRaster::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"raster", self.m_Raster);
}

int Z_GlasTabellenRaster::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasTabellenRaster::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasTabellenRaster::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasTabellenRaster::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasTabellenRaster::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasTabellenRasterListe

Z_GlasTabellenRasterListe::Z_GlasTabellenRasterListe() : ExchangedList(kList) {}

// Takes the list over as it stands: steps 30, 10, 20 stay in that order, whereas CreateCopy gives
// 10, 20, 30.
void Z_GlasTabellenRasterListe::CopyData(Z_GlasTabellenRasterListe const* source) { CopyFields(source, this); }

Z_GlasTabellenRasterListe* Z_GlasTabellenRasterListe::CreateCopy() const { return CopyEachToNew(*this); }

// The arguments are untyped, so the getter passed here settles both the row class and the value
// compared.
AT_Ordnung Z_GlasTabellenRasterListe::CompareElements(void const* first, void const* second) const {
  return CompareRowsBy(first, second, &Z_GlasTabellenRaster::GetRaster);
}
