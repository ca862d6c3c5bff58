// What the entries of a condition share: how an entry's result joins those before it, and the rules by which two values
// compare. The kinds are in ZCheckupObjectEntry.h and ZCheckupObject.h. The list owns its entries; a comparator stays
// the host's and must outlive their evaluation.
#pragma once

#include "Vitrea/rules/ZCheckupItem.h"
#include "runtime/IComparator.h"
#include "runtime/ZError.h"
#include "runtime/ZRegExp.h"
#include "runtime/ZStringSet.h"

namespace Z_Checkup {

/// The left operand is the host's value. Both must be of one type; nothing is converted. Texts compare without regard
/// to case. A stored number is kept as it is; with any other than these, comparisons are false.
enum AT_CompareOperation : std::int32_t {
  CO_Equal = 0,  ///< doubles within a tolerance; a text constant with "*" or "?" is a wildcard pattern
  CO_NotEqual = 1,
  CO_Less = 2,  ///< the four orderings are exact, and false for flags
  CO_LessEqual = 3,
  CO_Greater = 4,
  CO_GreaterEqual = 5,
  CO_MatchRegExp = 6,  ///< the first match of the constant, a regular expression, is not empty
  CO_NoMatchRegExp = 7,
  CO_IsEmpty = 8,  ///< an empty text; the right operand is not used
  CO_IsNotEmpty = 9,
  CO_InList = 10,  ///< among the right text's parts, which ";" separates
  CO_NotInList = 11,
  CO_Contains = 12,  ///< the constant, which may have wildcards
  CO_NotContains = 13,
};

/// How an entry's result joins that of the entries before it. Any other number makes the whole term false.
enum AT_ExpressionCombination : std::int32_t {
  EC_None = 0,  ///< replaces it
  EC_And = 1,
  EC_Or = 2,
};

}  // namespace Z_Checkup

namespace vitrea {
template <>
inline constexpr auto kNormaliser<Z_Checkup::AT_CompareOperation> = AsRead<Z_Checkup::AT_CompareOperation>;
template <>
inline constexpr auto kNormaliser<Z_Checkup::AT_ExpressionCombination> = AsRead<Z_Checkup::AT_ExpressionCombination>;
}  // namespace vitrea

class Z_CheckupObjectEntry;
class Z_CheckupObjectEntryFieldToField;
class Z_CheckupObjectTerm;

/// Unlike elsewhere, Clone gives an empty entry of the same kind. CopyFrom then makes it a copy.
class VITREA_API Z_CheckupObjectEntryBase : public IObject, public vitrea::ClonedEmpty {
  VITREA_CLASS(Z_CheckupObjectEntryBase);

 public:
  /// A new, empty entry of the class with exactly that name; the caller owns it. Null for any other name.
  static Z_CheckupObjectEntryBase* CreateEntry(Z_LStringW const& className);
  /// The tag that a list writes before the entry's record.
  Z_LStringW GetClassNameW() const { return ClassName(); }

  /// False also where a value is missing or cannot be compared. `error` is never written.
  virtual bool DoesMatch(Z_CheckupItemListe& values, Z_Error& error) const = 0;

  /// Each gives this entry as that kind, or null when it is another.
  virtual Z_CheckupObjectEntryFieldToField const* GetEntryFieldToField() const { return nullptr; }
  virtual Z_CheckupObjectEntryFieldToField* GetEntryFieldToField() { return nullptr; }
  virtual Z_CheckupObjectEntry const* GetEntry() const { return nullptr; }
  virtual Z_CheckupObjectEntry* GetEntry() { return nullptr; }
  virtual Z_CheckupObjectTerm const* GetTerm() const { return nullptr; }
  virtual Z_CheckupObjectTerm* GetTerm() { return nullptr; }

  /// Adds the key paths that the entry looks up.
  virtual bool EnumUsedFields(Z_String_Set& paths) const = 0;

  virtual Z_Checkup::AT_ExpressionCombination GetCombination() const { return m_Combination; }
  virtual void SetCombination(Z_Checkup::AT_ExpressionCombination combination) { m_Combination = combination; }
  /// It decides the equality and order of texts in place of the collation. Null restores that.
  virtual void SetComparator(IComparator const* comparator) const { m_Comparator = comparator; }

  /// Copies all but comparators and patterns. An entry of another kind changes nothing.
  virtual void CopyFrom(Z_CheckupObjectEntryBase const& source) = 0;

  /// The room that the entry takes in a list: its tag and its record.
  virtual int GetArchiveSize() const;
  /// The bytes that StoreToArchive writes.
  int ArchiveSize(Z_ArchiveInfo*) const { return GetArchiveSize() - TagSize(); }
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

  /// Compiles the pattern that the operation needs. A condition calls it before each evaluation.
  virtual void PreparePattern() const = 0;

 protected:
  using Operation = Z_Checkup::AT_CompareOperation;

  virtual bool IsUnaryOperation(Operation operation) const;
  virtual bool Compare(Z_Currency const& left, Z_Currency const& right, Operation operation) const;
  virtual bool Compare(Z_Date const& left, Z_Date const& right, Operation operation) const;
  /// `pattern` is made from `right`. One that is not valid counts as none.
  virtual bool Compare(Z_LStringW const& left, Z_LStringW const& right, Operation operation, Z_RegExp* pattern) const;
  virtual bool Compare(double left, double right, Operation operation) const;
  virtual bool Compare(int left, int right, Operation operation) const;
  virtual bool Compare(bool left, bool right, Operation operation) const;
  virtual bool Compare(Z_CheckupItem const& left, Z_CheckupItem const& right, Operation operation,
                       Z_RegExp* pattern) const;

  int TagSize() const { return GetClassNameW().ArchiveSize(); }

 private:
  friend class Z_CheckupObjectEntryList;

  Z_Checkup::AT_ExpressionCombination m_Combination = Z_Checkup::EC_None;
  mutable IComparator const* m_Comparator = nullptr;
};

template <class Form, class Self>
void Z_CheckupObjectEntryBase::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), u"Vitrea\\ZCheckupObjectEntryBase", 1);
  form(self.m_Combination);
}

/// Its copies are complete, comparators included. An unknown class name in its record fails the archive.
class VITREA_API Z_CheckupObjectEntryList : public vitrea::ArchivedRowList<Z_CheckupObjectEntryBase> {
  VITREA_CLASS(Z_CheckupObjectEntryList);

 public:
  Z_CheckupObjectEntryList();

  /// Replaces the entries by what Clone and CopyFrom make of the source's, which may lie inside one of them.
  void CopyFrom(Z_CheckupObjectEntryList const& source);

  int GetArchiveSize(Z_ArchiveInfo* info = nullptr) const { return ArchivedList::GetArchiveSize(info); }

  using Z_List::SwapElements;
  /// An index outside the list changes nothing.
  virtual void SwapElements(int first, int second) { SwapElements(GetListPos(first), GetListPos(second)); }

  Z_CheckupObjectEntryList* pCreateCopy(AT_CopyMode mode) const override;
  Z_CheckupObjectEntryList* pCreateNew() const override;
  void* pCreateElementCopy(void const* element) const override;
};
