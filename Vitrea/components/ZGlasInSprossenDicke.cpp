#include "Vitrea/components/ZGlasInSprossenDicke.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/Thicknesses.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasInSprossenDicke";
constexpr Z_FixedText kNoItem = u"GlasSprossenDicke-ExchangeClass invalid!";
constexpr ListForm<Z_GlasInSprossenDicke> kList{
    .source = kSource,
    .make = MakeEmpty,
    .noItem = u"GlasSprossenDickeListe-ExchangeClass invalid!",
    .badChild = u"GlasSprossenDickeListe: GlasSprossenDicke-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasInSprossenDicke::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Dicke, self.m_MinSZR, self.m_MaxSZR, self.m_FarbPreise);
}

/// The blob has no version byte of its own.
template <class Self>
auto Z_GlasInSprossenDicke::Blob(Self& self) {
  return [&self](auto& blob) { blob(self.m_FarbPreise); };
}

template <class Form, class Self>
void Z_GlasInSprossenDicke::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"dicke", self.m_Dicke);
  form(u"minszrmass", self.m_MinSZR);
  form(u"maxszrmass", self.m_MaxSZR);
  form.Blob(u"archiv", Blob(self));
}

void Z_GlasInSprossenDicke::SetEmpty() {
  m_Dicke = m_MinSZR = m_MaxSZR = 0.0;
  m_FarbPreise.RemoveAll();
}

bool Z_GlasInSprossenDicke::CopyDataTo(Z_GlasInSprossenDicke* target) const { return CopyFields(this, target); }

Z_GlasInSprossenDicke* Z_GlasInSprossenDicke::CreateCopy() const { return CopyOf(*this); }

int Z_GlasInSprossenDicke::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasInSprossenDicke::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasInSprossenDicke::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasInSprossenDicke::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasInSprossenDicke::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasInSprossenDickeListe

Z_GlasInSprossenDickeListe::Z_GlasInSprossenDickeListe() : ExchangedList(kList) {}

Z_GlasInSprossenDicke* Z_GlasInSprossenDickeListe::GetElementByDicke(double const& thickness) const {
  return FindNear(&Z_GlasInSprossenDicke::GetDicke, thickness);
}

Z_LStringW Z_GlasInSprossenDickeListe::GetDickenText() const { return ThicknessText(*this); }

bool Z_GlasInSprossenDickeListe::CopyDataTo(Z_GlasInSprossenDickeListe* target) const { return CopyEachTo(target); }
