#include "Vitrea/mappings/ZGlasProduktReplacement.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/ItemForm.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasProduktReplacement";
}  // namespace

template <class Form, class Self>
void Z_GlasProduktReplacement::Record(Form& form, Self& self) {
  if (form.Version(StaticClassName(), kSource, 3) == 1) {
    // Seven numbers and nine keys, for which there are no fields any more.
    for (int number = 0; number < 7; ++number) form.Skip(0.0);
    for (int key = 0; key < 9; ++key) form.Skip(Z_ID());
    return;
  }
  for (auto& pane : self.m_Scheiben) form(pane.key);
  for (auto& pane : self.m_Scheiben) form(pane.thickness);
  for (auto& pane : self.m_Scheiben) form(pane.turned);
  for (auto& cavity : self.m_SZR) form(cavity.width);
  for (auto& cavity : self.m_SZR) form(cavity.gasKey);
  form(self.m_AbstandhalterKey, self.m_SekundaerdichtungKey, self.m_Eigenschaften, self.m_TechnischeWerte);
  form.Since(3, self.m_GlasStufenVerbundKey, self.m_RandeinfaerbungKey, self.m_KantenbearbeitungKey);
}

template <class Form, class Self>
void Z_GlasProduktReplacement::Item(Form& form, Self&) {
  form.Version(1);
}

void Z_GlasProduktReplacement::SetEmpty() {
  m_Scheiben.fill(Pane());
  m_SZR.fill(Cavity());
  m_AbstandhalterKey = m_SekundaerdichtungKey = Z_LStringW();
  m_GlasStufenVerbundKey = m_RandeinfaerbungKey = m_KantenbearbeitungKey = Z_LStringW();
  m_Eigenschaften.SetEmpty();
  m_TechnischeWerte.SetEmpty();
}

void Z_GlasProduktReplacement::CopyData(Z_GlasProduktReplacement const* source) {
  if (source == this || !CopyFields(source, this)) return;
  m_Eigenschaften.CopyData(&source->m_Eigenschaften);
  m_TechnischeWerte.CopyData(&source->m_TechnischeWerte);
}

Z_GlasProduktReplacement* Z_GlasProduktReplacement::CreateCopy() const {
  auto* copy = new Z_GlasProduktReplacement;
  copy->CopyData(this);
  return copy;
}

int Z_GlasProduktReplacement::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktReplacement::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktReplacement::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktReplacement::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasProduktReplacement::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}
