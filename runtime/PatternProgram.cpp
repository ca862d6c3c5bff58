/*
 * Compiles a pattern into a flat list of automaton steps. For regular expressions Alternatives,
 * Sequence and Atom call each other down the nesting, and each returns a Piece that its caller
 * copies into a larger one; wildcard patterns take the shorter way through Wildcards. All parsing
 * methods consume the same m_Rest. A fault anywhere goes through Require, which empties m_Rest and
 * clears m_Good for good, so callers may carry on with dummy results until Run returns nothing.
 */
#include "runtime/PatternProgram.h"

#include <algorithm>

#include "runtime/ZLetters.h"

namespace zrl::pattern {
namespace {

// Limits three things: the pattern's length, the steps of a piece and the states of the finished
// program.
constexpr std::size_t kLargestSize = 10'000;
constexpr int kLargestCount = 1'000;
constexpr int kDeepestGroup = 100;
// Being below every real count, it passes the upper limit check in TakeCounts.
constexpr int kUnbounded = -1;

using Range = std::pair<char32_t, char32_t>;

constexpr Range kDigits[] = {{'0', '9'}};
// Tab to carriage return, space and no-break space. Wider Unicode spaces such as U+2003 are not
// included.
constexpr Range kSpaces[] = {{'\t', '\r'}, {' ', ' '}, {0xA0, 0xA0}};
// The first three are the ASCII digits and letters.
constexpr Range kWordCharacters[] = {{'0', '9'},     {'A', 'Z'},     {'a', 'z'},     {'_', '_'},
                                     {0xC0, 0xD6},   {0xD8, 0xF6},   {0xF8, 0x2AF},  {0x386, 0x386},
                                     {0x388, 0x3F5}, {0x3F7, 0x481}, {0x48A, 0x52F}, {0x1E00, 0x1FBC}};

bool InRanges(std::span<Range const> ranges, char32_t character) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [=](Range const& range) { return character >= range.first && character <= range.second; });
}

bool InShorthand(char32_t letter, char32_t character) {
  char32_t const lower = Comparable(letter, false);
  bool const listed = lower == 'd'   ? InRanges(kDigits, character)
                      : lower == 's' ? InRanges(kSpaces, character)
                                     : InRanges(kWordCharacters, character);
  // A capital letter asks for the opposite. For \D and 'x', `listed` is false and so is `letter ==
  // lower`, hence a match.
  return listed == (letter == lower);
}

/// The steps for a part of a pattern. Its jumps are relative, so it can be placed anywhere and any number of times.
struct Piece {
  int Size() const { return static_cast<int>(steps.size()); }
  /// Adds a step whose jump AimAtEnd completes later, and gives its place.
  std::size_t AddOpenJump(Op op) {
    steps.push_back({op});
    return steps.size() - 1;
  }
  void AimAtEnd(std::span<std::size_t const> jumps) {
    // Aims one past the last step, at whatever is appended next: a jump at place 3 of 7 steps gets
    // 4. Call it only when the piece is complete.
    for (std::size_t const place : jumps) steps[place].argument = static_cast<int>(steps.size() - place);
  }

  std::vector<Step> steps = {};
  // True for an empty piece; Append clears it as soon as a part needs a character.
  bool canMatchNothing = true;
  std::size_t roundDepth = 0;
};

struct Repetition {
  int least = 0;
  int most = kUnbounded;
  bool lazy = false;
};

/// A recursive-descent parser. After the first fault it sees no more of the pattern, so every loop ends.
class Compiler {
 public:
  Compiler(std::u16string_view pattern, bool matchCase) : m_Rest(pattern), m_MatchCase(matchCase) {}

  std::optional<Program> Run(bool wildcards) {
    // A pattern that is too long is emptied here, so the parse below ends at once and the last
    // check rejects it.
    Require(m_Rest.size() <= kLargestSize);
    Piece whole = wildcards ? Wildcards() : Alternatives(0);
    whole.steps.push_back({Op::kAccept});
    Program program{std::move(whole.steps), std::move(m_Classes), whole.roundDepth};
    // Text can remain only at a stray ")", where Alternatives stops: "a)b" leaves ")b". The state
    // count can exceed the limit although the steps do not: 4,000 steps with a round depth of 2
    // make 12,000 states.
    if (!Require(m_Rest.empty() && program.StateCount() <= kLargestSize)) return std::nullopt;
    return program;
  }

