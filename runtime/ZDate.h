// A day of the Gregorian calendar, or no date. Dates compare in calendar order, and no date comes before all of them.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

#include "runtime/ZArchive.h"

class Z_Date {
 public:
  /// No date. Its year, month and day are 0.
  constexpr Z_Date() = default;
  /// A day that does not exist, or lies outside the years 1 to 9999, gives no date.
  constexpr Z_Date(int year, int month, int day)
      : m_Digits(Exists(year, month, day) ? (year * 100 + month) * 100 + day : 0) {}

  constexpr bool IsValid() const { return m_Digits != 0; }
  constexpr int GetYear() const { return m_Digits / 10000; }
  constexpr int GetMonth() const { return m_Digits / 100 % 100; }
  constexpr int GetDay() const { return m_Digits % 100; }
  constexpr auto operator<=>(Z_Date const&) const = default;

  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return 4; }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) const { archive.StoreInt32(m_Digits); }
  /// A stored number that names no day gives no date.
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) {
    if (archive.LoadInt32(m_Digits)) *this = Z_Date(GetYear(), GetMonth(), GetDay());
  }

 private:
  static constexpr bool Exists(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           (std::chrono::year(year) / month / day).ok();
  }

  /// The decimal digits YYYYMMDD.
  std::int32_t m_Digits = 0;
};
