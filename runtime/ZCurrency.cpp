/*
 * Does the arithmetic on the 64-bit count of ten-thousandths. Integer operations detect overflow
 * and go to Limit; those that involve a double go through Nearest, which rounds and limits.
 * Negation and subtraction in the header build on the operators here and so inherit their limits.
 */
#include "runtime/ZCurrency.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr int kPerUnit = 10'000;
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

Z_Currency Limit(bool negative) { return Z_Currency::FromTenThousandths(negative ? -kLargest : kLargest); }

Z_Currency Nearest(double tenThousandths) {
  if (std::isnan(tenThousandths)) return {};
  // As a double, kLargest rounds up to 2 to the power of 63, so equality must be caught too, or
  // the cast below would overflow.
  if (std::abs(tenThousandths) >= static_cast<double>(kLargest)) return Limit(tenThousandths < 0);
  return Z_Currency::FromTenThousandths(static_cast<std::int64_t>(std::round(tenThousandths)));
}

}  // namespace

double Z_Currency::ToDouble() const { return static_cast<double>(m_TenThousandths) / kPerUnit; }

void Z_Currency::SetDouble(double amount) { *this = Nearest(amount * kPerUnit); }

std::int64_t Z_Currency::GetUnitsV() const { return m_TenThousandths / kPerUnit; }

int Z_Currency::GetFractionsV() const { return static_cast<int>(m_TenThousandths % kPerUnit); }

// Scaling through operator* applies the limit to large units. Units 2 and fractions 12500 give
// 20000 + 12500, which is 3.25.
void Z_Currency::SetUnitsFractions(std::int64_t units, int fractions) {
  *this = FromTenThousandths(units) * kPerUnit + FromTenThousandths(fractions);
}

Z_LStringW Z_Currency::ToString() const {
  // Adding 10000 keeps leading zeros: a fraction of 500 becomes "10500" and, without its first
  // digit, "0500".
  std::wstring const decimals = std::to_wstring(kPerUnit + std::abs(GetFractionsV())).substr(1);
  // The sign comes from the whole amount, because -0.05 has 0 units.
  return (m_TenThousandths < 0 ? L"-" : L"") + std::to_wstring(std::abs(GetUnitsV())) + L'.' + decimals;
}

Z_Currency Z_Currency::operator+(Z_Currency const& other) const {
  std::int64_t sum = 0;
  // Only operands of the same sign can overflow, so either one tells the direction.
  if (__builtin_add_overflow(m_TenThousandths, other.m_TenThousandths, &sum)) return Limit(m_TenThousandths < 0);
  return FromTenThousandths(sum);
}

Z_Currency Z_Currency::operator*(int factor) const {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(m_TenThousandths, factor, &product)) return Limit((m_TenThousandths < 0) != (factor < 0));
  return FromTenThousandths(product);
}

Z_Currency Z_Currency::operator*(double factor) const {
  return Nearest(static_cast<double>(m_TenThousandths) * factor);
}

Z_Currency Z_Currency::operator/(int divisor) const {
  if (divisor == 0) return {};
  // Dividing the lowest 64-bit number by -1 would overflow; negation goes through the checked
  // multiplication.
  return divisor == -1 ? -*this : FromTenThousandths(m_TenThousandths / divisor);
}
