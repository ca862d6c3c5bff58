// A condition: the stored test that validators, limitations and text sections carry, and that the host evaluates
// against a list of named values. It is one term, and a term is a list of entries, which may be terms again. A term
// owns its entries.
//
//   auto* wide = new Z_CheckupObjectEntry;
//   wide->GetCheckupItem().SetInt32Value(L"Breite", 1000);
//   wide->SetOperation(Z_Checkup::CO_Greater);
//   condition.AddEntry(wide);
//   if (condition.DoesMatch(values, error)) ...
#pragma once

#include "Vitrea/rules/ZCheckupObjectEntry.h"

/// Its entries are joined from left to right, each by its own combination, with no precedence and no short-circuit:
/// "a, or b, and c" is (a or b) and c. Without entries it is false.
class VITREA_API Z_CheckupObjectTerm : public Z_CheckupObjectEntryBase {
  VITREA_CLASS(Z_CheckupObjectTerm);

 public:
  Z_CheckupObjectTerm() = default;

  /// Takes the entry over and gives its index; -1 for null.
  int AddEntry(Z_CheckupObjectEntryBase* entry);
  using Z_CheckupObjectEntryBase::GetEntry;
  /// Null outside the term.
  Z_CheckupObjectEntryBase const* GetEntry(int index) const { return IsValidIdx(index) ? m_Entries[index] : nullptr; }
  Z_CheckupObjectEntryBase* GetEntry(int index) { return IsValidIdx(index) ? m_Entries[index] : nullptr; }
  int GetEntryCount() const { return m_Entries.Anzahl(); }
  void RemoveEntries() { m_Entries.RemoveAll(); }

  bool DoesMatch(Z_CheckupItemListe& values, Z_Error& error) const override;
  Z_CheckupObjectTerm const* GetTerm() const override { return this; }
  Z_CheckupObjectTerm* GetTerm() override { return this; }
  bool EnumUsedFields(Z_String_Set& paths) const override;
  /// Also for the entries that the term has now, but not for later ones.
  void SetComparator(IComparator const* comparator) const override;
  void CopyFrom(Z_CheckupObjectEntryBase const& source) override;
  int GetArchiveSize() const override;
  /// More than 256 terms inside each other fail the archive, when storing as when loading.
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  void PreparePattern() const override;

 protected:
  bool IsValidIdx(int index) const { return index >= 0 && index < GetEntryCount(); }

 private:
  Z_CheckupObjectEntryList m_Entries;
};

/// Evaluating it prepares its patterns, so one condition serves one thread at a time.
class VITREA_API Z_CheckupObject : public IObject {
  VITREA_CLASS(Z_CheckupObject);

 public:
  Z_CheckupObject() = default;

  /// The outermost term. The five members after it are that term's.
  Z_CheckupObjectTerm const& GetTerm() const { return m_Term; }
  Z_CheckupObjectTerm& GetTerm() { return m_Term; }
  int AddEntry(Z_CheckupObjectEntryBase* entry) { return m_Term.AddEntry(entry); }
  Z_CheckupObjectEntryBase const* GetEntry(int index) const { return m_Term.GetEntry(index); }
  Z_CheckupObjectEntryBase* GetEntry(int index) { return m_Term.GetEntry(index); }
  int GetEntryCount() const { return m_Term.GetEntryCount(); }
  void RemoveEntries() { m_Term.RemoveEntries(); }

  /// Never fails: whatever is missing or cannot be compared is false. `error` is not written. As long as the condition
  /// is not changed, only the first evaluation allocates.
  bool DoesMatch(Z_CheckupItemListe& values, Z_Error& error) const;
  /// Adds the key paths that the host has to supply.
  bool EnumUsedFields(Z_String_Set& paths) const { return m_Term.EnumUsedFields(paths); }
  /// For the entries that the condition has now. Call it again after adding, loading or CopyData.
  void SetComparator(IComparator const* comparator) const { m_Term.SetComparator(comparator); }
  /// Unlike assignment, it gives entries without comparators.
  bool CopyData(Z_CheckupObject const& source);

  virtual int GetArchiveSize() const;
  int ArchiveSize(Z_ArchiveInfo*) const { return GetArchiveSize(); }
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

 protected:
  void PreparePattern() const { m_Term.PreparePattern(); }

 private:
  Z_CheckupObjectTerm m_Term;
};
