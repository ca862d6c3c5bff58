#include "Vitrea/prices/ZGlasSprFlaechenZuschlag.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasSprFlaechenZuschlag";
constexpr ListForm<Z_GlasSprFlaechenZuschlag> kList{
    .source = kSource, .make = MakeEmpty, .unsorting = Unsorting::kAlways};
}  // namespace

template <class Form, class Self>
void Z_GlasSprFlaechenZuschlag::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_AnzahlBis, self.m_Zuschlag);
}

template <class Form, class Self>
void Z_GlasSprFlaechenZuschlag::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"anzahlbis", self.m_AnzahlBis);
  form(u"zuschlag", self.m_Zuschlag);
}

void Z_GlasSprFlaechenZuschlag::SetEmpty() {
  m_AnzahlBis = 0;
  m_Zuschlag = Z_Currency();
}

Z_GlasSprFlaechenZuschlag* Z_GlasSprFlaechenZuschlag::CreateCopy() const { return CopyOf(*this); }

AT_Ordnung Z_GlasSprFlaechenZuschlag::CompareByAnzahlBis(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasSprFlaechenZuschlag>(a, b, &Z_GlasSprFlaechenZuschlag::GetAnzahlBis);
}

int Z_GlasSprFlaechenZuschlag::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSprFlaechenZuschlag::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSprFlaechenZuschlag::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasSprFlaechenZuschlag::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasSprFlaechenZuschlag::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasSprFlaechenZuschlagListe

Z_GlasSprFlaechenZuschlagListe::Z_GlasSprFlaechenZuschlagListe() : ExchangedList(kList) {}

bool Z_GlasSprFlaechenZuschlagListe::CopyData(Z_GlasSprFlaechenZuschlagListe* target) const {
  return CopyEachTo(target);
}
