/*
 * Builds, converts, compares and formats texts kept as UTF-16 units. A new text gets its room from
 * Allocate, which chooses between the object's own storage and a counted buffer on the heap. The
 * operations that change a text fill a fresh object and swap it in, so a shared buffer is not
 * written to, and a failed allocation leaves the old text as it was. Parsing and the formatting of
 * doubles rest on from_chars and to_chars, which ignore the locale.
 */
#include "runtime/ZString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "runtime/ZArchive.h"
#include "runtime/ZLetters.h"
#include "runtime/ZMemory.h"

namespace {

// The archive size of a text must fit an int.
constexpr std::size_t kLongestText = 0x3FFFFFF0;
// No double has more decimals than this, nor more digits before the point than the second.
constexpr int kMostDecimals = 1100;
// The largest double, about 1.8e308, has 309.
constexpr std::size_t kMostWholeDigits = 310;

/// Calls `take` with each code point. A surrogate without its partner is passed on as it is.
template <class Take>
void ForEachCodePoint(std::u16string_view units, Take take) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    // The index is tested before the next unit is read, so a high surrogate at the very end goes
    // out alone. The pair 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if ((point & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00) {
      point = 0x10000 + ((point & 0x3FF) << 10) + (units[++i] & 0x3FFU);
    }
    take(point);
  }
}

// Where wchar_t has 16 bits, the first branch takes every unit, so surrogate pairs pass through
// intact. Where it has 32, a code point above 0xFFFF is split in two, and a value beyond 0x10FFFF
// becomes the replacement character.
std::u16string ToUtf16(std::wstring_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (wchar_t const letter : text) {
    auto const point = static_cast<char32_t>(letter);
    if (point < 0x10000) {
      units += static_cast<char16_t>(point);
    } else if (point <= 0x10FFFF) {
      units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      // 0x10000 has its low ten bits clear, so they need no subtraction here.
      units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    } else {
      units += u'\uFFFD';
    }
  }
  return units;
}

Z_LStringW FromAscii(std::string_view text) { return Z_LStringW(std::u16string(text.begin(), text.end())); }

template <class Number>
Number LeadingNumber(std::string const& text) {
  // A text of blanks alone gives the size as index, where std::string yields a null character, so
  // the next test stays in bounds.
  std::size_t first = std::min(text.find_first_not_of(" \t"), text.size());
  // from_chars accepts a minus sign but no plus.
  if (text[first] == '+') ++first;
  Number number = 0;
  // When nothing can be read or the number does not fit, from_chars leaves the 0 untouched.
  std::from_chars(text.data() + first, text.data() + text.size(), number);
  return number;
}

// The first pair of units whose weights differ decides. When no pair does, the shorter text comes
// first.
template <class Weight>
int CompareWeights(std::u16string_view a, std::u16string_view b, Weight weight) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (int const difference = weight(a[i]) - weight(b[i]); difference != 0) return difference;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

int ToPosition(std::size_t found) { return found == std::u16string_view::npos ? -1 : static_cast<int>(found); }

}  // namespace

Z_LStringW::Z_LStringW(wchar_t const* text) : Z_LStringW(std::wstring_view(text != nullptr ? text : L"")) {}

Z_LStringW::Z_LStringW(std::wstring_view text) : Z_LStringW(ToUtf16(text)) {}

Z_LStringW::Z_LStringW(std::u16string_view units) {
  if (!units.empty()) units.copy(Allocate(units.size()), units.size());
}

// Overwrites m_Storage without releasing it, so the object must not own a counted buffer yet.
char16_t* Z_LStringW::Allocate(std::size_t length) {
  if (length <= kShortCapacity) {
    m_Storage.inside = {static_cast<std::uint16_t>(length), {}};
    return m_Storage.inside.units;
  }
  if (length > kLongestText) throw std::bad_alloc();
  // The count lies directly before the units, where Owners finds it at index -1, and starts at 1
  // for this object.
  auto* owners = new (zrl::RequireMemory(sizeof(OwnerCount) + length * sizeof(char16_t))) OwnerCount(1);
  auto* units = reinterpret_cast<char16_t*>(owners + 1);
  m_Storage.outside = {kCounted, static_cast<int>(length), units};
  return units;
}

void Z_LStringW::AssignBytes(std::byte const* bytes, std::size_t length) {
  // Most stored type tags are what the object already holds; those cost no allocation.
  if (length == View().size() && std::memcmp(Units(), bytes, 2 * length) == 0) return;
  Z_LStringW text;
  if (length > 0) std::memcpy(text.Allocate(length), bytes, 2 * length);
  Swap(text);
}

