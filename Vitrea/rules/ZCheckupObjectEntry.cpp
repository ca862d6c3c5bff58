/*
 * Evaluates the two comparing kinds of entry: each finds the host's values by key path and hands
 * them to the Compare rules of the base class. An entry with a constant also keeps a compiled
 * pattern. PreparePattern must have run before DoesMatch, because DoesMatch only reads that
 * pattern and never builds it. Changing the constant or the operation needs no reset, since a
 * pattern that no longer fits both counts as absent.
 */
#include "Vitrea/rules/ZCheckupObjectEntry.h"

using namespace vitrea;
using namespace Z_Checkup;

namespace {

// In a list "*" and "?" are ordinary characters, so the list operations get no pattern.
std::unique_ptr<Z_RegExp> PatternFor(Z_LStringW const& constant, AT_CompareOperation operation) {
  switch (operation) {
    case CO_MatchRegExp:
    case CO_NoMatchRegExp:
      return std::make_unique<Z_RegExp>(constant, false, false);
    case CO_InList:
    case CO_NotInList:
      return nullptr;
    case CO_Contains:
    case CO_NotContains:
      // "ab" becomes "*ab*", so the text may stand anywhere in the value, and wildcards inside the
      // constant keep working.
      return std::make_unique<Z_RegExp>(u"*"_text + constant + u"*"_text, false, true);
    default:
      // Without a wildcard there is no pattern, and equality is left to the comparator or the
      // collation.
      return constant.FindOneOf(u"?*"_text) >= 0 ? std::make_unique<Z_RegExp>(constant, false, true) : nullptr;
  }
}

}  // namespace

// The base's fields come first. The order of the fields is the archive's layout, so a new one must
// not go between them.
template <class Form, class Self>
void Z_CheckupObjectEntry::Record(Form& form, Self& self) {
  Z_CheckupObjectEntryBase::Record(form, self);
  form.Version(StaticClassName(), u"Vitrea\\ZCheckupObjectEntry", 1);
  form(self.m_CheckupItem, self.m_Operation);
}

bool Z_CheckupObjectEntry::IsPrepared() const {
  return m_CheckupItem.GetDataType() == Z_CheckupItem::DT_String && m_Prepared.operation == m_Operation &&
         m_Prepared.constant == m_CheckupItem.GetStringValue();
}

// A constant that gives no valid pattern is remembered too, so it is not compiled again at each
// evaluation.
void Z_CheckupObjectEntry::PreparePattern() const {
  if (m_CheckupItem.GetDataType() != Z_CheckupItem::DT_String || IsPrepared()) return;
  Z_LStringW const constant = m_CheckupItem.GetStringValue();
  m_Prepared = {constant, m_Operation, PatternFor(constant, m_Operation)};
}

// With null, equality falls back to comparing the texts, while the regular expression and
// "contains" operations are false, their negations included.
Z_RegExp* Z_CheckupObjectEntry::GetPattern() const {
  Z_RegExp* pattern = m_Prepared.pattern.get();
  return pattern != nullptr && pattern->IsValid() && IsPrepared() ? pattern : nullptr;
}

// A path that the host does not supply gives false for every operation, CO_NotEqual and CO_IsEmpty
// included.
bool Z_CheckupObjectEntry::DoesMatch(Z_CheckupItemListe& values, Z_Error&) const {
  Z_CheckupItem const* value = values.GetElementByPath(m_CheckupItem.GetKeyPath());
  return value != nullptr && Compare(*value, m_CheckupItem, m_Operation, GetPattern());
}

bool Z_CheckupObjectEntry::EnumUsedFields(Z_String_Set& paths) const {
  paths.Add(m_CheckupItem.GetKeyPath());
  return true;
}

// The prepared pattern stays behind. It is checked against the new constant and operation before
// it is used again.
void Z_CheckupObjectEntry::CopyFrom(Z_CheckupObjectEntryBase const& source) {
  Z_CheckupObjectEntry const* entry = source.GetEntry();
  if (entry == nullptr) return;
  m_CheckupItem = entry->m_CheckupItem;
  m_Operation = entry->m_Operation;
  SetCombination(entry->GetCombination());
}

int Z_CheckupObjectEntry::GetArchiveSize() const { return TagSize() + SizeOfRecord(*this, nullptr); }

void Z_CheckupObjectEntry::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_CheckupObjectEntry::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

// Z_CheckupObjectEntryFieldToField

template <class Form, class Self>
void Z_CheckupObjectEntryFieldToField::Record(Form& form, Self& self) {
  Z_CheckupObjectEntryBase::Record(form, self);
  form.Version(StaticClassName(), u"Vitrea\\ZCheckupObjectEntryFieldToField", 1);
  form(self.m_LhsCheckupItem, self.m_RhsCheckupItem, self.m_Operation);
}

// Without a pattern, a "*" in the right value is an ordinary character for CO_Equal, and
// CO_Contains and CO_NotContains are both false.
bool Z_CheckupObjectEntryFieldToField::DoesMatch(Z_CheckupItemListe& values, Z_Error&) const {
  Z_CheckupItem const* left = values.GetElementByPath(m_LhsCheckupItem.GetKeyPath());
  Z_CheckupItem const* right = values.GetElementByPath(m_RhsCheckupItem.GetKeyPath());
  return left != nullptr && right != nullptr && Compare(*left, *right, m_Operation, nullptr);
}

bool Z_CheckupObjectEntryFieldToField::EnumUsedFields(Z_String_Set& paths) const {
  paths.Add(m_LhsCheckupItem.GetKeyPath());
  paths.Add(m_RhsCheckupItem.GetKeyPath());
  return true;
}

void Z_CheckupObjectEntryFieldToField::CopyFrom(Z_CheckupObjectEntryBase const& source) {
  Z_CheckupObjectEntryFieldToField const* entry = source.GetEntryFieldToField();
  if (entry == nullptr) return;
  m_LhsCheckupItem = entry->m_LhsCheckupItem;
  m_RhsCheckupItem = entry->m_RhsCheckupItem;
  m_Operation = entry->m_Operation;
  SetCombination(entry->GetCombination());
}

int Z_CheckupObjectEntryFieldToField::GetArchiveSize() const { return TagSize() + SizeOfRecord(*this, nullptr); }

void Z_CheckupObjectEntryFieldToField::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_CheckupObjectEntryFieldToField::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}
