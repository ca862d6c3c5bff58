/*
 * Stores, loads, exchanges and copies the results of a limitation. Record describes the archive
 * form by position and version, Item the exchange form by named keys, and each serves both
 * directions. A field added to the class has to be entered in both, or it is lost on that way.
 */
#include "Vitrea/rules/ZGlasLimitationResult.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasLimitationResult";
constexpr ListForm<Z_GlasLimitationResult> kList{.source = kSource, .make = MakeEmpty};

// The sequence is added even when the array is empty. The reader below takes the same arguments,
// so that Item can call either.
template <class Array>
void Sequence(ItemWriter& form, Z_FixedText key, Z_FixedText valueName, Array const& values) {
  auto sequence = std::make_unique<Z_ExchangeItemSequence>(key);
  values.ToExchangeSequence(*sequence, valueName);
  form.Item().AddItem(std::move(sequence));
}

// Without a sequence of that key, or after an earlier error, the array stays as it is.
template <class Array>
void Sequence(ItemReader& form, Z_FixedText key, Z_FixedText, Array& values) {
  Z_ExchangeItemSequence const* sequence = form.Item().GetItemSequence(key);
  if (form.IsGood() && sequence != nullptr) values.FromExchangeSequence(*sequence);
}

}  // namespace

template <class Form, class Self>
void Z_GlasLimitationResult::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_Komponente, self.m_Bezeichnung, self.m_ResultReaktion, self.m_EntryListe, self.m_DickenListe);
  // Records of version 1 end before this list. Further fields belong behind it, under a higher
  // version.
  form.Since(2, self.m_EnumListe);
}

template <class Form, class Self>
void Z_GlasLimitationResult::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  form(u"komponente", self.m_Komponente);
  form(u"langbez", self.m_Bezeichnung);
  form(u"reaktion", self.m_ResultReaktion);
  Sequence(form, u"entryliste", u"zid", self.m_EntryListe);
  Sequence(form, u"dickenliste", u"glasdicke", self.m_DickenListe);
  Sequence(form, u"enumliste", u"enumdef", self.m_EnumListe);
}

// Copying all fields from an empty result with the same key resets everything else, without naming
// the fields here.
void Z_GlasLimitationResult::SetEmpty() {
  Z_GlasLimitationResult const empty(m_Zid);
  CopyFields(&empty, this);
}

Z_GlasLimitationResult* Z_GlasLimitationResult::CreateCopy() const { return CopyOf(*this); }

int Z_GlasLimitationResult::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasLimitationResult::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasLimitationResult::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasLimitationResult::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasLimitationResult::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasLimitationResultListe

Z_GlasLimitationResultListe::Z_GlasLimitationResultListe() : RulePartList(kList) {}

bool Z_GlasLimitationResultListe::AddResultListe(Z_GlasLimitationResultListe const& other) {
  // The count is taken before the first append, so a list given itself ends: with 3 results it
  // copies those 3 and stops at 6. Null elements are skipped.
  for (int index = 0, count = other.Anzahl(); index < count; ++index) {
    if (Z_GlasLimitationResult const* result = other.GetElementByIdx(index)) AddTail(result->CreateCopy());
  }
  return true;
}
