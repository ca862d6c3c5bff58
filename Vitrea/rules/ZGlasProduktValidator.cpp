#include "Vitrea/rules/ZGlasProduktValidator.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasProduktValidator";
constexpr ListForm<Z_GlasProduktValidator> kList{.source = kSource, .make = MakeEmpty};

}  // namespace

template <class Form, class Self>
void Z_GlasProduktValidator::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zid, self.m_Komponente, self.m_KurzBez, self.m_LangBez, self.m_Reaktion);
  form(self.m_CheckupObject, self.m_MeldungsTexte);
}

template <class Form, class Self>
void Z_GlasProduktValidator::Item(Form& form, Self& self) {
  form.Version(1);
  KeyAndNames(form, self);
  form(u"reaktion", self.m_Reaktion);
  form.Blob(u"archiv", BlobOf(1, self.m_CheckupObject, self.m_MeldungsTexte));
}

Z_GlasProduktValidator::Z_GlasProduktValidator(Z_ID zid) : ConditionalPart(zid, kNewKomponente) {}

void Z_GlasProduktValidator::SetEmpty() {
  EmptyPart(kNewKomponente);
  m_Reaktion = AT_ValidatorReaktionDef{1};
  m_MeldungsTexte.RemoveAll();
}

Z_GlasProduktValidator* Z_GlasProduktValidator::CreateCopy() const {
  auto copy = std::make_unique<Z_GlasProduktValidator>();
  CopyPartTo(*copy);
  copy->m_Reaktion = m_Reaktion;
  copy->m_MeldungsTexte.CopyFrom(m_MeldungsTexte);
  return copy.release();
}

int Z_GlasProduktValidator::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktValidator::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktValidator::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktValidator::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasProduktValidator::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasProduktValidatorListe

Z_GlasProduktValidatorListe::Z_GlasProduktValidatorListe() : RulePartList(kList) {}
