/*
 * Checks the rounding rules through their common interface IStdRunder. Runde rewrites its argument
 * in place and reports success through its return value, so the tests make a fresh number and a
 * fresh amount for every call and compare what is left in them. The first test covers ordinary
 * values, the second covers limits of double, Z_Currency and the place count, and the third covers
 * the precedence and the written item of each rule.
 */
#include <climits>
#include <cmath>
#include <limits>

#include "Vitrea/prices/ZStdRunder.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

Z_StdRunderAufNkStellen const kWhole(0), kCents(2), kFourPlaces(4);
// Counts places before the point: with 2, 150 becomes 200 and 149.9999 becomes 100, while 0 rounds
// to units.
Z_StdRunderAufVkStellen const kUnits(0), kHundreds(2);
Z_StdRunderAufXFacheVon0Komma05 const kTwentieths;
Z_StdRunderAufXFacheVon0Komma5 const kHalves;
Z_StdRunderOhneNK const kCut;

TEST(Rounding, NumbersAndAmountsOfEitherSign) {
  struct Case {
    IStdRunder const& rule;
    double input, result;
  };
  // Results are compared exactly, so a sum such as 2.67 + 0.01 asks for the double that this
  // addition yields, which need not be the literal 2.68.
  Case const cases[] = {
      {kCents, 2.675, 2.67 + 0.01},
      {kCents, 2.6749, 2.67},
      {kCents, 1.995, 1.99 + 0.01},
      {kFourPlaces, 1.2345, 1.2345},
      {kWhole, 12.5, 13},
      {kWhole, 12.4999, 12},
      {kUnits, 2.5, 3},
      {kHundreds, 150, 200},
      {kHundreds, 149.9999, 100},
      {kTwentieths, 2.32, 2.3},
      {kTwentieths, 2.325, 2.3 + 0.05},
      {kTwentieths, 2.37, 2.3 + 0.05},
      {kTwentieths, 2.38, 2.3 + 0.1},
      {kTwentieths, 2.98, 2.9 + 0.1},
      {kHalves, 2.24, 2},
      {kHalves, 2.25, 2.5},
      {kHalves, 2.7, 2.5},
      {kHalves, 2.75, 3},
      {kCut, 2.9, 2},
  };
  for (Case const& c : cases) {
    // Halves go away from zero on both sides: kUnits takes 2.5 to 3 and -2.5 to -3.
    for (double const sign : {1.0, -1.0}) {
      double number = sign * c.input;
      Z_Currency amount(number);
      EXPECT_TRUE(c.rule.Runde(number) && c.rule.Runde(amount));
      EXPECT_EQ(number, sign * c.result) << c.input;
      EXPECT_EQ(amount, Z_Currency(sign * c.result)) << c.input;
    }
  }
}

TEST(Rounding, ExtremesHaveDefinedResults) {
  using Limits = std::numeric_limits<double>;
  // 308 is the largest decimal exponent of a double, so a power of ten for 400 or INT_MAX would
  // overflow.
  for (int const n : {INT_MIN, -1, 0, 14, 15, 308, 400, INT_MAX}) {
    Z_StdRunderAufNkStellen const after(n);
    Z_StdRunderAufVkStellen const before(n);
    for (IStdRunder const* rule :
         std::initializer_list<IStdRunder const*>{&after, &before, &kTwentieths, &kHalves, &kCut}) {
      double nan = Limits::quiet_NaN(), infinite = -Limits::infinity(), largest = Limits::max();
      Z_Currency most = Z_Currency::FromTenThousandths(INT64_MAX), least = Z_Currency::FromTenThousandths(INT64_MIN);
      EXPECT_TRUE(rule->Runde(nan) && rule->Runde(infinite) && rule->Runde(largest) && rule->Runde(most) &&
                  rule->Runde(least));
      // The largest double may change but must stay finite.
      EXPECT_TRUE(std::isnan(nan) && infinite == -Limits::infinity() && std::isfinite(largest)) << n;
      EXPECT_TRUE(most >= Z_Currency() && least <= Z_Currency()) << n;
    }
    // The sign must hold even at INT_MIN and INT_MAX.
    EXPECT_EQ(after.GetPrecedence() >= 0, n >= 0);
    EXPECT_EQ(before.GetPrecedence() < 0, n >= 0);
  }
}

TEST(Rounding, RulesDescribeThemselves) {
  struct Case {
    IStdRunder const& rule;
    int precedence;
    char const* item;
  };
  Case const cases[] = {
      {kCents, 4, "v1 rundertyp='Z_StdRunderAufNkStellen' stellen=2"},
      {kHundreds, -6, "v1 rundertyp='Z_StdRunderAufVkStellen' stellen=2"},
      {kTwentieths, 5, "v1 rundertyp='Z_StdRunderAufXFacheVon0Komma05' stellen=2"},
      {kHalves, 3, "v1 rundertyp='Z_StdRunderAufXFacheVon0Komma5' stellen=1"},
      {kCut, 0, "v1 rundertyp='Z_StdRunderOhneNK' stellen=0"},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(c.rule.GetPrecedence(), c.precedence);
    EXPECT_EQ(Dump(*Written(c.rule)), c.item);
  }
  Z_ExchangeItemSequence sequence(L"liste");
  EXPECT_FALSE(kCut.ToExchangeItem(nullptr, nullptr) || kCut.ToExchangeItem(&sequence, nullptr));
}

}  // namespace
}  // namespace test
