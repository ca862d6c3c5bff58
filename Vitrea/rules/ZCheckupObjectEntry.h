// The two entries of a condition that compare: one of the host's values with a constant, or two of them with each
// other. Both find the values by their key paths.
#pragma once

#include <memory>

#include "Vitrea/rules/ZCheckupObjectEntryBase.h"

class VITREA_API Z_CheckupObjectEntry : public Z_CheckupObjectEntryBase {
  VITREA_CLASS(Z_CheckupObjectEntry);

 public:
  explicit Z_CheckupObjectEntry(Z_LStringW const& path = {}) : m_CheckupItem(path) {}
  Z_CheckupObjectEntry(Z_CheckupObjectEntry const&) = delete;
  Z_CheckupObjectEntry& operator=(Z_CheckupObjectEntry const&) = delete;

  /// The key path of the value to test, and the constant.
  Z_CheckupItem const& GetCheckupItem() const { return m_CheckupItem; }
  Z_CheckupItem& GetCheckupItem() { return m_CheckupItem; }
  Z_Checkup::AT_CompareOperation GetOperation() const { return m_Operation; }
  void SetOperation(Z_Checkup::AT_CompareOperation operation) { m_Operation = operation; }
  /// What PreparePattern has compiled; it stays the entry's. Null when the operation needs no pattern, the constant is
  /// not a valid one, or either has changed since.
  Z_RegExp* GetPattern() const;

  bool DoesMatch(Z_CheckupItemListe& values, Z_Error& error) const override;
  Z_CheckupObjectEntry const* GetEntry() const override { return this; }
  Z_CheckupObjectEntry* GetEntry() override { return this; }
  bool EnumUsedFields(Z_String_Set& paths) const override;
  void CopyFrom(Z_CheckupObjectEntryBase const& source) override;
  int GetArchiveSize() const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  void PreparePattern() const override;

 private:
  /// A pattern, or none, with what it was made from.
  struct Prepared {
    Z_LStringW constant;
    Operation operation;
    std::unique_ptr<Z_RegExp> pattern;
  };
  bool IsPrepared() const;

  Z_CheckupItem m_CheckupItem;
  Operation m_Operation = Z_Checkup::CO_Equal;
  mutable Prepared m_Prepared{{}, Z_Checkup::CO_Equal, nullptr};
};

/// It has no pattern, so the operations that need one are false.
class VITREA_API Z_CheckupObjectEntryFieldToField : public Z_CheckupObjectEntryBase {
  VITREA_CLASS(Z_CheckupObjectEntryFieldToField);

 public:
  explicit Z_CheckupObjectEntryFieldToField(Z_LStringW const& leftPath = {}, Z_LStringW const& rightPath = {})
      : m_LhsCheckupItem(leftPath), m_RhsCheckupItem(rightPath) {}
  Z_CheckupObjectEntryFieldToField(Z_CheckupObjectEntryFieldToField const&) = delete;
  Z_CheckupObjectEntryFieldToField& operator=(Z_CheckupObjectEntryFieldToField const&) = delete;

  /// Only the key paths of these two are used.
  Z_CheckupItem const& GetLhsCheckupItem() const { return m_LhsCheckupItem; }
  Z_CheckupItem& GetLhsCheckupItem() { return m_LhsCheckupItem; }
  Z_CheckupItem const& GetRhsCheckupItem() const { return m_RhsCheckupItem; }
  Z_CheckupItem& GetRhsCheckupItem() { return m_RhsCheckupItem; }
  Z_Checkup::AT_CompareOperation GetOperation() const { return m_Operation; }
  void SetOperation(Z_Checkup::AT_CompareOperation operation) { m_Operation = operation; }

  bool DoesMatch(Z_CheckupItemListe& values, Z_Error& error) const override;
  Z_CheckupObjectEntryFieldToField const* GetEntryFieldToField() const override { return this; }
  Z_CheckupObjectEntryFieldToField* GetEntryFieldToField() override { return this; }
  bool EnumUsedFields(Z_String_Set& paths) const override;
  void CopyFrom(Z_CheckupObjectEntryBase const& source) override;
  int GetArchiveSize() const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  void PreparePattern() const override {}

 private:
  Z_CheckupItem m_LhsCheckupItem;
  Z_CheckupItem m_RhsCheckupItem;
  Operation m_Operation = Z_Checkup::CO_Equal;
};
