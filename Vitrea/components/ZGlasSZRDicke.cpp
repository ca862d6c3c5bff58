/*
 * Describes a cavity width with its price and colour surcharges, and finds widths in a list. The
 * colour rows are nested in the archive record, and in the exchange item they travel in the blob.
 * Lookup comes in two kinds: one accepts only a nearly equal width, the other settles for the
 * nearest there is.
 */
#include "Vitrea/components/ZGlasSZRDicke.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/Thicknesses.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasSZRDicke";
constexpr ListForm<Z_GlasSZRDicke> kList{.source = kSource, .make = MakeEmpty, .unsorting = Unsorting::kNever};
}  // namespace

template <class Form, class Self>
void Z_GlasSZRDicke::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  // The colour price list is stored inside this record, so one width is written and read together
  // with its rows.
  form(self.m_Dicke, self.m_DruckausgleichPreis, self.m_GlasSZRFarbPreisListe);
}

/// The blob has no version byte of its own.
template <class Self>
auto Z_GlasSZRDicke::Blob(Self& self) {
  // The lambda refers to the entry instead of copying it, so it must be used while the entry
  // lives. Without a version in the blob, its bytes alone cannot show that the layout has changed.
  return [&self](auto& blob) { blob(self.m_GlasSZRFarbPreisListe); };
}

template <class Form, class Self>
void Z_GlasSZRDicke::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"dicke", self.m_Dicke);
  form(u"druckausgleichpreis", self.m_DruckausgleichPreis);
  form.Blob(u"archiv", Blob(self));
}

void Z_GlasSZRDicke::SetEmpty() {
  m_Dicke = 0.0;
  m_DruckausgleichPreis = Z_Currency();
  m_GlasSZRFarbPreisListe.RemoveAll();
}

bool Z_GlasSZRDicke::CopyDataTo(Z_GlasSZRDicke* target) const { return CopyFields(this, target); }

Z_GlasSZRDicke* Z_GlasSZRDicke::CreateCopy() const { return CopyOf(*this); }

AT_Ordnung Z_GlasSZRDicke::CompareByDicke(IGlasDataObject* a, IGlasDataObject* b) {
  // Both arguments are compared as widths, so this order is meant for lists that hold nothing
  // else.
  return CompareBy<Z_GlasSZRDicke>(a, b, &Z_GlasSZRDicke::GetDicke);
}

int Z_GlasSZRDicke::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSZRDicke::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSZRDicke::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasSZRDicke::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasSZRDicke::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasSZRDickeListe

Z_GlasSZRDickeListe::Z_GlasSZRDickeListe() : ExchangedList(kList) {}

Z_GlasSZRDicke* Z_GlasSZRDickeListe::GetElementByDicke(double const& width) const {
  // Widths are floating-point numbers, so an exact comparison could miss one that differs only by
  // rounding.
  return FindNear(&Z_GlasSZRDicke::GetDicke, width);
}

Z_GlasSZRDicke* Z_GlasSZRDickeListe::GetElementBySaveDicke(double const& width) const {
  auto const distance = [&](Z_GlasSZRDicke const& entry) { return std::abs(entry.GetDicke() - width); };
  Z_GlasSZRDicke* nearest = nullptr;
  ForEach([&](Z_GlasSZRDicke& entry) {
    // The strict comparison keeps the earlier entry on a tie: with 12 before 16 and 14 asked for,
    // both are 2 away and 12 stays. There is no limit to the distance, so asking for 100 yields
    // 16. The list need not be sorted.
    if (nearest == nullptr || distance(entry) < distance(*nearest)) nearest = &entry;
  });
  return nearest;
}

Z_LStringW Z_GlasSZRDickeListe::GetDickenText() const { return ThicknessText(*this); }

bool Z_GlasSZRDickeListe::CopyDataTo(Z_GlasSZRDickeListe* target) const { return CopyEachTo(target); }
