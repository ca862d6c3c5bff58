/*
 * Decides how two values compare, and creates and copies the entries of a condition. The Compare
 * for items checks that both sides are filled and of one type, then passes them to the overload
 * for that type; most of these end in CompareOrdered, which is false for operations it does not
 * know. Lists rebuild their entries from class names through CreateEntry, and copy them by Clone
 * followed by CopyFrom.
 */
#include "Vitrea/rules/ZCheckupObjectEntryBase.h"

#include "Vitrea/rules/ZCheckupObject.h"
#include "runtime/ZLetters.h"

using namespace vitrea;
using namespace Z_Checkup;

namespace {

constexpr double kTolerance = 1e-13;
// Loading a list goes through CreateEntry, which turns the tag before each record into an object
// of the right class.
constexpr ListForm<Z_CheckupObjectEntryBase> kList{.source = u"Vitrea\\ZCheckupObjectEntryBase",
                                                   .makeByTag = Z_CheckupObjectEntryBase::CreateEntry};

// Texts come here as the result of their comparison against 0, so CO_Less means a result below 0.
template <class T>
bool CompareOrdered(T const& left, T const& right, AT_CompareOperation operation) {
  switch (operation) {
    case CO_Equal:
      return left == right;
    case CO_NotEqual:
      return left != right;
    case CO_Less:
      return left < right;
    case CO_LessEqual:
      return left <= right;
    case CO_Greater:
      return left > right;
    case CO_GreaterEqual:
      return left >= right;
    default:
      return false;
  }
}

/// Whether ";value;" occurs in ";list;", ignoring case. A value may thus span several parts.
bool IsListed(std::u16string_view value, std::u16string_view list) {
  // Each round tests only at the start of a part. For "b" in "ab;b", the first round fails because
  // "b" rather than ";" follows the first letter; cutting off "ab;" leaves "b", which matches.
  // Blanks count: "b" is not in "a; b". An empty value matches an empty part, as in "a;;b".
  while (list.size() >= value.size()) {
    bool const endsWithAPart = list.size() == value.size() || list[value.size()] == u';';
    if (endsWithAPart && std::ranges::equal(value, list.substr(0, value.size()), {}, zrl::FoldCase, zrl::FoldCase)) {
      return true;
    }
    std::size_t const separator = list.find(u';');
    if (separator == std::u16string_view::npos) break;
    list.remove_prefix(separator + 1);
  }
  return false;
}

// An expression such as "x*" finds an empty match at the start of "abc". The length test keeps
// that from counting as a match.
bool MatchesSomething(Z_RegExp& pattern, Z_LStringW const& text) {
  int length = 0;
  return pattern.Match(text, length) >= 0 && length > 0;
}

// Clone gives only an empty entry of the same kind, so CopyFrom has to follow. The comparator is
// not copied here.
std::unique_ptr<Z_CheckupObjectEntryBase> CopyOfEntry(Z_CheckupObjectEntryBase const& source) {
  std::unique_ptr<Z_CheckupObjectEntryBase> copy(source.Clone());
  if (copy) copy->CopyFrom(source);
  return copy;
}

}  // namespace

// A new kind of entry needs a line here, or archives that contain it cannot be loaded.
Z_CheckupObjectEntryBase* Z_CheckupObjectEntryBase::CreateEntry(Z_LStringW const& className) {
  if (className == Z_CheckupObjectEntry::StaticClassName()) return new Z_CheckupObjectEntry;
  if (className == Z_CheckupObjectTerm::StaticClassName()) return new Z_CheckupObjectTerm;
  if (className == Z_CheckupObjectEntryFieldToField::StaticClassName()) return new Z_CheckupObjectEntryFieldToField;
  return nullptr;
}

bool Z_CheckupObjectEntryBase::IsUnaryOperation(Operation operation) const {
  return operation == CO_IsEmpty || operation == CO_IsNotEmpty;
}

bool Z_CheckupObjectEntryBase::Compare(Z_Currency const& left, Z_Currency const& right, Operation operation) const {
  return CompareOrdered(left, right, operation);
}

bool Z_CheckupObjectEntryBase::Compare(Z_Date const& left, Z_Date const& right, Operation operation) const {
  return CompareOrdered(left, right, operation);
}

bool Z_CheckupObjectEntryBase::Compare(Z_LStringW const& left, Z_LStringW const& right, Operation operation,
                                       Z_RegExp* pattern) const {
  bool const hasPattern = pattern != nullptr && pattern->IsValid();
  switch (operation) {
    case CO_Equal:
    case CO_NotEqual:
      // With a valid pattern the whole decision is the pattern's, and the comparator is not asked.
      if (hasPattern) return (pattern->Match(left) >= 0) == (operation == CO_Equal);
      [[fallthrough]];
    case CO_Less:
    case CO_LessEqual:
    case CO_Greater:
    case CO_GreaterEqual:
      return CompareOrdered(m_Comparator != nullptr ? m_Comparator->Compare(left, right) : left.CollateNoCase(right), 0,
                            operation);
    case CO_MatchRegExp:
    case CO_NoMatchRegExp:
      // Without a valid pattern both operations are false, so CO_NoMatchRegExp is not simply the
      // opposite of CO_MatchRegExp.
      return hasPattern && MatchesSomething(*pattern, left) == (operation == CO_MatchRegExp);
    case CO_IsEmpty:
    case CO_IsNotEmpty:
      return left.IsEmpty() == (operation == CO_IsEmpty);
    case CO_InList:
    case CO_NotInList:
      return IsListed(left.View(), right.View()) == (operation == CO_InList);
    case CO_Contains:
    case CO_NotContains:
      return hasPattern && (pattern->Match(left) >= 0) == (operation == CO_Contains);
  }
  // Reached by operation numbers outside the enumeration, which loading keeps as they are.
  return false;
}

