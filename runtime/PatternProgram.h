// What a Z_RegExp is compiled to: the steps of an automaton. Internal to the runtime.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zrl::pattern {

enum class Op : std::uint8_t {
  // These wait for a character of the text.
  kCharacter,  ///< the one in `argument`
  kClass,      ///< one of the class that `argument` numbers
  kAnyInLine,
  kAny,
  kAccept,
  // These lead on without one. A jump's `argument` is the distance from its own step.
  kAtStart,
  kAtEnd,
  kAtEndOfLastLine,
  kJump,
  kNextOrJump,  ///< both ways, in that order of preference
  kJumpOrNext,
  kBeginRound,  ///< of a repetition whose body can match nothing
  kEndRound,    ///< jumps out of the repetition when the round has matched nothing
};

struct Step {
  Op op;
  int argument = 0;
};

struct CharacterClass {
  /// `spellings` are the forms of one character that count as the same.
  bool Contains(std::span<char32_t const> spellings) const;

  std::vector<std::pair<char32_t, char32_t>> ranges = {};
  /// The letters of its \d, \w, \s, \D, \W and \S.
  std::u32string shorthands = {};
  bool negated = false;
};

struct Program {
  /// A state is a step together with the number of open rounds that have matched nothing so far.
  std::size_t StateCount() const { return steps.size() * (roundDepth + 1); }

  std::vector<Step> steps;
  std::vector<CharacterClass> classes;
  /// The most rounds that are open at once.
  std::size_t roundDepth = 0;
};

/// Takes the first character, which may be a surrogate pair, off a text that is not empty.
char32_t TakeCharacter(std::u16string_view& text);
/// The character as the steps hold it.
char32_t Comparable(char32_t character, bool matchCase);

/// Nothing for a pattern that is malformed or beyond the limits.
std::optional<Program> Compile(std::u16string_view pattern, bool matchCase, bool wildcards);

}  // namespace zrl::pattern
