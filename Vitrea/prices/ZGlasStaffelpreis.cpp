#include "Vitrea/prices/ZGlasStaffelpreis.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasStaffelpreis";
constexpr ListForm<Z_GlasStaffelpreis> kList{.source = kSource, .make = MakeEmpty};
}  // namespace

template <class Form, class Self>
void Z_GlasStaffelpreis::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_FlaecheBis, self.m_Preis);
}

template <class Form, class Self>
void Z_GlasStaffelpreis::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"flaechebis", self.m_FlaecheBis);
  form(u"staffelpreis", self.m_Preis);
}

void Z_GlasStaffelpreis::SetEmpty() { *this = Z_GlasStaffelpreis(); }

int Z_GlasStaffelpreis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasStaffelpreis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasStaffelpreis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasStaffelpreis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasStaffelpreis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasStaffelpreisListe

Z_GlasStaffelpreisListe::Z_GlasStaffelpreisListe() : ExchangedList(kList) {}

void Z_GlasStaffelpreisListe::CopyData(Z_GlasStaffelpreisListe const* source) { CopyFields(source, this); }

Z_GlasStaffelpreisListe* Z_GlasStaffelpreisListe::CreateCopy() const { return CopyEachToNew(*this); }
