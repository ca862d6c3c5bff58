/*
 * Gives psi values their archive and exchange forms and finds a value by its two kinds. Record
 * lists the fields for the archive and Item names them for the exchange item; the public methods
 * pass the object to shared helpers that work with these forms. The list looks values up by
 * material and build-up together.
 */
#include "Vitrea/components/ZGlasPSIWert.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasPSIWert";
constexpr ListForm<Z_GlasPSIWert> kList{.source = kSource, .make = MakeEmpty};
}  // namespace

template <class Form, class Self>
void Z_GlasPSIWert::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  // The fields carry no names here, so their order is the format: swapping two would read existing
  // records into the wrong fields.
  form(self.m_MaterialArt, self.m_ProduktAufbauArt, self.m_PSIWert);
}

template <class Form, class Self>
void Z_GlasPSIWert::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"materialart", self.m_MaterialArt);
  form(u"produktaufbauart", self.m_ProduktAufbauArt);
  form(u"psiwert", self.m_PSIWert);
}

Z_GlasPSIWert* Z_GlasPSIWert::CreateCopy() const { return CopyOf(*this); }

int Z_GlasPSIWert::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasPSIWert::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const { StoreRecord(*this, archive, info); }

void Z_GlasPSIWert::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasPSIWert::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasPSIWert::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasPSIWertListe

Z_GlasPSIWertListe::Z_GlasPSIWertListe() : ExchangedList(kList) {}

Z_GlasPSIWert* Z_GlasPSIWertListe::GetElementByMuster(AT_MaterialArtDef const& material,
                                                      AT_ProduktAufbauArtDef const& buildUp) const {
  return FindFirst([&](Z_GlasPSIWert const& value) {
    // Both kinds must match, since a value holds for one pairing only: material 3 with another
    // build-up is passed over. Of duplicates the first in the list wins.
    return value.GetMaterialArt() == material && value.GetProduktAufbauArt() == buildUp;
  });
}

bool Z_GlasPSIWertListe::CopyDataTo(Z_GlasPSIWertListe* target) const { return CopyEachTo(target); }
