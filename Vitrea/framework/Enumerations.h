// How a stored number becomes a value of an enumeration. Setters keep any number; readers normalise it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace vitrea {

/// The function from Int32 that readers apply. Each enumeration names its own right after its definition.
template <class Enumeration>
inline constexpr std::nullptr_t kNormaliser = nullptr;

template <class Enumeration>
constexpr Enumeration InRangeOr(std::int32_t number, std::int32_t lowest, std::int32_t highest, std::int32_t fallback) {
  return static_cast<Enumeration>(number >= lowest && number <= highest ? number : fallback);
}

template <class Enumeration>
constexpr Enumeration OneOfOr(std::int32_t number, std::initializer_list<std::int32_t> valid, std::int32_t fallback) {
  for (std::int32_t const value : valid) {
    if (value == number) return static_cast<Enumeration>(number);
  }
  return static_cast<Enumeration>(fallback);
}

/// The normaliser of an enumeration that keeps whatever was stored.
template <class Enumeration>
constexpr Enumeration AsRead(std::int32_t number) {
  return static_cast<Enumeration>(number);
}

}  // namespace vitrea