// The tolerance grows with the left value: at 1000 it is 1001 * 1e-13, about 1e-10. The orderings
// have none, so 1000 against 1000.00000000001 is not unequal and yet less.
bool Z_CheckupObjectEntryBase::Compare(double left, double right, Operation operation) const {
  if (operation == CO_Equal) return NearlyEqual(left, right, kTolerance);
  // Not the negation of the above: NaN is neither equal nor unequal.
  if (operation == CO_NotEqual) return std::abs(left - right) > (std::abs(left) + 1) * kTolerance;
  return CompareOrdered(left, right, operation);
}

bool Z_CheckupObjectEntryBase::Compare(int left, int right, Operation operation) const {
  return CompareOrdered(left, right, operation);
}

// The two flags allow exactly one operation to be true. For equal flags that is CO_Equal, so even
// CO_LessEqual is false.
bool Z_CheckupObjectEntryBase::Compare(bool left, bool right, Operation operation) const {
  return operation == (left == right ? CO_Equal : CO_NotEqual);
}

bool Z_CheckupObjectEntryBase::Compare(Z_CheckupItem const& left, Z_CheckupItem const& right, Operation operation,
                                       Z_RegExp* pattern) const {
  // This must come before the check of both sides, because these operations have no right operand
  // that would be filled.
  if (IsUnaryOperation(operation)) return left.IsEmpty() == (operation == CO_IsEmpty);
  // A difference in type makes CO_NotEqual false as well: the integer 5 is neither equal nor
  // unequal to the double 5.0.
  if (!right.IsFilled() || !left.IsFilled() || left.GetDataType() != right.GetDataType()) return false;
  switch (left.GetDataType()) {
    case Z_CheckupItem::DT_Bool:
      return Compare(left.GetBoolValue(), right.GetBoolValue(), operation);
    case Z_CheckupItem::DT_Int32:
      return Compare(left.GetInt32Value(), right.GetInt32Value(), operation);
    case Z_CheckupItem::DT_Double:
      return Compare(left.GetDoubleValue(), right.GetDoubleValue(), operation);
    case Z_CheckupItem::DT_String:
      return Compare(left.GetStringValue(), right.GetStringValue(), operation, pattern);
    case Z_CheckupItem::DT_Date:
      return Compare(left.GetDateValue(), right.GetDateValue(), operation);
    case Z_CheckupItem::DT_Currency:
      return Compare(left.GetCurrencyValue(), right.GetCurrencyValue(), operation);
    default:
      return false;
  }
}

int Z_CheckupObjectEntryBase::GetArchiveSize() const { return TagSize() + SizeOfRecord(*this, nullptr); }

void Z_CheckupObjectEntryBase::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_CheckupObjectEntryBase::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

// Z_CheckupObjectEntryList

Z_CheckupObjectEntryList::Z_CheckupObjectEntryList() : ArchivedList(kList) {}

// The copies are built aside first, because the source may belong to an entry of this list and
// would vanish with it. If copying throws, the old entries are still there.
void Z_CheckupObjectEntryList::CopyFrom(Z_CheckupObjectEntryList const& source) {
  if (this == &source) return;
  Z_CheckupObjectEntryList copies;
  source.ForEach([&](Z_CheckupObjectEntryBase const& entry) {
    if (auto copy = CopyOfEntry(entry)) copies.AddTail(copy.release());
  });
  Z_PtrArray::operator=(std::move(copies));
}

Z_CheckupObjectEntryList* Z_CheckupObjectEntryList::pCreateCopy(AT_CopyMode) const {
  return zrl::UnlessOutOfMemory([this] { return Clone(); });
}

// Gives null when memory runs out, where a plain new would throw.
Z_CheckupObjectEntryList* Z_CheckupObjectEntryList::pCreateNew() const {
  return new (std::nothrow) Z_CheckupObjectEntryList;
}

// The pointer passes through void*, so it must be that of the Stored base, to which it is cast
// back; hence the explicit cast for terms. A term's copy constructor brings its inner entries with
// their comparators. For the other kinds CopyFrom leaves the comparator out, so it is set
// afterwards.
void* Z_CheckupObjectEntryList::pCreateElementCopy(void const* element) const {
  auto const* source = static_cast<Stored const*>(element);
  if (source == nullptr) return nullptr;
  if (Z_CheckupObjectTerm const* term = source->GetTerm()) return static_cast<Stored*>(new Z_CheckupObjectTerm(*term));
  std::unique_ptr<Stored> copy = CopyOfEntry(*source);
  if (copy) copy->SetComparator(source->m_Comparator);
  return copy.release();
}
