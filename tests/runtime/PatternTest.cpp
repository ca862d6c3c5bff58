/*
 * Checks Z_RegExp mostly through tables of pattern, text and expected match, which ExpectMatches
 * runs row by row. The tables cover the syntax, the choice among several possible matches, letter
 * case and the wildcard mode. The last two tests cover patterns that must be refused and long
 * texts that must not exhaust time or stack.
 */
#include <algorithm>

#include "runtime/ZLetters.h"
#include "runtime/ZRegExp.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

struct Case {
  Z_LStringW pattern;
  Z_LStringW text;
  // The defaults describe a failed match, so a row with only pattern and text expects none.
  int position = -1;
  int length = 0;
};

void ExpectMatches(std::initializer_list<Case> cases, bool wildcards = false) {
  for (Case const& each : cases) {
    SCOPED_TRACE(each.pattern.Left(60).ToUtf8() + " in " + each.text.Left(60).ToUtf8());
    // The false makes the match ignore case.
    Z_RegExp pattern(each.pattern, false, wildcards);
    EXPECT_TRUE(pattern.IsValid());
    pattern.Match(L"an earlier text must leave no trace");
    // Starts at a wrong value, because a failed match must set the length to 0 and not leave it
    // alone.
    int length = 99;
    EXPECT_EQ(pattern.Match(each.text, length), each.position);
    EXPECT_EQ(length, each.length);
  }
}

std::wstring Times(int count, std::wstring const& part) {
  std::wstring text;
  while (count-- > 0) text += part;
  return text;
}

TEST(Patterns, KnowEveryConstruct) {
  // Positions and lengths count UTF-16 units: the emoji in the last row is one character to the
  // dot, yet has length 2. A dollar also matches before a final line break, and braces without a
  // number, as in a{x}, are plain text.
  ExpectMatches({
      {L"", L"abc", 0, 0},
      {L"las", L"Glas", 1, 3},
      {L"a.c", L"a\nc abc", 4, 3},
      {L"[b-d]+", L"abcde", 1, 3},
      {L"[^a-c]", L"abCd", 3, 1},
      {L"[]a-]+", L"x]-a", 1, 3},
      {L"[a-\\d]+", L"b1-a", 1, 3},
      {L"\\d+\\s\\w+", L"ab 44 mm_2!", 3, 7},
      {L"\\D\\S\\W", L"12ab-", 2, 3},
      {L"4\\.0", L"4x0 4.0", 4, 3},
      {L"\\t\\n\\f\\r\\xe4\\\\", L"\t\n\f\rÄ\\", 0, 6},
      {L"^b", L"ab"},
      {L"a$", L"a a\n", 2, 1},
      {L"^(?:ESG|VSG)( \\d)?$", L"vsg 8", 0, 5},
      {L"a{2}", L"a aaa", 2, 2},
      {L"a{2,}", L"aaaa", 0, 4},
      {L"a{1,3}", L"aaaa", 0, 3},
      {L"ba{0}", L"ba", 0, 1},
      {L"a{x}", L"a{x}", 0, 4},
      {L"^.$", L"\U0001F600", 0, 2},
  });
}

TEST(Patterns, PreferWhatPerlPrefers) {
  // The first alternative that leads to a match wins, not the longest. For (a||b)* on "ab" the
  // first round takes a; the second prefers the empty branch to b and so ends the repetition with
  // length 1.
  ExpectMatches({
      {L"a|ab", L"ab", 0, 1},
      {L"b|abc", L"abc", 0, 3},
      {L"(a|ab)(c|bcd)", L"abcd", 0, 4},
      {L"a*", L"baa", 0, 0},
      {L"<.+>", L"<a><b>", 0, 6},
      {L"<.+?>", L"<a><b>", 0, 3},
      {L"a*?", L"aa", 0, 0},
      {L"ab??", L"ab", 0, 1},
      {L"a{2,4}?", L"aaaa", 0, 2},
      // A round that matches nothing ends its repetition.
      {L"(|a)*", L"aa", 0, 0},
      {L"(a||b)*", L"ab", 0, 1},
      {L"((a||b)*)+c", L"abc", 0, 3},
  });
}

