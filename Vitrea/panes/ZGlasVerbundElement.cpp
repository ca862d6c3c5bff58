#include "Vitrea/panes/ZGlasVerbundElement.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasVerbundElement";
constexpr Z_FixedText kNoItem = u"VerbundElement-ExchangeClass invalid!";
constexpr ListForm<Z_GlasVerbundElement> kList{
    .source = kSource,
    .make = MakeWithFreshKey,
    .sequence = u"z_glasverbundelementliste",
    .noItem = u"VerbundElementListe-ExchangeClass invalid!",
    .badChild = u"VerbundElementListe: VerbundElement-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasVerbundElement::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zid, self.m_IdGlas, self.m_GlasDicke, self.m_IdVerbundstoff);
}

template <class Form, class Self>
void Z_GlasVerbundElement::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"ve_id", self.m_Zid);
  form(u"ve_glasid", self.m_IdGlas);
  form(u"ve_dicke", self.m_GlasDicke);
  form(u"ve_folie", self.m_IdVerbundstoff);
}

Z_GlasVerbundElement* Z_GlasVerbundElement::CreateCopy() const { return CopyOf(*this); }

int Z_GlasVerbundElement::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasVerbundElement::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasVerbundElement::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasVerbundElement::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasVerbundElement::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasVerbundElementListe

Z_GlasVerbundElementListe::Z_GlasVerbundElementListe() : BuildUpList(kList) {}

double Z_GlasVerbundElementListe::GetPureGlasDicke() const {
  double sum = 0.0;
  bool hasInterlayer = false;
  ForEach([&](Z_GlasVerbundElement const& ply) {
    sum += ply.GetGlasDicke();
    hasInterlayer = hasInterlayer || ply.GetIdVerbundstoff().IsValid();
  });
  return hasInterlayer ? sum : -1.0;
}
