// Keys of catalogue entries, and the factory that hands out new ones.
#pragma once

#include <compare>
#include <cstdint>

#include "runtime/ZArchive.h"

class ZRL_API Z_ID {
 public:
  /// The empty key, which is the key 0.
  constexpr Z_ID() = default;
  constexpr explicit Z_ID(std::int64_t number) : m_Number(number) {}

  /// False for the empty key and the no-entry key.
  constexpr bool IsValid() const { return m_Number != 0 && m_Number != kNoEntry; }
  /// The number in decimal.
  Z_LStringW ToString() const;
  constexpr auto operator<=>(Z_ID const&) const = default;

  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return 8; }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) const { archive.StoreInt64(m_Number); }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) { archive.LoadInt64(m_Number); }

 private:
  friend class Z_ZidFactory;
  enum : std::int64_t { kNoEntry = -1 };

  std::int64_t m_Number = 0;
};

class ZRL_API Z_ZidFactory {
 public:
  /// A key that neither this run of the program nor an earlier one has handed out. Thread-safe.
  static Z_ID GetNewZid();
  /// The key that says "nothing chosen". It differs from the empty key.
  static constexpr Z_ID GetZidKeinenEintrag() { return Z_ID(Z_ID::kNoEntry); }
};