void Z_LStringW::Release() noexcept {
  OwnerCount& owners = Owners();
  // A sole owner skips the atomic decrement, as no other object is left to copy or release the
  // buffer. Otherwise the thread whose decrement finds 1 is the last one and frees it.
  if (owners.load(std::memory_order_acquire) == 1 || owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    ReleaseMemory(&owners);
  }
}

std::wstring Z_LStringW::ToStdWString() const {
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) return {Units(), Units() + GetLength()};
  std::wstring text;
  ForEachCodePoint(View(), [&](char32_t point) { text += static_cast<wchar_t>(point); });
  return text;
}

std::string Z_LStringW::ToUtf8() const {
  std::string text;
  ForEachCodePoint(View(), [&](char32_t point) {
    static constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC lies between 0x800 and 0x10000, so it has two followers and becomes 0xE2 0x82 0xAC.
    int const followers = (point >= 0x80 ? 1 : 0) + (point >= 0x800 ? 1 : 0) + (point >= 0x10000 ? 1 : 0);
    text += static_cast<char>(kLeads[followers] | (point >> (6 * followers)));
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
  });
  return text;
}

Z_LStringW& Z_LStringW::MakeLower() {
  if (IsEmpty()) return *this;
  Z_LStringW lower;
  // Letters are mapped unit by unit, so the length stays the same and is known beforehand.
  std::transform(Units(), Units() + GetLength(), lower.Allocate(View().size()), zrl::ToLower);
  Swap(lower);
  return *this;
}

Z_LStringW& Z_LStringW::operator+=(Z_LStringW const& tail) {
  if (tail.IsEmpty()) return *this;
  if (IsEmpty()) return *this = tail;
  Z_LStringW joined;
  // The tail may be this very object, since both texts are read before the swap.
  char16_t* units = joined.Allocate(View().size() + tail.View().size());
  std::copy_n(tail.Units(), tail.GetLength(), std::copy_n(Units(), GetLength(), units));
  Swap(joined);
  return *this;
}

Z_LStringW Z_LStringW::Mid(int first, int count) const {
  auto const start = static_cast<std::size_t>(std::clamp(first, 0, GetLength()));
  // A count that runs past the end is cut by substr, and a negative one gives the empty text.
  return Z_LStringW(View().substr(start, static_cast<std::size_t>(std::max(count, 0))));
}

int Z_LStringW::Find(Z_LStringW const& part) const { return ToPosition(View().find(part.View())); }

int Z_LStringW::FindOneOf(Z_LStringW const& units) const { return ToPosition(View().find_first_of(units.View())); }

int Z_LStringW::GetInt() const { return LeadingNumber<int>(ToUtf8()); }

double Z_LStringW::GetReal() const { return LeadingNumber<double>(ToUtf8()); }

int Z_LStringW::CompareNoCase(Z_LStringW const& other) const {
  return CompareWeights(View(), other.View(), zrl::FoldCase);
}

int Z_LStringW::CollateNoCase(Z_LStringW const& other) const {
  // Accents and case count only when base letters and lengths tie, so a later base letter
  // outweighs an earlier accent.
  int const byBaseLetters = CompareWeights(View(), other.View(), zrl::BaseLetter);
  return byBaseLetters != 0 ? byBaseLetters : CompareNoCase(other);
}

void Z_LStringW::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo*) const { archive.StoreText(*this); }

void Z_LStringW::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo*) { archive.LoadText(*this); }

Z_LStringW operator+(Z_LStringW head, Z_LStringW const& tail) {
  head += tail;
  return head;
}

Z_LStringW MakeString(int number) { return FromAscii(std::to_string(number)); }

Z_LStringW MakeString(double number, int places, bool keepZeros) {
  // Handled apart because to_chars may write a sign before a NaN.
  if (std::isnan(number)) return u"nan"_text;
  places = std::clamp(places, 0, kMostDecimals);
  // The 2 leaves room for the minus sign and the point, so to_chars cannot run out of space.
  std::string text(kMostWholeDigits + 2 + static_cast<std::size_t>(places), '\0');
  char const* end = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed, places).ptr;
  text.resize(static_cast<std::size_t>(end - text.data()));
  // Without the test for a point, 100 with no decimals would shrink to 1. With it, 2.50 becomes
  // 2.5, and 3.00 first becomes "3." and then 3.
  if (!keepZeros && text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // -0.001 with two places comes out as -0.00; a text with no digit but 0 loses its minus.
  bool const negativeZero = text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos;
  return FromAscii(std::string_view(text).substr(negativeZero ? 1 : 0));
}

std::uint32_t ZS_HashKey(Z_LStringW const& key) {
  // Unsigned arithmetic wraps, so long keys have a defined result too. "ab" gives 97 * 33 + 98 =
  // 3299.
  std::uint32_t hash = 0;
  for (char16_t const unit : key.View()) hash = hash * 33 + unit;
  return hash;
}
