// Text. A Z_LStringW is a value. A short text lies in the object itself, and copies of a longer one share an
// immutable buffer, so copying never allocates and copies may be used on different threads. It holds UTF-16 units on
// every platform. Nothing here depends on the process locale.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/Export.h"

class Z_Archive;
class Z_ArchiveInfo;

/// A text that is part of the program, such as a key or a type tag. It becomes a Z_LStringW without allocating.
class Z_FixedText {
 public:
  constexpr Z_FixedText() = default;
  template <std::size_t N>
  consteval Z_FixedText(char16_t const (&literal)[N]) : m_Units(literal, N - 1) {}

  constexpr std::u16string_view View() const { return m_Units; }
  constexpr bool IsEmpty() const { return m_Units.empty(); }

 private:
  constexpr Z_FixedText(char16_t const* units, std::size_t length) : m_Units(units, length) {}
  friend constexpr Z_FixedText operator""_text(char16_t const* units, std::size_t length);

  std::u16string_view m_Units = u"";
};

/// u"GLAS_ZUSCHLAG"_text is a Z_FixedText, for the places that expect a Z_LStringW.
constexpr Z_FixedText operator""_text(char16_t const* units, std::size_t length) { return {units, length}; }

class ZRL_API Z_LStringW {
 public:
  Z_LStringW() = default;
  Z_LStringW(Z_FixedText text)
      : m_Storage{.outside = {kFixed, static_cast<int>(text.View().size()), text.View().data()}} {}
  /// Null gives the empty text.
  Z_LStringW(wchar_t const* text);
  Z_LStringW(std::wstring_view text);
  Z_LStringW(std::wstring const& text) : Z_LStringW(std::wstring_view(text)) {}
  explicit Z_LStringW(std::u16string_view units);

  Z_LStringW(Z_LStringW const& other) noexcept : m_Storage(other.m_Storage) {
    if (IsCounted()) Owners().fetch_add(1, std::memory_order_relaxed);
  }
  Z_LStringW(Z_LStringW&& other) noexcept { Swap(other); }
  Z_LStringW& operator=(Z_LStringW other) noexcept {
    Swap(other);
    return *this;
  }
  ~Z_LStringW() {
    if (IsCounted()) Release();
  }

  /// The UTF-16 units, valid until this very object changes, is moved or ends.
  std::u16string_view View() const { return {Units(), static_cast<std::size_t>(GetLength())}; }
  std::wstring ToStdWString() const;
  std::string ToUtf8() const;

  int GetLength() const { return IsShort() ? m_Storage.inside.state : m_Storage.outside.length; }
  bool IsEmpty() const { return GetLength() == 0; }
  /// The unit at the index; 0 outside the text.
  char16_t GetAt(int index) const { return index >= 0 && index < GetLength() ? Units()[index] : u'\0'; }

  void Empty() { *this = Z_LStringW(); }
  Z_LStringW& MakeLower();
  Z_LStringW& operator+=(Z_LStringW const& tail);

  /// Left and Mid give as much of the range as lies inside the text.
  Z_LStringW Left(int count) const { return Mid(0, count); }
  Z_LStringW Mid(int first) const { return Mid(first, GetLength()); }
  Z_LStringW Mid(int first, int count) const;
  /// The position of the first occurrence, or -1.
  int Find(Z_LStringW const& part) const;
  /// The position of the first unit that is one of the given ones, or -1.
  int FindOneOf(Z_LStringW const& units) const;

  /// The number that the text begins with, after blanks; 0 when there is none or it does not fit.
  int GetInt() const;
  double GetReal() const;

  /// The three comparisons give a negative number, 0 or a positive number.
  int Compare(Z_LStringW const& other) const { return View().compare(other.View()); }
  int CompareNoCase(Z_LStringW const& other) const;
  /// Dictionary order: an accented letter sorts beside its base letter. 0 exactly where CompareNoCase is 0.
  int CollateNoCase(Z_LStringW const& other) const;
  bool EqualsNoCase(Z_LStringW const& other) const {
    return GetLength() == other.GetLength() && (Units() == other.Units() || CompareNoCase(other) == 0);
  }

  friend bool operator==(Z_LStringW const& a, Z_LStringW const& b) {
    return a.GetLength() == b.GetLength() && (a.Units() == b.Units() || a.View() == b.View());
  }

  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return 4 + 2 * GetLength(); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr);

 private:
  friend class Z_Archive;
  using OwnerCount = std::atomic<std::uint32_t>;

  /// Gives an empty text room of its own and returns it for filling.
  char16_t* Allocate(std::size_t length);
  /// Takes the units from bytes that need not be aligned.
  void AssignBytes(std::byte const* bytes, std::size_t length);
  void Release() noexcept;
  /// An allocated buffer begins with the count of its owners.
  OwnerCount& Owners() const {
    return reinterpret_cast<OwnerCount*>(const_cast<char16_t*>(m_Storage.outside.units))[-1];
  }
  void Swap(Z_LStringW& other) noexcept { std::swap(m_Storage, other.m_Storage); }

  /// A state up to kShortCapacity is the length of a text inside the object.
  enum : std::uint16_t { kShortCapacity = 7, kFixed, kCounted };
  struct Short {
    std::uint16_t state;
    char16_t units[kShortCapacity];
  };
  struct Long {
    std::uint16_t state;
    int length;
    char16_t const* units;
  };
  union Storage {
    Short inside;
    Long outside;
  };

  bool IsShort() const { return m_Storage.inside.state <= kShortCapacity; }
  bool IsCounted() const { return m_Storage.inside.state == kCounted; }
  char16_t const* Units() const { return IsShort() ? m_Storage.inside.units : m_Storage.outside.units; }

  Storage m_Storage = {};
};

ZRL_API Z_LStringW operator+(Z_LStringW head, Z_LStringW const& tail);

ZRL_API Z_LStringW MakeString(int number);
/// Fixed notation with ".", rounded to `places` decimals. Trailing zeros are dropped unless `keepZeros` is set.
ZRL_API Z_LStringW MakeString(double number, int places, bool keepZeros);

/// The same on every platform, since it decides the order in which maps are stored.
ZRL_API std::uint32_t ZS_HashKey(Z_LStringW const& key);
