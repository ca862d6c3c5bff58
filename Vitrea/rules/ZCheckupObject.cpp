/*
 * Evaluates a condition as a tree: the object owns one root term, and a term holds entries that
 * may be terms themselves. Matching, collecting fields, setting the comparator and preparing
 * patterns all descend from a term to its entries. Each entry's combination says how it joins the
 * result so far.
 */
#include "Vitrea/rules/ZCheckupObject.h"

using namespace vitrea;
using namespace Z_Checkup;

template <class Form, class Self>
void Z_CheckupObjectTerm::Record(Form& form, Self& self) {
  // The base part comes first, and loading depends on the same order.
  Z_CheckupObjectEntryBase::Record(form, self);
  form.Version(StaticClassName(), u"Vitrea\\ZCheckupObjectTerm", 1);
  form(self.m_Entries);
}

int Z_CheckupObjectTerm::AddEntry(Z_CheckupObjectEntryBase* entry) {
  return entry != nullptr ? m_Entries.AddTailV(entry).GetIndex() : -1;
}

// Works strictly from left to right, without precedence for And. Entries true, Or true, And false
// give true, true, false; with And binding tighter the result would be true. A term without
// entries is false.
bool Z_CheckupObjectTerm::DoesMatch(Z_CheckupItemListe& values, Z_Error& error) const {
  bool result = false;
  for (int index = 0; index < GetEntryCount(); ++index) {
    Z_CheckupObjectEntryBase const& entry = *m_Entries[index];
    // Runs for an entry even when the result so far already decides the outcome, so its errors are
    // still reported.
    bool const matches = entry.DoesMatch(values, error);
    switch (entry.GetCombination()) {
      case EC_None:
        // Discards the result of the entries before it.
        result = matches;
        break;
      case EC_And:
        // The first entry has nothing before it and result starts false, so index 0 lets it stand
        // alone.
        result = matches && (result || index == 0);
        break;
      case EC_Or:
        result = matches || result;
        break;
      default:
        return false;
    }
  }
  return result;
}

bool Z_CheckupObjectTerm::EnumUsedFields(Z_String_Set& paths) const {
  // Stops at the first entry that returns false; paths then keeps what was collected before.
  // Without entries it is true.
  return std::all_of(m_Entries.begin(), m_Entries.end(), [&](auto* entry) { return entry->EnumUsedFields(paths); });
}

void Z_CheckupObjectTerm::SetComparator(IComparator const* comparator) const {
  Z_CheckupObjectEntryBase::SetComparator(comparator);
  // AddEntry does not pass the comparator on, so entries added later need another call.
  for (auto const* entry : m_Entries) entry->SetComparator(comparator);
}

void Z_CheckupObjectTerm::PreparePattern() const {
  for (auto const* entry : m_Entries) entry->PreparePattern();
}

void Z_CheckupObjectTerm::CopyFrom(Z_CheckupObjectEntryBase const& source) {
  Z_CheckupObjectTerm const* term = source.GetTerm();
  // A source that is not a term changes nothing.
  if (term == nullptr) return;
  // The source may be one of this term's entries, and end with them.
  AT_ExpressionCombination const combination = term->GetCombination();
  m_Entries.CopyFrom(term->m_Entries);
  SetCombination(combination);
}

int Z_CheckupObjectTerm::GetArchiveSize() const { return TagSize() + SizeOfRecord(*this, nullptr); }

void Z_CheckupObjectTerm::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  Z_Archive::Nesting const level(archive);
  if (!archive.HasFailed()) StoreRecord(*this, archive, info);
}

void Z_CheckupObjectTerm::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  // Terms nest, so loading recurses. The level is opened before the check, and an archive that has
  // failed by then is not read further.
  Z_Archive::Nesting const level(archive);
  if (!archive.HasFailed()) LoadRecord(*this, archive, info);
}

// Z_CheckupObject

template <class Form, class Self>
void Z_CheckupObject::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), u"Vitrea\\ZCheckupObject", 1);
  form(self.m_Term);
}

bool Z_CheckupObject::DoesMatch(Z_CheckupItemListe& values, Z_Error& error) const {
  // Patterns are prepared on every call, before the root term is matched. Calling DoesMatch on the
  // term itself skips this step.
  PreparePattern();
  return m_Term.DoesMatch(values, error);
}

bool Z_CheckupObject::CopyData(Z_CheckupObject const& source) {
  m_Term.CopyFrom(source.m_Term);
  return true;
}

int Z_CheckupObject::GetArchiveSize() const { return SizeOfRecord(*this, nullptr); }

void Z_CheckupObject::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_CheckupObject::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }
