/*
 * Implements the exchange tree: typed reading of values, ownership of children and lookup by name
 * or position. Each item carries a kind tag, and the casts to a concrete class rest on it. Values
 * convert through double, except where a currency or a type without conversion is read directly.
 * Named lookups run through FindLast, so they share one rule for duplicate names. Copying a node
 * clones its children and so reaches down the whole tree.
 */
#include "runtime/ZExchange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// The plain value when the content is of that type, else zero or empty.
template <class Nullable>
typename Nullable::Plain PlainOf(Z_ExchangeValue::Content const& content) {
  // The variant itself is asked for its type, so a mismatch gives the default instead of an
  // exception.
  auto const* value = std::get_if<Nullable>(&content);
  return value != nullptr ? value->GetValue() : typename Nullable::Plain();
}

}  // namespace

Z_ExchangeItemClass* Z_ExchangeItem::GetExchangeItemClass() {
  // The tag makes the static cast valid: kClass is passed on only by the constructor of
  // Z_ExchangeItemClass. A new kind needs its own tag and accessor.
  return m_Kind == Kind::kClass ? static_cast<Z_ExchangeItemClass*>(this) : nullptr;
}

Z_ExchangeItemClass const* Z_ExchangeItem::GetExchangeItemClass() const {
  // The non-const overload only reads the tag, and the result becomes const again on return.
  return const_cast<Z_ExchangeItem*>(this)->GetExchangeItemClass();
}

Z_ExchangeItemSequence* Z_ExchangeItem::GetExchangeItemSequence() {
  return m_Kind == Kind::kSequence ? static_cast<Z_ExchangeItemSequence*>(this) : nullptr;
}

Z_ExchangeItemSequence const* Z_ExchangeItem::GetExchangeItemSequence() const {
  return const_cast<Z_ExchangeItem*>(this)->GetExchangeItemSequence();
}

Z_ExchangeValue const* Z_ExchangeItem::GetExchangeValue() const {
  return m_Kind == Kind::kValue ? static_cast<Z_ExchangeValue const*>(this) : nullptr;
}

// Z_ExchangeValue

Z_ExchangeValue* Z_ExchangeValue::Clone() const { return new Z_ExchangeValue(*this); }

AT_DataType Z_ExchangeValue::GetDataType() const {
  return std::visit([](auto const& value) { return value.GetDataType(); }, m_Content);
}

bool Z_ExchangeValue::IsNull() const {
  return std::visit([](auto const& value) { return value.IsNull(); }, m_Content);
}

// Any number other than zero counts as true, so 0.5 gives true although GetInt32Value gives 0 for
// it.
bool Z_ExchangeValue::GetBoolValue() const { return GetDoubleValue() != 0.0; }