 private:
  bool Require(bool condition) {
    m_Good = m_Good && condition;
    // With nothing left, every later Take fails and every loop over the pattern stops.
    if (!m_Good) m_Rest = {};
    return m_Good;
  }

  bool Take(std::u16string_view signs) {
    if (!m_Rest.starts_with(signs)) return false;
    m_Rest.remove_prefix(signs.size());
    return true;
  }

  char32_t TakeAny() { return Require(!m_Rest.empty()) ? TakeCharacter(m_Rest) : 0; }

  static Piece Consuming(Op op, int argument = 0) { return {{{op, argument}}, false}; }
  // Leaves canMatchNothing true because an anchor takes no character, so a repeated anchor gets
  // watched rounds.
  static Piece Anchor(Op op) { return {{{op}}}; }
  Piece Literal(char32_t character) const {
    return Consuming(Op::kCharacter, static_cast<int>(Comparable(character, m_MatchCase)));
  }
  Piece OneOf(CharacterClass members) {
    // The step holds only the index. Copies of it made by Repeated share this one entry.
    m_Classes.push_back(std::move(members));
    return Consuming(Op::kClass, static_cast<int>(m_Classes.size()) - 1);
  }

  void Append(Piece& whole, Piece const& part) {
    // Checked before copying, so nested counts cannot exhaust memory: in (a{1000}){1000} the
    // eleventh copy is refused, and the fault ends the loop in Repeated.
    if (!Require(whole.steps.size() + part.steps.size() <= kLargestSize)) return;
    whole.steps.insert(whole.steps.end(), part.steps.begin(), part.steps.end());
    whole.canMatchNothing = whole.canMatchNothing && part.canMatchNothing;
    // Parts in a row are never open together, so the maximum counts and not the sum.
    whole.roundDepth = std::max(whole.roundDepth, part.roundDepth);
  }

  Piece Wildcards() {
    // The anchors at both ends make the pattern cover the whole text.
    Piece whole = Anchor(Op::kAtStart);
    while (!m_Rest.empty()) {
      if (Take(u"*")) {
        Append(whole, Repeated(Consuming(Op::kAny), {}));
      } else {
        Append(whole, Take(u"?") ? Consuming(Op::kAny) : Literal(TakeAny()));
      }
    }
    Append(whole, Anchor(Op::kAtEnd));
    return whole;
  }

  Piece Alternatives(int depth) {
    Piece whole;
    std::vector<std::size_t> exits;
    bool canMatchNothing = false;
    for (bool more = true; more;) {
      Piece const branch = Sequence(depth);
      canMatchNothing = canMatchNothing || branch.canMatchNothing;
      more = Take(u"|");
      // Skips the branch and the exit jump behind it. "a|bc" becomes kNextOrJump 3, a, kJump 3, b,
      // c: the first jump leads to b, the second past c.
      if (more) whole.steps.push_back({Op::kNextOrJump, branch.Size() + 2});
      Append(whole, branch);
      if (more) exits.push_back(whole.AddOpenJump(Op::kJump));
    }
    whole.AimAtEnd(exits);
    // Replaces what Append worked out, which requires all parts to be able to match nothing; here
    // one branch is enough.
    whole.canMatchNothing = canMatchNothing;
    return whole;
  }

  Piece Sequence(int depth) {
    Piece whole;
    // A "|" or ")" is left for Alternatives or Atom to take.
    while (!m_Rest.empty() && m_Rest.front() != '|' && m_Rest.front() != ')') {
      // Also rejects a second repetition straight after the first, as in "a**", because the loop
      // comes back here.
      Require(!TakeRepetition());  // there is nothing to repeat
      Piece const atom = Atom(depth);
      std::optional<Repetition> const repetition = TakeRepetition();
      Append(whole, repetition ? Repeated(atom, *repetition) : atom);
    }
    return whole;
  }

