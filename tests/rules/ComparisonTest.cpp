// What one entry of a condition answers.
#include <limits>

#include "tests/rules/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using namespace Z_Checkup;
using Comparisons = Quiet;
using Operations = std::vector<int>;

bool Matches(Z_CheckupObjectEntryBase const& entry, std::initializer_list<Z_CheckupItem> values) {
  Z_CheckupItemListe list;
  for (Z_CheckupItem const& value : values) list.AddTail(value);
  Z_Error error;
  bool const matches = entry.DoesMatch(list, error);
  EXPECT_EQ(error.Anzahl(), 0);
  return matches;
}

/// The operations, of the fourteen and one number on either side, under which the entry matches.
template <class Entry>
Operations TrueOnes(Entry& entry, std::initializer_list<Z_CheckupItem> values) {
  Operations operations;
  for (int operation = -1; operation <= 14; ++operation) {
    entry.SetOperation(AT_CompareOperation{operation});
    entry.PreparePattern();
    if (Matches(entry, values)) operations.push_back(operation);
  }
  return operations;
}

template <class Left, class Right>
Operations TrueFor(Left value, Right constant, IComparator const* comparator = nullptr) {
  auto const entry = Own(NewEntry(CO_Equal, Named(L"x", constant)));
  entry->SetComparator(comparator);
  return TrueOnes(*entry, {Named(L"x", value)});
}

bool Holds(wchar_t const* value, AT_CompareOperation operation, wchar_t const* constant) {
  return std::ranges::count(TrueFor(value, constant), operation) == 1;
}

template <class T>
void ExpectOrdered(T low, T high) {
  EXPECT_EQ(TrueFor(low, high), (Operations{CO_NotEqual, CO_Less, CO_LessEqual, CO_IsNotEmpty}));
  EXPECT_EQ(TrueFor(low, low), (Operations{CO_Equal, CO_LessEqual, CO_GreaterEqual, CO_IsNotEmpty}));
  EXPECT_EQ(TrueFor(high, low), (Operations{CO_NotEqual, CO_Greater, CO_GreaterEqual, CO_IsNotEmpty}));
}

TEST_F(Comparisons, NumbersDatesAndAmountsAreOrderedAndFlagsAreNot) {
  ExpectOrdered(0, 1200);
  ExpectOrdered(1.0, 1.0 + 3e-13);
  ExpectOrdered(Z_Date(2023, 12, 31), Z_Date(2024, 1, 1));
  ExpectOrdered(Z_Currency(-0.0001), Z_Currency());
  EXPECT_EQ(TrueFor(true, true), (Operations{CO_Equal, CO_IsNotEmpty}));
  EXPECT_EQ(TrueFor(false, true), (Operations{CO_NotEqual, CO_IsNotEmpty}));
}

TEST_F(Comparisons, DoublesAreEqualWithinAToleranceButOrderedExactly) {
  Operations const justBelow{CO_Equal, CO_Less, CO_LessEqual, CO_IsNotEmpty};
  EXPECT_EQ(TrueFor(0.0, 1e-14), justBelow);
  EXPECT_EQ(TrueFor(1000.0, 1000.0 + 0.9e-10), justBelow);
  EXPECT_EQ(TrueFor(std::numeric_limits<double>::quiet_NaN(), 1.0), Operations{CO_IsNotEmpty});
}

TEST_F(Comparisons, WhatIsMissingOrOfAnotherTypeIsFalse) {
  EXPECT_EQ(TrueFor(1200.0, 1200), Operations{CO_IsNotEmpty});
  EXPECT_EQ(TrueFor(L"", 0), Operations{CO_IsEmpty});
  Z_CheckupObjectEntry entry(L"Breite");
  EXPECT_EQ(TrueOnes(entry, {Named(L"breite", 1)}), Operations());
  EXPECT_EQ(TrueOnes(entry, {Z_CheckupItem(L"Breite")}), Operations{CO_IsNotEmpty});

  Z_CheckupItem pathless;
  ASSERT_TRUE(Load(pathless, Pack(V(1), X_String(), 2, false, 1, 0.0, L"", Z_Date(), Z_Currency())));
  EXPECT_EQ(TrueOnes(*Own(NewEntry(CO_Equal, pathless)), {Named(L"", 1)}), Operations{CO_IsNotEmpty});
  EXPECT_EQ(TrueOnes(*Own(NewEntry(CO_Equal, Named(L"", 1))), {pathless}), Operations{CO_IsNotEmpty});
}