std::int32_t Z_ExchangeValue::GetInt32Value() const {
  using Limits = std::numeric_limits<std::int32_t>;
  double const number = GetDoubleValue();
  // NaN is tested first because clamping would let it through to the cast. 3e9 stops at
  // 2147483647, and -2.9 is cut to -2.
  return std::isnan(number) ? 0 : static_cast<std::int32_t>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double Z_ExchangeValue::GetDoubleValue() const {
  switch (GetDataType()) {
    case XDT_Bool:
      return PlainOf<X_Bool>(m_Content) ? 1.0 : 0.0;
    case XDT_Int32:
      return PlainOf<X_Int32>(m_Content);
    case XDT_Currency:
      return PlainOf<X_Currency>(m_Content).ToDouble();
    default:
      // Texts, keys and blobs arrive here too and give 0, as their content is not an X_Double.
      return PlainOf<X_Double>(m_Content);
  }
}

Z_Currency Z_ExchangeValue::GetCurrencyValue() const {
  // An amount is returned directly, since a detour through double would lose digits of very large
  // amounts.
  return GetDataType() == XDT_Currency ? PlainOf<X_Currency>(m_Content) : Z_Currency(GetDoubleValue());
}

Z_LStringW Z_ExchangeValue::GetStringValue() const { return PlainOf<X_String>(m_Content); }

Z_ID Z_ExchangeValue::GetZidValue() const { return PlainOf<X_Id>(m_Content); }

Z_RefBasis_SC<Z_Archive> Z_ExchangeValue::GetBlobValue() const { return PlainOf<X_Blob>(m_Content); }

// Z_ExchangeNode

Z_ExchangeNode::Z_ExchangeNode(Z_ExchangeNode const& other) : Z_ExchangeItem(other) {
  // The base copies name and kind, but unique pointers cannot be copied, so each child is cloned
  // and the two trees own separate items. Clone is virtual and keeps the concrete class of the
  // child.
  for (auto const& child : other.m_Children) AddItem(child->Clone());
}

Z_ExchangeNode::~Z_ExchangeNode() = default;

void Z_ExchangeNode::AddItem(std::unique_ptr<Z_ExchangeItem> child) {
  constexpr std::size_t kUsualChildren = 8;
  if (!child) return;
  // Room is reserved with the first child, so a node without children allocates nothing and a
  // small one does not regrow.
  if (m_Children.empty()) m_Children.reserve(kUsualChildren);
  m_Children.push_back(std::move(child));
}

Z_ExchangeItem* Z_ExchangeNode::GetItemByIdx(int index) const {
  return index >= 0 && index < GetCount() ? m_Children.begin()[index].get() : nullptr;
}

Z_ExchangeValue const* Z_ExchangeNode::GetItemValueByIdx(int index) const {
  Z_ExchangeItem const* child = GetItemByIdx(index);
  return child != nullptr ? child->GetExchangeValue() : nullptr;
}

Z_ExchangeItemSequence* Z_ExchangeItemSequence::Clone() const { return new Z_ExchangeItemSequence(*this); }

// Z_ExchangeItemClass

Z_ExchangeItemClass* Z_ExchangeItemClass::Clone() const { return new Z_ExchangeItemClass(*this); }

template <class Accept>
Z_ExchangeItem* Z_ExchangeItemClass::FindLast(Z_LStringW const& name, Accept accept) const {
  // Searches from the back, so a later child hides an earlier one of the same name. Kinds that are
  // not accepted are skipped: after a value "a" and then a class "a", GetItemValue finds the
  // value, while GetItem gives the class.
  auto const found = std::find_if(Children().rbegin(), Children().rend(),
                                  [&](auto const& child) { return child->m_Name == name && accept(child->m_Kind); });
  return found != Children().rend() ? found->get() : nullptr;
}

Z_ExchangeItem* Z_ExchangeItemClass::FindLastOfKind(Z_LStringW const& name, Kind kind) const {
  return FindLast(name, [kind](Kind found) { return found == kind; });
}

Z_ExchangeItem* Z_ExchangeItemClass::GetItem(Z_LStringW const& name) const {
  return FindLast(name, [](Kind) { return true; });
}

Z_ExchangeValue const* Z_ExchangeItemClass::GetItemValue(Z_LStringW const& name) const {
  // The kind was matched in the search, which makes the cast valid; null stays null.
  return static_cast<Z_ExchangeValue const*>(FindLastOfKind(name, Kind::kValue));
}

Z_ExchangeItemClass* Z_ExchangeItemClass::GetItemClass(Z_LStringW const& name) const {
  return static_cast<Z_ExchangeItemClass*>(FindLastOfKind(name, Kind::kClass));
}

Z_ExchangeItemSequence* Z_ExchangeItemClass::GetItemSequence(Z_LStringW const& name) const {
  return static_cast<Z_ExchangeItemSequence*>(FindLastOfKind(name, Kind::kSequence));
}

// Only the last value of that name is looked at. If it is null, the result is null even when an
// earlier one has content.
Z_ExchangeValue const* Z_ExchangeItemClass::GetItemValueNotNull(Z_LStringW const& name) const {
  Z_ExchangeValue const* value = GetItemValue(name);
  return value != nullptr && !value->IsNull() ? value : nullptr;
}

// The latest entry for the part decides alone. With entries 1 and then 3, the range 1 to 2 gives
// 0; the search does not fall back to the 1.
int Z_ExchangeItemClass::CheckVersionRange(Z_LStringW const& part, int lowest, int highest, Z_LStringW const&,
                                           int) const {
  auto const entry = std::find_if(m_Versions.rbegin(), m_Versions.rend(),
                                  [&](VersionEntry const& candidate) { return candidate.part == part; });
  return entry != m_Versions.rend() && entry->version >= lowest && entry->version <= highest ? entry->version : 0;
}
