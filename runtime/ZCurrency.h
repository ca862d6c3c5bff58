// An amount of money, held as 64-bit ten-thousandths.
//
// Every operation has a defined result: one that does not fit stops at the largest or smallest amount (the range is
// symmetric), and NaN and division by zero give zero.
#pragma once

#include <compare>
#include <cstdint>

#include "runtime/ZArchive.h"

class ZRL_API Z_Currency {
 public:
  constexpr Z_Currency() = default;
  explicit Z_Currency(double amount) { SetDouble(amount); }
  static constexpr Z_Currency FromTenThousandths(std::int64_t count) {
    Z_Currency amount;
    amount.m_TenThousandths = count;
    return amount;
  }
  constexpr std::int64_t ToTenThousandths() const { return m_TenThousandths; }

  double ToDouble() const;
  /// Rounds to the nearest ten-thousandth, halves away from zero.
  void SetDouble(double amount);
  /// Whole units and ten-thousandths, both cut toward zero: -2.75 has -2 and -7500.
  std::int64_t GetUnitsV() const;
  int GetFractionsV() const;
  /// The amount becomes the sum of both; the fraction may exceed a unit.
  void SetUnitsFractions(std::int64_t units, int fractions);
  /// With "." and four decimals.
  Z_LStringW ToString() const;

  constexpr auto operator<=>(Z_Currency const&) const = default;
  Z_Currency operator-() const { return *this * -1; }
  Z_Currency operator+(Z_Currency const& other) const;
  Z_Currency operator-(Z_Currency const& other) const { return *this + -other; }
  Z_Currency operator*(int factor) const;
  Z_Currency operator*(double factor) const;
  /// Cuts toward zero.
  Z_Currency operator/(int divisor) const;
  Z_Currency& operator+=(Z_Currency const& other) { return *this = *this + other; }
  Z_Currency& operator-=(Z_Currency const& other) { return *this = *this - other; }
  Z_Currency& operator*=(int factor) { return *this = *this * factor; }
  Z_Currency& operator*=(double factor) { return *this = *this * factor; }

  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return 8; }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) const { archive.StoreInt64(m_TenThousandths); }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) { archive.LoadInt64(m_TenThousandths); }

 private:
  std::int64_t m_TenThousandths = 0;
};
