// Compiles any pattern and matches it against any text, alone and in conditions. An input is a line with the pattern,
// a line with the text, and then the record of a condition.
#include <algorithm>

#include "fuzz/Fuzzing.h"
#include "tests/rules/Samples.h"

namespace {

/// Bytes from 128 on stand for other scripts and for surrogates.
Z_LStringW TakeLine(fuzz::Input& input) {
  constexpr char16_t kBlocks[] = {0x00C0, 0x00E0, 0x0390, 0x03B0, 0x0410, 0x0430, 0xD830, 0xDE00};
  std::u16string units;
  for (; !input.empty() && input.front() != std::byte{'\n'}; input = input.subspan(1)) {
    int const byte = std::to_integer<int>(input.front());
    units += static_cast<char16_t>(byte < 128 ? byte : kBlocks[(byte - 128) / 16] + byte % 16);
  }
  input = input.subspan(std::min<std::size_t>(input.size(), 1));
  return Z_LStringW(units);
}

void Match(Z_LStringW const& pattern, Z_LStringW const& text, bool wildcards) {
  Z_RegExp expression(pattern, false, wildcards);
  int length = -1;
  int const position = expression.Match(text, length);
  fuzz::Require(position >= -1 && length >= 0 && position + length <= text.GetLength(), "a match lies inside the text");
  fuzz::Require(expression.IsValid() || position == -1, "an invalid pattern matches nothing");
  fuzz::Require(!wildcards || position == -1 || length == text.GetLength(), "wildcards match the whole text");
}

/// The second evaluation uses the patterns that the first one compiled.
void Evaluate(Z_CheckupObject const& condition, Z_LStringW const& text) {
  Z_String_Set paths;
  condition.EnumUsedFields(paths);
  Z_CheckupItemListe values;
  for (Z_LStringW const& path : paths) {
    Z_CheckupItem value;
    value.SetStringValue(path, text);
    values.AddTail(value);
  }
  Z_Error error;
  bool const first = condition.DoesMatch(values, error);
  fuzz::Require(condition.DoesMatch(values, error) == first, "an evaluation repeats");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  constexpr int kOperations = 14;
  fuzz::Silence();
  fuzz::Input input = std::as_bytes(std::span(data, size));
  Z_LStringW const pattern = TakeLine(input);
  Z_LStringW const text = TakeLine(input);
  Match(pattern, text, false);
  Match(pattern, text, true);

  Z_CheckupObject condition;
  Z_Archive archive(input);
  condition.LoadFromArchive(archive, nullptr);
  Z_CheckupItem constant;
  constant.SetStringValue(L"text", pattern);
  condition.AddEntry(
      test::NewEntry(static_cast<Z_Checkup::AT_CompareOperation>(size % kOperations), constant, Z_Checkup::EC_Or));
  Evaluate(condition, text);
  return 0;
}