  Piece Atom(int depth) {
    // The longer sign has to be tried first. Otherwise "(" would match and the "?" would count as
    // a repetition of nothing.
    if (Take(u"(?:") || Take(u"(")) {
      if (!Require(depth < kDeepestGroup)) return {};
      Piece group = Alternatives(depth + 1);
      Require(Take(u")"));
      return group;
    }
    if (Take(u"^")) return Anchor(Op::kAtStart);
    if (Take(u"$")) return Anchor(Op::kAtEndOfLastLine);
    if (Take(u".")) return Consuming(Op::kAnyInLine);
    if (Take(u"[")) return OneOf(Bracketed());
    if (CharacterClass members; TakeShorthand(members)) return OneOf(std::move(members));
    return Literal(TakeLiteral());
  }

  /// What follows a "[". A "]" in the first place and a "-" that joins no two characters stand for themselves.
  CharacterClass Bracketed() {
    CharacterClass members{.negated = Take(u"^")};
    // The closing "]" is tested only after one member has been read, so "[]a]" holds "]" and "a".
    // The `continue` below goes to that test too.
    do {
      if (TakeShorthand(members)) continue;
      char32_t const first = TakeLiteral();
      char32_t last = first;
      if (!m_Rest.starts_with(u"-]") && Take(u"-")) {
        if (TakeShorthand(members)) {
          // In "[a-\d]" the "-" joins no range, so "a", "-" and the digits are all members.
          members.ranges.emplace_back('-', '-');
        } else {
          last = TakeLiteral();
        }
      }
      members.ranges.emplace_back(first, last);
      Require(first <= last);
    } while (m_Good && !Take(u"]"));
    return members;
  }

  bool TakeShorthand(CharacterClass& members) {
    for (std::u16string_view const shorthand : {u"\\d", u"\\w", u"\\s", u"\\D", u"\\W", u"\\S"}) {
      if (!Take(shorthand)) continue;
      members.shorthands += shorthand.back();
      return true;
    }
    return false;
  }

  char32_t TakeLiteral() {
    if (!Take(u"\\")) return TakeAny();
    if (Take(u"t")) return '\t';
    if (Take(u"n")) return '\n';
    if (Take(u"f")) return '\f';
    if (Take(u"r")) return '\r';
    if (Take(u"x")) {
      char32_t const high = TakeHexDigit();
      // "\x41" gives 4 * 16 + 1 = 65, the letter A. The first digit is read in its own statement
      // to fix the order.
      return high * 16 + TakeHexDigit();
    }
    // Other dialects give a meaning to more letters and digits. Taking those literally would match the wrong texts.
    char32_t const sign = TakeAny();
    Require(!InRanges(std::span(kWordCharacters).first(3), sign));
    return sign;
  }

  char32_t TakeHexDigit() {
    std::size_t const value = std::u32string_view(U"0123456789abcdef").find(Comparable(TakeAny(), false));
    return Require(value != std::u32string_view::npos) ? static_cast<char32_t>(value) : 0;
  }

  std::optional<Repetition> TakeRepetition() {
    std::optional<Repetition> repetition;
    if (Take(u"*")) {
      repetition = {0, kUnbounded};
    } else if (Take(u"+")) {
      repetition = {1, kUnbounded};
    } else if (Take(u"?")) {
      repetition = {0, 1};
    } else {
      repetition = TakeCounts();
    }
    if (repetition) repetition->lazy = Take(u"?");
    return repetition;
  }

  /// A "{" that opens no counts is left to be an ordinary character.
  std::optional<Repetition> TakeCounts() {
    std::u16string_view const before = m_Rest;
    if (!Take(u"{")) return std::nullopt;
    std::optional<int> const least = TakeNumber();
    // "{3}" means exactly 3, "{2,}" at least 2 and "{,5}" up to 5. "{,}" has no number and stays
    // ordinary text.
    std::optional<int> const most = Take(u",") ? TakeNumber() : least;
    if ((!least && !most) || !Take(u"}")) {
      m_Rest = before;
      return std::nullopt;
    }
    Repetition const counts{least.value_or(0), most.value_or(kUnbounded)};
    // Rejects "{5,2}" and also "{2000,}", whose missing upper count is replaced by the limit for
    // this check.
    Require(counts.least <= most.value_or(kLargestCount) && counts.most <= kLargestCount);
    return counts;
  }

