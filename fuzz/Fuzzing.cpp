/*
 * Turns raw fuzzer bytes into a choice of class and an exchange tree, and checks an object against
 * what its class promises about copying and storing. Choice takes two bytes off the front of the
 * input and Decode builds a tree from what remains, while Prefix and Encode produce the same forms
 * for seeds. Reads beyond the end yield zeros, so any input decodes and the recursion ends. Choice
 * also records the class name that Require prints before it aborts.
 */
#include "fuzz/Fuzzing.h"

#include <cstdio>
#include <cstdlib>

using namespace test;

namespace fuzz {
namespace {

// A code is read as a byte modulo kCodes, so 14 means kClass just as 2 does. kEnd must stay 0: the
// loop in TakeChildren stops on zero, and an exhausted input reads as zero.
enum Code : std::uint8_t {
  kEnd,
  kVersion,
  kClass,
  kSequence,
  kNull,
  kBool,
  kInt32,
  kDouble,
  kString,
  kCurrency,
  kId,
  kBlob,
  kCodes
};
// Bounds the recursion. At this depth TakeChildren returns without taking a byte, so the bytes
// that follow are read as further children of the parent.
constexpr int kDeepestTree = 16;
char const* chosen = "no class";

/// The next bytes as a number, with zeros beyond the end.
template <class T>
T Take(Input& input) {
  T value{};
  std::size_t const count = std::min(sizeof value, input.size());
  if (count > 0) std::memcpy(static_cast<void*>(&value), input.data(), count);
  input = input.subspan(count);
  return value;
}

Input TakeRun(Input& input, std::size_t length) {
  Input const run = input.first(std::min(length, input.size()));
  input = input.subspan(run.size());
  return run;
}

Z_LStringW TakeText(Input& input) {
  std::u16string units;
  // Each byte becomes one UTF-16 unit, so no unit exceeds 0xFF and Short can write the text back a
  // byte per unit.
  for (std::byte const byte : TakeRun(input, Take<std::uint8_t>(input))) units += std::to_integer<char16_t>(byte);
  return Z_LStringW(units);
}

Z_ExchangeValue::Content TakeContent(Input& input, int code) {
  switch (code) {
    case kBool:
      return X_Bool(Take<std::uint8_t>(input) != 0);
    case kInt32:
      return X_Int32(Take<std::int32_t>(input));
    case kDouble:
      return X_Double(Take<double>(input));
    case kString:
      return X_String(TakeText(input));
    case kCurrency:
      return X_Currency(Take<Z_Currency>(input));
    case kId:
      return X_Id(Take<Z_ID>(input));
    case kBlob:
      // The new archive starts with one reference, which the handle takes over because `addRef` is
      // false.
      return X_Blob({new Z_Archive(TakeRun(input, Take<std::uint16_t>(input))), false});
    default:
      // kNull ends up here and gives a null value.
      return X_Int32();
  }
}

void TakeChildren(Input& input, Z_ExchangeNode& node, int depth) {
  while (int const code = depth < kDeepestTree ? Take<std::uint8_t>(input) % kCodes : kEnd) {
    Z_LStringW const name = TakeText(input);
    if (code == kVersion) {
      // Taken even when the node is no item class and the entry is dropped, so that the next child
      // starts at the right byte.
      int const version = Take<std::uint8_t>(input);
      if (Z_ExchangeItemClass* item = node.GetExchangeItemClass()) item->AddVersionEntry(version, name);
    } else if (code == kClass || code == kSequence) {
      auto* child = code == kClass ? static_cast<Z_ExchangeNode*>(new Z_ExchangeItemClass(name))
                                   : new Z_ExchangeItemSequence(name);
      // The child is attached first and filled afterwards through the same pointer.
      node.AddItem(child);
      TakeChildren(input, *child, depth + 1);
    } else {
      node.AddItem(new Z_ExchangeValue(name, TakeContent(input, code)));
    }
  }
}

Bytes Short(Z_LStringW const& text) {
  Bytes bytes = Pack(V(text.GetLength()));
  for (char16_t const unit : text.View()) bytes.push_back(static_cast<std::byte>(unit));
  return bytes;
}

Bytes EncodeValue(Z_ExchangeValue const& value) {
  Bytes const name = Short(value.GetName());
  // Comes before the switch, so a null value loses its type: a null text decodes as a null Int32.
  if (value.IsNull()) return Pack(V(kNull), name);
  switch (value.GetDataType()) {
    case XDT_Bool:
      return Pack(V(kBool), name, value.GetBoolValue());
    case XDT_Int32:
      return Pack(V(kInt32), name, value.GetInt32Value());
    case XDT_Double:
      return Pack(V(kDouble), name, value.GetDoubleValue());
    case XDT_String:
      return Pack(V(kString), name, Short(value.GetStringValue()));
    case XDT_Currency:
      return Pack(V(kCurrency), name, value.GetCurrencyValue());
    case XDT_Id:
      return Pack(V(kId), name, value.GetZidValue());
    case XDT_Blob:
      break;
  }
  auto const blob = value.GetBlobValue();
  auto const size = static_cast<int>(blob->Bytes().size());
  // The length goes low byte first, as TakeContent reads it on a little-endian machine: 300
  // becomes 0x2C, 0x01.
  return Pack(V(kBlob), name, V(size), V(size >> 8), Bytes(blob->Bytes().begin(), blob->Bytes().end()));
}

Bytes EncodeChildren(Z_ExchangeNode const& node) {
  Bytes bytes;
  if (Z_ExchangeItemClass const* item = node.GetExchangeItemClass()) {
    for (auto const& entry : item->GetVersionEntries())
      bytes = Pack(bytes, V(kVersion), Short(entry.part), V(entry.version));
  }
  for (int index = 0; index < node.GetCount(); ++index) {
    Z_ExchangeItem const& child = *node.GetItemByIdx(index);
    if (Z_ExchangeValue const* value = child.GetExchangeValue()) {
      bytes = Pack(bytes, EncodeValue(*value));
    } else {
      bytes = Pack(bytes, V(child.GetExchangeItemClass() != nullptr ? kClass : kSequence), Short(child.GetName()),
                   EncodeChildren(static_cast<Z_ExchangeNode const&>(child)));
    }
  }
  // Closes this node's children and, for a nested node, hands the reading back to its parent.
  return Pack(bytes, V(kEnd));
}

}  // namespace

void Require(bool condition, char const* what) {
  if (condition) return;
  std::fprintf(stderr, "Broken promise: %s (%s)\n", what, chosen);
  std::abort();
}

void Silence() {
  // Static because the runtime keeps using the handler after this function has returned.
  static struct : IErrorHandler {
    void HandleError(Z_LStringW const&) override {}
  } silent;
  ZSetActiveErrorHandler(&silent);
}

Choice::Choice(Input& input) {
  std::size_t const number = Take<std::uint16_t>(input);
  // The lowest bit is the filled flag and the rest wraps around the list. With 40 subjects, 83
  // gives 41 % 40 = 1, filled; Prefix(1, true) writes the smallest such number, 3.
  subject = &AllSubjects()[number / 2 % AllSubjects().size()];
  filled = number % 2 == 1;
  chosen = subject->name.c_str();
}

Bytes Choice::Prefix(std::size_t subjectIndex, bool filled) {
  int const number = 2 * static_cast<int>(subjectIndex) + (filled ? 1 : 0);
  return Pack(V(number), V(number >> 8));
}

void Choice::Exercise(IObject const& object) const {
  Subject::Object const copy(object.Clone());
  if (subject->assign) subject->assign(*copy, object);
  if (subject->write) subject->write(*copy, MakeItem(0).get());
  if (!subject->store) return;

  Z_Archive archive;
  subject->store(object, archive);
  auto const written = static_cast<int>(archive.Bytes().size());
  // Without a size function the written count stands in, and the comparison below holds trivially.
  int const size = subject->size ? subject->size(object) : written;
  if (archive.HasFailed()) return;
  Require(subject->traits.sizeIsUpperBound ? size >= written : size == written, "the size is the bytes written");
  if (!subject->load) return;
  // A price whose tag names no kind is read by whatever kind is held, so a filled reader must hold what was stored.
  subject->load(filled ? *copy : *subject->blank(), archive);
  // Bytes left over would mean that load and store disagree about the format, even if no read
  // failed.
  Require(!archive.HasFailed() && archive.Remaining() == 0, "what is stored loads again");
}

Bytes Encode(Z_ExchangeItemClass const& item) { return EncodeChildren(item); }

Item Decode(Input input) {
  // The root's own name is not part of the bytes; Encode writes only what is below it.
  Item item = MakeItem(0);
  TakeChildren(input, *item, 0);
  return item;
}

}  // namespace fuzz
