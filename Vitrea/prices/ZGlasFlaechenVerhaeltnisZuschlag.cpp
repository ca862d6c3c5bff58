#include "Vitrea/prices/ZGlasFlaechenVerhaeltnisZuschlag.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasFlaechenVerhaeltnisZuschlag";
constexpr Z_FixedText kNoItem = u"Z_GlasFlaechenVerhaeltnisZuschlag-ExchangeClass invalid!";
constexpr ListForm<Z_GlasFlaechenVerhaeltnisZuschlag> kList{
    .source = kSource,
    .make = MakeEmpty,
    .unsorting = Unsorting::kAlways,
    .noItem = u"Z_GlasFlaechenVerhaeltnisZuschlagListe-ExchangeClass invalid!",
    .badChild = u"Z_GlasFlaechenVerhaeltnisZuschlagListe: Z_GlasFlaechenVerhaeltnisZuschlag-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasFlaechenVerhaeltnisZuschlag::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_FlaecheAb, self.m_VerhaeltnisB, self.m_VerhaeltnisH, self.m_ZuschlagSatz);
}

template <class Form, class Self>
void Z_GlasFlaechenVerhaeltnisZuschlag::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"flaecheab", self.m_FlaecheAb);
  form(u"verhaeltnisb", self.m_VerhaeltnisB);
  form(u"verhaeltnish", self.m_VerhaeltnisH);
  form(u"zuschlagsatz", self.m_ZuschlagSatz);
}

void Z_GlasFlaechenVerhaeltnisZuschlag::SetEmpty() {
  m_FlaecheAb = m_ZuschlagSatz = 0.0;
  m_VerhaeltnisB = m_VerhaeltnisH = 0;
}

Z_GlasFlaechenVerhaeltnisZuschlag* Z_GlasFlaechenVerhaeltnisZuschlag::CreateCopy() const { return CopyOf(*this); }

AT_Ordnung Z_GlasFlaechenVerhaeltnisZuschlag::CompareByFlaecheAb(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasFlaechenVerhaeltnisZuschlag>(a, b, &Z_GlasFlaechenVerhaeltnisZuschlag::m_FlaecheAb);
}

AT_Ordnung Z_GlasFlaechenVerhaeltnisZuschlag::CompareByVerhaeltnis(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareAs<Z_GlasFlaechenVerhaeltnisZuschlag>(a, b, [](auto const& first, auto const& second) {
    return NearlyEqual(first.Ratio(), second.Ratio(), 1e-13) ? ORD_Equal : Order(second.Ratio(), first.Ratio());
  });
}

int Z_GlasFlaechenVerhaeltnisZuschlag::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasFlaechenVerhaeltnisZuschlag::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasFlaechenVerhaeltnisZuschlag::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasFlaechenVerhaeltnisZuschlag::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasFlaechenVerhaeltnisZuschlag::FromExchangeItem(Z_ExchangeItemClass const* item,
                                                         Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasFlaechenVerhaeltnisZuschlagListe

Z_GlasFlaechenVerhaeltnisZuschlagListe::Z_GlasFlaechenVerhaeltnisZuschlagListe() : ExchangedList(kList) {}

bool Z_GlasFlaechenVerhaeltnisZuschlagListe::CopyData(Z_GlasFlaechenVerhaeltnisZuschlagListe* target) const {
  return CopyEachTo(target);
}