TEST_F(Comparisons, TextsIgnoreCase) {
  EXPECT_EQ(TrueFor(L"ÄB", L"äb"), (Operations{CO_Equal, CO_LessEqual, CO_GreaterEqual, CO_MatchRegExp, CO_IsNotEmpty,
                                               CO_InList, CO_Contains}));
  EXPECT_EQ(TrueFor(L"Glas", L"las"),
            (Operations{CO_NotEqual, CO_Less, CO_LessEqual, CO_MatchRegExp, CO_IsNotEmpty, CO_NotInList, CO_Contains}));
  EXPECT_EQ(TrueFor(L"z", L"Ä"), (Operations{CO_NotEqual, CO_Greater, CO_GreaterEqual, CO_NoMatchRegExp, CO_IsNotEmpty,
                                             CO_NotInList, CO_NotContains}));
  EXPECT_EQ(TrueFor(L"", L""), (Operations{CO_Equal, CO_LessEqual, CO_GreaterEqual, CO_NoMatchRegExp, CO_IsEmpty,
                                           CO_InList, CO_Contains}));
}

TEST_F(Comparisons, ConstantsMayBePatterns) {
  EXPECT_TRUE(Holds(L"ABC", CO_Equal, L"ab*"));
  EXPECT_FALSE(Holds(L"ABC", CO_NotEqual, L"a?c"));
  EXPECT_TRUE(Holds(L"xABC", CO_NotEqual, L"ab*"));
  EXPECT_TRUE(Holds(L"ABC", CO_Greater, L"ab*"));
  EXPECT_TRUE(Holds(L"Floatglas", CO_Contains, L"t?l"));
  EXPECT_TRUE(Holds(L"4x0", CO_NotContains, L"4.0"));
  EXPECT_TRUE(Holds(L"ba", CO_NoMatchRegExp, L"a*")) << "the first match is empty";
}

TEST_F(Comparisons, AnInvalidPatternCountsAsNone) {
  EXPECT_FALSE(Holds(L"a", CO_MatchRegExp, L"(a"));
  EXPECT_FALSE(Holds(L"a", CO_NoMatchRegExp, L"(a"));
  std::wstring const huge(20'000, L'?');
  EXPECT_EQ(TrueFor(huge.c_str(), huge.c_str()),
            (Operations{CO_Equal, CO_LessEqual, CO_GreaterEqual, CO_IsNotEmpty, CO_InList}));
}

TEST_F(Comparisons, ListsAreSearchedLiterally) {
  wchar_t const* const list = L"A;B;4x0;VSG (klar)";
  for (wchar_t const* value : {L"a", L"B", L"A;B", L"vsg (KLAR)", list}) {
    EXPECT_TRUE(Holds(value, CO_InList, list)) << value;
  }
  for (wchar_t const* value : {L"", L".*", L"4.0", L"x0", L"4x", L"A;"}) {
    EXPECT_TRUE(Holds(value, CO_NotInList, list)) << value;
  }
  EXPECT_TRUE(Holds(L"", CO_InList, L"A;"));
}

TEST_F(Comparisons, AComparatorDecidesOrderAndEqualityUnlessThereIsAPattern) {
  struct ByLength : IComparator {
    int Compare(Z_LStringW const& a, Z_LStringW const& b) const override { return a.GetLength() - b.GetLength(); }
  } const byLength;
  EXPECT_EQ(TrueFor(L"z", L"aa", &byLength), TrueFor(L"a", L"zz"));
  EXPECT_EQ(TrueFor(L"xy", L"ab", &byLength).front(), CO_Equal);
  EXPECT_EQ(TrueFor(L"xy", L"a*", &byLength).front(), CO_NotEqual);
}

TEST_F(Comparisons, TwoFieldsCompareWithoutPatterns) {
  Z_CheckupObjectEntryFieldToField entry(L"a", L"b");
  EXPECT_EQ(TrueOnes(entry, {Named(L"b", 2), Named(L"a", 1), Named(L"a", 3)}), TrueFor(1, 2));
  EXPECT_EQ(TrueOnes(entry, {Named(L"a", L"x"), Named(L"b", L"x*;x")}),
            (Operations{CO_NotEqual, CO_Less, CO_LessEqual, CO_IsNotEmpty, CO_InList}));
  EXPECT_EQ(TrueOnes(entry, {Named(L"a", 1)}), Operations());
  EXPECT_EQ(TrueOnes(entry, {Named(L"b", 1)}), Operations());
}

TEST_F(Comparisons, AnEntryNeverUsesAStalePattern) {
  auto const entry = Own(NewEntry(CO_MatchRegExp, Named(L"x", L"a+")));
  EXPECT_FALSE(Matches(*entry, {Named(L"x", L"ab")}));
  entry->PreparePattern();
  EXPECT_TRUE(Matches(*entry, {Named(L"x", L"ab")}));

  entry->GetCheckupItem().SetStringValue(L"x", L"b+");
  EXPECT_FALSE(Matches(*entry, {Named(L"x", L"ab")}));
  entry->PreparePattern();
  EXPECT_TRUE(Matches(*entry, {Named(L"x", L"b")}));

  entry->SetOperation(CO_Equal);
  EXPECT_FALSE(Matches(*entry, {Named(L"x", L"b")}));
  entry->SetOperation(CO_MatchRegExp);
  entry->GetCheckupItem().SetInt32Value(L"x", 1);
  entry->PreparePattern();
  EXPECT_EQ(entry->GetPattern(), nullptr);
}

}  // namespace
}  // namespace test
