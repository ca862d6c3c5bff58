/*
 * Builds exchange items for the tests and prints them as compact text that can be compared with a
 * literal. The two Show functions do the printing, one for a single value and one that walks a
 * node and calls itself for nested nodes. With and Without never alter the item they are given but
 * return a changed copy. The blob helpers convert between plain bytes and a blob value.
 */
#include "tests/support/Forms.h"

namespace test {
namespace {

std::string Show(Z_ExchangeValue const& value, bool withBlobs) {
  if (value.IsNull()) return "null";
  switch (value.GetDataType()) {
    case XDT_Bool:
      return value.GetBoolValue() ? "true" : "false";
    case XDT_Int32:
      return std::to_string(value.GetInt32Value());
    case XDT_Double: {
      std::string const text = MakeString(value.GetDoubleValue(), 9, false).ToUtf8();
      // A whole number gets ".0", so that the double 3 prints as 3.0 and is not taken for the
      // integer 3.
      return text.find('.') == std::string::npos ? text + ".0" : text;
    }
    case XDT_String:
      return std::string("'").append(value.GetStringValue().ToUtf8()) + "'";
    case XDT_Currency:
      return std::string("$").append(value.GetCurrencyValue().ToString().ToUtf8());
    case XDT_Id:
      return std::string("#").append(value.GetZidValue().ToString().ToUtf8());
    case XDT_Blob:
      break;
  }
  std::string text = "<blob";
  if (auto const blob = value.GetBlobValue(); withBlobs) {
    // Bytes are printed as decimals: 1 and 255 give <blob 1 255>.
    for (std::byte const byte : blob->Bytes()) text.append(" ").append(std::to_string(std::to_integer<int>(byte)));
  }
  return text + ">";
}

std::string Show(Z_ExchangeNode const& node, int levels, bool withBlobs) {
  // The depth is counted down to 0. DumpWithBlobs starts at -1, which moves away from 0 and so
  // sets no limit.
  if (levels == 0) return "...";
  std::string text;
  if (Z_ExchangeItemClass const* item = node.GetExchangeItemClass()) {
    for (auto const& [part, version] : item->GetVersionEntries()) {
      // The entry of an unnamed part prints as v1, that of a named part as v1:name.
      text.append(" v").append(std::to_string(version)).append(part.IsEmpty() ? "" : ":").append(part.ToUtf8());
    }
  }
  for (int index = 0; index < node.GetCount(); ++index) {
    Z_ExchangeItem const& child = *node.GetItemByIdx(index);
    text.append(" ").append(child.GetName().ToUtf8());
    if (Z_ExchangeValue const* value = child.GetExchangeValue()) {
      text.append("=").append(Show(*value, withBlobs));
    } else {
      bool const isClass = child.GetExchangeItemClass() != nullptr;
      // The cast selects the overload for nodes; braces mark a class item, brackets another kind
      // of node.
      text.append(isClass ? "{" : "[").append(Show(static_cast<Z_ExchangeNode const&>(child), levels - 1, withBlobs));
      text.append(isClass ? "}" : "]");
    }
  }
  // Each piece begins with a space, so the first character is dropped; substr(1) on an empty text
  // would throw.
  return text.empty() ? text : text.substr(1);
}

}  // namespace

Item MakeItem(int version, std::initializer_list<Value> values, Z_LStringW const& name) {
  auto item = std::make_unique<Z_ExchangeItemClass>(name);
  // Version 0 means no version entry at all, which lets ItemOf and Without start from a bare item.
  if (version != 0) item->AddVersionEntry(version);
  for (Value const& value : values) item->AddItem(new Z_ExchangeValue(value.key, value.content));
  return item;
}

Item Without(Z_ExchangeItemClass const& item, Z_LStringW const& key) {
  Item copy = MakeItem(0, {}, item.GetName());
  for (auto const& [part, version] : item.GetVersionEntries()) copy->AddVersionEntry(version, part);
  for (int index = 0; index < item.GetCount(); ++index) {
    // Children are cloned because the copy owns its own; the given item keeps the originals.
    if (item.GetItemByIdx(index)->GetName() != key) copy->AddItem(item.GetItemByIdx(index)->Clone());
  }
  return copy;
}

Item With(Z_ExchangeItemClass const& item, Value const& value) {
  // Dropping the key first means the new value replaces an old one instead of standing beside it.
  Item copy = Without(item, value.key);
  copy->AddItem(new Z_ExchangeValue(value.key, value.content));
  return copy;
}

X_Blob Blob(Bytes const& bytes) { return X_Blob({new Z_Archive(bytes), false}); }

Bytes BlobBytes(Z_ExchangeItemClass const& item, Z_LStringW const& key) {
  Z_ExchangeValue const* value = item.GetItemValue(key);
  // A missing key and a null blob both end as empty bytes.
  auto const blob = value != nullptr ? value->GetBlobValue() : Z_RefBasis_SC<Z_Archive>();
  return blob ? Bytes(blob->Bytes().begin(), blob->Bytes().end()) : Bytes();
}

std::string Dump(Z_ExchangeNode const& item, int levels) { return Show(item, levels, false); }

std::string DumpWithBlobs(Z_ExchangeNode const& item) { return Show(item, -1, true); }

void FillTexts(Z_GlasIsoCodeTextMap& texts, Z_LStringW const& stem) {
  texts.SetAt(L"de", stem + L" de");
  texts.SetAt(L"fr", stem + L" fr");
}

Z_LStringW TextIn(Z_GlasIsoCodeTextMap const& texts, Z_LStringW const& language) {
  Z_LStringW text = L"<none>";
  texts.Lookup(language, text);
  return text;
}

}  // namespace test
