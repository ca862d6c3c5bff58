#include "Vitrea/prices/ZGlasModellZuschlag.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasModellZuschlag";
constexpr ListForm<Z_GlasModellZuschlag> kList{.source = kSource, .make = MakeEmpty, .unsorting = Unsorting::kNever};

bool IsRetired(std::int32_t nr) { return nr == 102 || nr == 207; }

/// Version 1 stored "any other shape" as 0, and model 0 as 1.
std::int32_t FromVersion1(std::int32_t nr) {
  if (nr == 0) return 999;
  return nr == 1 ? 0 : nr;
}

}  // namespace

template <class Form, class Self>
void Z_GlasModellZuschlag::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 3);
  std::int32_t nr = self.m_Nr;
  form(nr);
  if constexpr (Form::kReads) {
    if (!form.HasFailed()) self.m_Nr = ToGlasModellNr(version == 1 ? FromVersion1(nr) : nr);
  }
  form(self.m_GlasZuschlagSatz, self.m_SprossenZuschlagSatz);
  form.SinceOr(3, self.m_SandwichZuschlagSatz, version == 1 && IsRetired(nr) ? self.m_SandwichZuschlagSatz : 0.0);
}

template <class Form, class Self>
void Z_GlasModellZuschlag::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"glasmodellnr", self.m_Nr);
  form(u"glaszuschlagsatz", self.m_GlasZuschlagSatz);
  form(u"sprossenzuschlagsatz", self.m_SprossenZuschlagSatz);
  form(u"sandwichzuschlagsatz", self.m_SandwichZuschlagSatz);
}

Z_GlasModellZuschlag::Z_GlasModellZuschlag(int const& nr, double glasSatz, double sprossenSatz, double sandwichSatz)
    : m_Nr(ToGlasModellNr(nr)),
      m_GlasZuschlagSatz(glasSatz),
      m_SprossenZuschlagSatz(sprossenSatz),
      m_SandwichZuschlagSatz(sandwichSatz) {}

void Z_GlasModellZuschlag::SetEmpty() {
  m_Nr = kEmptyModellNr;
  m_GlasZuschlagSatz = m_SprossenZuschlagSatz = m_SandwichZuschlagSatz = 0.0;
}

Z_GlasModellZuschlag* Z_GlasModellZuschlag::CreateCopy() const { return CopyOf(*this); }

AT_Ordnung Z_GlasModellZuschlag::CompareByGlasModellNr(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasModellZuschlag>(a, b, &Z_GlasModellZuschlag::GetNr);
}

int Z_GlasModellZuschlag::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasModellZuschlag::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasModellZuschlag::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasModellZuschlag::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasModellZuschlag::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasModellZuschlagListe

Z_GlasModellZuschlagListe::Z_GlasModellZuschlagListe() : ExchangedList(kList) {}

void Z_GlasModellZuschlagListe::Init() {
  for (std::int32_t const nr : kModelNumbers) AddTail(new Z_GlasModellZuschlag(nr, 0.0, 0.0, 0.0));
}

Z_GlasModellZuschlag* Z_GlasModellZuschlagListe::GetElementByForm(int const& nr) const {
  return FindBy(&Z_GlasModellZuschlag::GetNr, nr);
}

bool Z_GlasModellZuschlagListe::KeepsStored(Z_GlasModellZuschlag const& row) const { return !IsRetired(row.GetNr()); }
