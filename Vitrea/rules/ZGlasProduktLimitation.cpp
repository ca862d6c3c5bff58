#include "Vitrea/rules/ZGlasProduktLimitation.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasProduktLimitation";
constexpr ListForm<Z_GlasProduktLimitation> kList{.source = kSource, .make = MakeEmpty};

}  // namespace

template <class Form, class Self>
void Z_GlasProduktLimitation::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zid, self.m_Komponente, self.m_KurzBez, self.m_LangBez, self.m_CheckupObject, self.m_ResultListe);
}

template <class Form, class Self>
void Z_GlasProduktLimitation::Item(Form& form, Self& self) {
  form.Version(1);
  KeyAndNames(form, self);
  form.Blob(u"archiv", BlobOf(1, self.m_CheckupObject, self.m_ResultListe));
}

Z_GlasProduktLimitation::Z_GlasProduktLimitation(Z_ID zid) : ConditionalPart(zid, kNoKomponente) {}

void Z_GlasProduktLimitation::SetEmpty() {
  EmptyPart(kNoKomponente);
  m_ResultListe.RemoveAll();
}

Z_GlasProduktLimitation* Z_GlasProduktLimitation::CreateCopy() const {
  auto copy = std::make_unique<Z_GlasProduktLimitation>();
  CopyPartTo(*copy);
  copy->m_ResultListe.CopyData(m_ResultListe);
  return copy.release();
}

int Z_GlasProduktLimitation::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktLimitation::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktLimitation::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktLimitation::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasProduktLimitation::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasProduktLimitationListe

Z_GlasProduktLimitationListe::Z_GlasProduktLimitationListe() : RulePartList(kList) {}
