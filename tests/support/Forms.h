// Putting records and items together by hand, and looking at those that a class wrote.
#pragma once

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"
#include "runtime/ZError.h"
#include "runtime/ZExchange.h"

// How values appear in the report of a failed test.
inline void PrintTo(Z_LStringW const& text, std::ostream* out) { *out << '"' << text.ToUtf8() << '"'; }
inline void PrintTo(Z_ID const& key, std::ostream* out) { *out << '#' << key.ToString().ToUtf8(); }
inline void PrintTo(Z_Currency const& amount, std::ostream* out) { *out << '$' << amount.ToString().ToUtf8(); }

namespace test {

using Bytes = std::vector<std::byte>;
using Item = std::unique_ptr<Z_ExchangeItemClass>;
using Lines = std::vector<std::string>;

/// Takes a new object from a factory.
template <class T>
std::unique_ptr<T> Own(T* object) {
  return std::unique_ptr<T>(object);
}

/// Collects what the active error handler is sent while it lives.
class Messages : public IErrorHandler {
 public:
  Messages() : m_Before(ZSetActiveErrorHandler(this)) {}
  Messages(Messages const&) = delete;
  Messages& operator=(Messages const&) = delete;
  ~Messages() override { ZSetActiveErrorHandler(m_Before); }

  void HandleError(Z_LStringW const& message) override { m_Lines.push_back(message.ToUtf8()); }
  /// The messages since the last call.
  Lines Take() { return std::exchange(m_Lines, {}); }

 private:
  IErrorHandler* m_Before;
  Lines m_Lines;
};

// Records

/// A version byte.
constexpr std::uint8_t V(int version) { return static_cast<std::uint8_t>(version); }

template <class T>
void Append(Z_Archive& archive, T const& value) {
  if constexpr (std::is_same_v<T, Bytes>) {
    archive.StoreBytes(value);
  } else if constexpr (std::is_convertible_v<T, Z_LStringW>) {
    archive.StoreText(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    zrl::StoreValue(archive, value);
  } else if constexpr (std::is_enum_v<T>) {
    archive.StoreInt32(value);
  } else {
    value.StoreToArchive(archive, nullptr);
  }
}

/// The values one after the other, each by the archive's primitive call for its type: V(1), true, 7, 2.5, L"text",
/// a key, an amount, other Bytes, or an object's own record.
template <class... T>
Bytes Pack(T const&... values) {
  Z_Archive archive;
  (Append(archive, values), ...);
  return {archive.Bytes().begin(), archive.Bytes().end()};
}

/// The values when the condition holds, else nothing: for tables over the versions of a record.
template <class... T>
Bytes PackIf(bool condition, T const&... values) {
  return condition ? Pack(values...) : Bytes();
}

/// Whether the object read exactly these bytes without failing.
template <class T>
bool Load(T& object, Bytes const& bytes) {
  Z_Archive archive(bytes);
  object.LoadFromArchive(archive, nullptr);
  return !archive.HasFailed() && archive.Remaining() == 0;
}

// Items

struct Value {
  Z_LStringW key;
  Z_ExchangeValue::Content content;
};

/// An item with that version entry (none for 0) and those values.
Item MakeItem(int version, std::initializer_list<Value> values = {}, Z_LStringW const& name = L"item");
/// A copy of the item without the children of that name.
Item Without(Z_ExchangeItemClass const& item, Z_LStringW const& key);
/// A copy of the item in which this value takes the place of any child of its name.
Item With(Z_ExchangeItemClass const& item, Value const& value);
X_Blob Blob(Bytes const& bytes);
/// The bytes of the item's blob; none when it has no such blob.
Bytes BlobBytes(Z_ExchangeItemClass const& item, Z_LStringW const& key = L"archiv");

/// What the object writes; null when it returns false.
template <class T>
Item Written(T const& object) {
  Item item = MakeItem(0);
  return object.ToExchangeItem(item.get(), nullptr) ? std::move(item) : nullptr;
}

template <class T>
bool Read(T& object, Item const& item) {
  return object.FromExchangeItem(item.get(), nullptr);
}

/// All that an item holds, as one line that shows the order and the types:
///   v1 v1:part key=#5 text='x' flag=true int=3 double=3.0 amount=$1.5000 none=null archiv=<blob> sub{...} liste[...]
/// Children more than `levels` deep appear as "...".
std::string Dump(Z_ExchangeNode const& item, int levels = 100);
/// Dump, with the bytes of the blobs.
std::string DumpWithBlobs(Z_ExchangeNode const& item);

/// Sets two languages, chosen so that storing and loading does not change their order in any holder's table.
void FillTexts(Z_GlasIsoCodeTextMap& texts, Z_LStringW const& stem);
/// The text in that language, or "<none>".
Z_LStringW TextIn(Z_GlasIsoCodeTextMap const& texts, Z_LStringW const& language);

}  // namespace test