TEST(Patterns, IgnoreCaseAsTextsDo) {
  ExpectMatches({{L"ä", L"Ä", 0, 1},
                 {L"[А-Я]+", L"x стекло", 2, 6},
                 {L"[^Ä]", L"äa", 1, 1},
                 {L"[Σ]+", L"σςΣ", 0, 3},
                 {L"^\\w+$", L"Größe", 0, 5}});
  EXPECT_EQ(Z_RegExp(L"ä|[a-z]", true).Match(L"ÄAa"), 2);
  for (int number = 0; number <= 0xFFFF; ++number) {
    auto const unit = static_cast<char16_t>(number);
    auto const spellings = zrl::Spellings(unit);
    ASSERT_NE(std::ranges::count(spellings, unit), 0) << number;
    // Three entries must fold like the unit, as for σ, ς and Σ. A unit with fewer spellings
    // therefore has to repeat one.
    ASSERT_EQ(std::ranges::count(spellings, zrl::FoldCase(unit), zrl::FoldCase), 3) << number;
  }
}

TEST(Patterns, WildcardsCoverTheWholeText) {
  // Only * and ? are special here; dots, brackets and backslashes stand for themselves. The
  // question mark needs exactly one character, so a? matches neither "a" nor "ab\n".
  ExpectMatches({{L"ab*", L"ABC\nD", 0, 5},
                 {L"ab*", L"cab"},
                 {L"a?", L"a"},
                 {L"a?", L"ab\n"},
                 {L"*ä?", L"xäÄ.", 0, 4},
                 {L"**", L"", 0, 0},
                 {L"(4.0]\\*", L"(4.0]\\x", 0, 7},
                 {L"4.0", L"4x0"}},
                true);
}

TEST(Patterns, ThatAreMalformedOrTooLargeMatchNothing) {
  std::vector<std::wstring> patterns = {L"(",      L"a)",     L"[a",      L"[]",      L"[b-a]", L"*a",
                                        L"a**",    L"a|+",    L"a\\",     L"\\b",     L"\\x4",  L"(?=a)",
                                        L"(a)\\1", L"a{3,2}", L"a{1001}", L"a{1001,}"};
  // The limits are tight: the next test accepts a count of 1000 and 100 nested groups, while 1001
  // and 101 fail here. Nested counts multiply, so the second pattern asks for a billion letters.
  patterns.insert(patterns.end(), {L"a{99999999999}", L"((a{1000}){1000}){1000}", Times(10'001, L"a"),
                                   Times(101, L"(") + Times(101, L")"), Times(200'000, L"("),
                                   Times(100, L"(") + L"a*" + Times(100, L")*")});
  for (std::wstring const& text : patterns) {
    Z_RegExp pattern(text);
    EXPECT_FALSE(pattern.IsValid()) << Z_LStringW(text).Left(60).ToUtf8();
    EXPECT_EQ(pattern.Match(text), -1);
  }
}

// Nothing measures the time. A matcher that backtracks would simply not finish (a+)+b on 200,000
// letters, and one that recurses for each letter could overflow the stack.
TEST(Patterns, NeitherBacktrackNorRecurseOverTheText) {
  std::wstring const text(200'000, L'a');
  ExpectMatches({{L"^.*x$", text + L"x", 0, 200'001},
                 {L"(a+)+b", text},
                 {L"(a*)*b", text},
                 {L"a{1000}", text.substr(0, 1000), 0, 1000},
                 {Times(100, L"(") + L"a" + Times(100, L")"), L"a", 0, 1}});
  ExpectMatches({{Times(20, L"*a") + L"b", text.substr(0, 5'000)}}, true);
}

}  // namespace
}  // namespace test
