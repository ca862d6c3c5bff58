// The rules behind the static CompareBy... members and the lookups that allow a tolerance.
#pragma once

#include <cmath>
#include <functional>

#include "Vitrea/framework/IGlasDataObject.h"

namespace vitrea {

/// Whether a thickness, size or area is the stored one. The tolerance grows with the stored value.
inline bool NearlyEqual(double stored, double asked, double epsilon = 0.001) {
  return std::abs(stored - asked) <= (std::abs(stored) + 1) * epsilon;
}

/// Numbers, amounts, keys and flags (false first) compare exactly. NaN is equal to everything.
template <class T>
AT_Ordnung Order(T const& a, T const& b) {
  if (a > b) return ORD_Greater;
  return a < b ? ORD_Less : ORD_Equal;
}

/// Texts compare in dictionary order, ignoring case.
inline AT_Ordnung Order(Z_LStringW const& a, Z_LStringW const& b) { return Order(a.CollateNoCase(b), 0); }

/// Applies `compare` to two entries of class T. A null entry, or one of another class, is greater than any T.
template <class T, class Compare>
AT_Ordnung CompareAs(IGlasDataObject const* a, IGlasDataObject const* b, Compare compare) {
  auto const* first = dynamic_cast<T const*>(a);
  auto const* second = dynamic_cast<T const*>(b);
  if (first == nullptr || second == nullptr) return Order(first == nullptr, second == nullptr);
  return compare(*first, *second);
}

/// Orders two entries of class T by what a getter, a data member or a function gives for each.
template <class T, class Getter>
AT_Ordnung CompareBy(IGlasDataObject const* a, IGlasDataObject const* b, Getter getter) {
  return CompareAs<T>(a, b, [&](T const& first, T const& second) {
    return Order(std::invoke(getter, first), std::invoke(getter, second));
  });
}

}  // namespace vitrea