  /// Stops growing once it is too large.
  std::optional<int> TakeNumber() {
    std::optional<int> number;
    while (!m_Rest.empty() && InRanges(kDigits, m_Rest.front())) {
      // The cap prevents overflow and still fails the limit: "99999" goes 9, 99, 999, 1001, 1001.
      number = std::min(number.value_or(0) * 10 + static_cast<int>(TakeAny() - '0'), kLargestCount + 1);
    }
    return number;
  }

  /// Writes the body out once for each round; the last of an unbounded repetition jumps back to its own start. Once
  /// the least count is reached, a round that matches nothing ends the repetition, as in Perl.
  Piece Repeated(Piece const& body, Repetition repetition) {
    if (body.steps.empty()) return body;
    auto const [least, most, lazy] = repetition;
    // An unbounded repetition needs at least one copy to loop on: "a{3,}" writes three, and the
    // third repeats.
    int const rounds = most == kUnbounded ? std::max(least, 1) : most;
    Piece whole;
    std::vector<std::size_t> exits;
    int lastStart = 0;
    for (int round = 1; round <= rounds && m_Good; ++round) {
      // Rounds beyond the least count can be skipped. "a{2,4}" becomes a, a, kNextOrJump 4, a,
      // kNextOrJump 2, a; a lazy one prefers the jump.
      if (round > least) exits.push_back(whole.AddOpenJump(lazy ? Op::kJumpOrNext : Op::kNextOrJump));
      lastStart = whole.Size();
      // Without a watch, a looping body that matches nothing would go round forever. Rounds below
      // the least count must run regardless, and after the last permitted round the repetition
      // ends anyway.
      bool const watched = body.canMatchNothing && round >= least && round != most;
      if (watched) whole.steps.push_back({Op::kBeginRound});
      Append(whole, body);
      if (watched) {
        exits.push_back(whole.AddOpenJump(Op::kEndRound));
        whole.roundDepth = body.roundDepth + 1;
      }
    }
    // Goes back to the start of the last body, behind its skip jump. "a*" becomes kNextOrJump 3,
    // a, kJumpOrNext -1.
    if (most == kUnbounded) whole.steps.push_back({lazy ? Op::kNextOrJump : Op::kJumpOrNext, lastStart - whole.Size()});
    whole.AimAtEnd(exits);
    whole.canMatchNothing = body.canMatchNothing || least == 0;
    return whole;
  }

  std::u16string_view m_Rest;
  bool m_MatchCase;
  bool m_Good = true;
  // Run moves these into the program, so a Compiler serves for one run.
  std::vector<CharacterClass> m_Classes;
};

}  // namespace

// `spellings` must not be empty. Ranges are tried with each spelling, shorthands only with the
// first.
bool CharacterClass::Contains(std::span<char32_t const> spellings) const {
  bool const listed =
      std::any_of(spellings.begin(), spellings.end(), [&](char32_t spelling) { return InRanges(ranges, spelling); }) ||
      std::any_of(shorthands.begin(), shorthands.end(),
                  [&](char32_t letter) { return InShorthand(letter, spellings.front()); });
  // Negation comes after all spellings have been tried, so "[^a]" without case rejects "A" when
  // "a" is among its spellings.
  return listed != negated;
}

char32_t TakeCharacter(std::u16string_view& text) {
  bool const isPair = text.size() > 1 && (text[0] & 0xFC00) == 0xD800 && (text[1] & 0xFC00) == 0xDC00;
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its partner is
  // returned as it is.
  char32_t const character = isPair ? 0x10000 + ((text[0] & 0x3FFU) << 10) + (text[1] & 0x3FFU) : text[0];
  text.remove_prefix(isPair ? 2 : 1);
  return character;
}

char32_t Comparable(char32_t character, bool matchCase) {
  // FoldCase takes 16 bits; a larger character would be cut short, so it stays unfolded.
  return matchCase || character > 0xFFFF ? character : FoldCase(static_cast<char16_t>(character));
}

std::optional<Program> Compile(std::u16string_view pattern, bool matchCase, bool wildcards) {
  return Compiler(pattern, matchCase).Run(wildcards);
}

}  // namespace zrl::pattern
