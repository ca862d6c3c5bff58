#include "Vitrea/prices/ZStdRunder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Vitrea/framework/ItemForm.h"

namespace {

constexpr int kAmountPlaces = 4;
// A double has no digits beyond these places, after and before the point.
constexpr int kMostDecimals = 1074;
constexpr int kMostWholeDigits = 309;

/// The nearest double, which the maths libraries of the platforms would not all give.
double PowerOfTen(int exponent) { return (u"1e"_text + MakeString(exponent)).GetReal(); }

int Saturated(std::int64_t number) {
  return static_cast<int>(
      std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Applies a rule for numbers from 0 up to the magnitude, and gives the result the number's sign.
template <class Rule>
bool RoundMagnitude(double& number, Rule rule) {
  if (!std::isfinite(number)) return true;
  double const rounded = rule(std::abs(number));
  if (std::isfinite(rounded)) number = number < 0.0 ? -rounded : rounded;
  return true;
}

/// A number cut to some places of its decimal text, and the digit that followed.
struct Cut {
  double kept;
  char16_t digit;
};

Cut CutAfter(double number, int places, int furtherPlaces) {
  Z_LStringW const text = MakeString(number, places + furtherPlaces, true);
  int const end = text.GetLength() - furtherPlaces;
  return {text.Left(end).GetReal(), text.GetAt(end)};
}

double ToPlaces(double number, int places) {
  places = std::clamp(places, 0, kMostDecimals);
  Cut const cut = CutAfter(number, places, 4);
  return cut.digit > u'4' ? cut.kept + PowerOfTen(-places) : cut.kept;
}

/// To a multiple of half a step, where `step` is one unit of the last of `places` places.
double ToHalfSteps(double number, int places, double step) {
  Cut const cut = CutAfter(ToPlaces(number, places + 1), places, 3);
  if (cut.digit < u'3') return cut.kept;
  return cut.kept + (cut.digit > u'7' ? step : step / 2);
}

/// To the nearest multiple of `step` ten-thousandths.
bool ToMultiple(Z_Currency& amount, std::uint64_t step) {
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  std::int64_t const count = amount.ToTenThousandths();
  std::uint64_t const magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  std::uint64_t const rest = magnitude % step;
  std::uint64_t rounded = magnitude - rest;
  if (rest >= step - rest && rounded + step <= kLargest) rounded += step;
  amount = Z_Currency::FromTenThousandths(static_cast<std::int64_t>(count < 0 ? 0 - rounded : rounded));
  return true;
}

/// To the nearest multiple of 10 to the power `digits` ten-thousandths.
bool DropDigits(Z_Currency& amount, int digits) {
  constexpr int kMostDigits = 19;  // all that an amount has
  std::uint64_t step = 1;
  for (int i = 0; i < std::min(digits, kMostDigits); ++i) step *= 10;
  return ToMultiple(amount, step);
}

}  // namespace

bool IStdRunder::Describe(Z_ExchangeItem* item, int stellen) const {
  Z_ExchangeItemClass* description = item != nullptr ? item->GetExchangeItemClass() : nullptr;
  if (description == nullptr) return false;
  vitrea::ItemWriter form(*description, nullptr);
  form.Version(1);
  form(u"rundertyp", ClassName());
  form(u"stellen", stellen);
  return true;
}

int Z_StdRunderAufNkStellen::GetPrecedence() const { return Saturated(2 * std::int64_t{m_Stellen}); }

bool Z_StdRunderAufNkStellen::Runde(double& number) const {
  return RoundMagnitude(number, [this](double magnitude) { return ToPlaces(magnitude, m_Stellen); });
}

bool Z_StdRunderAufNkStellen::Runde(Z_Currency& amount) const {
  return DropDigits(amount, kAmountPlaces - std::max(m_Stellen, 0));
}

int Z_StdRunderAufVkStellen::GetPrecedence() const { return Saturated(-2 * (std::int64_t{m_Stellen} + 1)); }

bool Z_StdRunderAufVkStellen::Runde(double& number) const {
  return RoundMagnitude(number, [this](double magnitude) {
    if (m_Stellen >= kMostWholeDigits) return 0.0;
    double const step = PowerOfTen(std::max(m_Stellen, 0));
    double steps = 0.0;
    double const fraction = std::modf(magnitude / step, &steps);
    return step * (fraction < 0.5 ? steps : steps + 1);
  });
}

bool Z_StdRunderAufVkStellen::Runde(Z_Currency& amount) const {
  return DropDigits(amount, kAmountPlaces + std::clamp(m_Stellen, 0, kMostWholeDigits));
}

bool Z_StdRunderAufXFacheVon0Komma05::Runde(double& number) const {
  return RoundMagnitude(number, [](double magnitude) { return ToHalfSteps(magnitude, 1, 0.1); });
}

bool Z_StdRunderAufXFacheVon0Komma05::Runde(Z_Currency& amount) const {
  return DropDigits(amount, 2) && ToMultiple(amount, 500);
}

bool Z_StdRunderAufXFacheVon0Komma5::Runde(double& number) const {
  return RoundMagnitude(number, [](double magnitude) { return ToHalfSteps(magnitude, 0, 1.0); });
}

bool Z_StdRunderAufXFacheVon0Komma5::Runde(Z_Currency& amount) const {
  return DropDigits(amount, 3) && ToMultiple(amount, 5000);
}

bool Z_StdRunderOhneNK::Runde(double& number) const {
  number = std::trunc(number);
  return true;
}

bool Z_StdRunderOhneNK::Runde(Z_Currency& amount) const {
  amount.SetUnitsFractions(amount.GetUnitsV(), 0);
  return true;
}
