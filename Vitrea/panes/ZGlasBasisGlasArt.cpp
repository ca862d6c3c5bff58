#include "Vitrea/panes/ZGlasBasisGlasArt.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasBasisGlasArt";
constexpr ListForm<Z_GlasBasisGlasArt> kList{.source = kSource, .make = MakeEmpty};

}  // namespace

template <class Form, class Self>
void Z_GlasBasisGlasArt::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_BasisGlasArt, self.m_Aktiv);
}

template <class Form, class Self>
void Z_GlasBasisGlasArt::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"glasart", self.m_BasisGlasArt);
  form(u"aktiv", self.m_Aktiv);
}

void Z_GlasBasisGlasArt::SetEmpty() { *this = Z_GlasBasisGlasArt(); }

Z_GlasBasisGlasArt* Z_GlasBasisGlasArt::CreateCopy() const { return CopyOf(*this); }

int Z_GlasBasisGlasArt::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasBasisGlasArt::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasBasisGlasArt::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasBasisGlasArt::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasBasisGlasArt::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasBasisGlasArtListe

Z_GlasBasisGlasArtListe::Z_GlasBasisGlasArtListe() : ExchangedList(kList) {}

bool Z_GlasBasisGlasArtListe::CopyDataTo(Z_GlasBasisGlasArtListe* target) const { return CopyEachTo(target); }

Z_GlasBasisGlasArt* Z_GlasBasisGlasArtListe::Create(AT_BasisGlasArtDef kind) {
  return new (std::nothrow) Z_GlasBasisGlasArt(kind);
}
