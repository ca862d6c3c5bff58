#include "runtime/ZRegExp.h"

#include <algorithm>
#include <array>

#include "runtime/PatternProgram.h"
#include "runtime/ZLetters.h"

using namespace zrl::pattern;

/// Follows all ways through the program at once, one character at a time. The ways are kept in order of preference,
/// and of two that reach the same state only the first goes on, so the result is the one that backtracking would find.
class Z_RegExp::Matcher {
 public:
  Matcher(Program program, bool matchCase)
      : m_Program(std::move(program)),
        m_MatchCase(matchCase),
        m_ReachedAt(m_Program.StateCount()),
        m_InClass(m_Program.classes.size()) {
    m_Waiting.reserve(m_Program.steps.size());
    m_Advancing.reserve(m_Program.steps.size());
    m_Forks.reserve(m_Program.StateCount());
  }

  int Match(std::u16string_view text, int& length) {
    std::fill(m_ReachedAt.begin(), m_ReachedAt.end(), -1);
    m_Waiting.clear();
    m_Rest = text;
    m_Position = 0;
    int found = -1;
    for (bool atEnd = false; !atEnd;) {
      if (found < 0) Follow({0, m_Position});
      if (found >= 0 && m_Waiting.empty()) break;
      int const here = m_Position;
      atEnd = m_Rest.empty();
      if (!atEnd) ReadCharacter();
      m_Advancing.swap(m_Waiting);
      m_Waiting.clear();
      for (Way const way : m_Advancing) {
        if (StepAt(way.step).op == Op::kAccept) {
          found = way.start;
          length = here - way.start;
          break;  // the ways after it are less preferred
        }
        if (!atEnd && Takes(StepAt(way.step))) Follow({way.step + 1, way.start});
      }
    }
    return found;
  }

 private:
  struct Way {
    int step;
    /// Where in the text it began.
    int start;
  };
  struct State {
    int step;
    std::size_t emptyRounds;
  };

  Step const& StepAt(int index) const { return m_Program.steps.begin()[index]; }

  void ReadCharacter() {
    std::size_t const before = m_Rest.size();
    m_Character = Comparable(TakeCharacter(m_Rest), m_MatchCase);
    m_Position += static_cast<int>(before - m_Rest.size());
    if (m_InClass.empty()) return;
    std::array<char32_t, 3> spellings{m_Character, m_Character, m_Character};
    if (!m_MatchCase && m_Character <= 0xFFFF) {
      std::ranges::copy(zrl::Spellings(static_cast<char16_t>(m_Character)), spellings.begin());
    }
    for (std::size_t i = 0; i < m_InClass.size(); ++i) m_InClass[i] = m_Program.classes[i].Contains(spellings);
  }

  bool Takes(Step const& step) const {
    if (step.op == Op::kCharacter) return m_Character == static_cast<char32_t>(step.argument);
    if (step.op == Op::kClass) return m_InClass.begin()[step.argument];
    return step.op == Op::kAny || m_Character != '\n';
  }

  /// Marks the state as reached at this position of the text. False when it already was.
  bool Reach(State state) {
    if (StepAt(state.step).op <= Op::kAccept) state.emptyRounds = 0;  // after a character no round is empty
    std::size_t const index = state.emptyRounds * m_Program.steps.size() + static_cast<std::size_t>(state.step);
    return std::exchange(m_ReachedAt[index], m_Position) != m_Position;
  }

  /// Adds to the waiting ways all that this one leads to without a character.
  void Follow(Way way) {
    m_Forks.push_back({way.step, 0});
    while (!m_Forks.empty()) {
      State state = m_Forks.back();
      m_Forks.pop_back();
      while (Reach(state) && Advance(state, way.start)) {
      }
    }
  }

  /// Takes one step. False when the way ends or has to wait.
  bool Advance(State& state, int start) {
    int const from = state.step++;
    int const target = from + StepAt(from).argument;
    switch (StepAt(from).op) {
      case Op::kAtStart:
        return m_Position == 0;
      case Op::kAtEnd:
        return m_Rest.empty();
      case Op::kAtEndOfLastLine:
        return m_Rest.empty() || m_Rest == u"\n";
      case Op::kNextOrJump:
        m_Forks.push_back({target, state.emptyRounds});
        return true;
      case Op::kJumpOrNext:
        m_Forks.push_back(state);
        [[fallthrough]];
      case Op::kJump:
        state.step = target;
        return true;
      case Op::kBeginRound:
        ++state.emptyRounds;
        return true;
      case Op::kEndRound:
        if (state.emptyRounds > 0) state = {target, state.emptyRounds - 1};
        return true;
      default:
        m_Waiting.push_back({from, start});
        return false;
    }
  }

  Program const m_Program;
  bool const m_MatchCase;

  // The working memory of Match.
  std::u16string_view m_Rest;
  int m_Position = 0;
  char32_t m_Character = 0;
  /// For each state, the position of the text at which it was last reached.
  std::vector<int> m_ReachedAt;
  /// For each class, whether it contains the character.
  std::vector<bool> m_InClass;
  std::vector<Way> m_Waiting;
  std::vector<Way> m_Advancing;
  /// The second choices that Follow has still to try.
  std::vector<State> m_Forks;
};

Z_RegExp::Z_RegExp(Z_LStringW const& pattern, bool matchCase, bool wildcards) {
  if (auto program = Compile(pattern.View(), matchCase, wildcards)) {
    m_Matcher = std::make_unique<Matcher>(std::move(*program), matchCase);
  }
}

Z_RegExp::~Z_RegExp() = default;

int Z_RegExp::Match(Z_LStringW const& text, int& length) {
  length = 0;
  return IsValid() ? m_Matcher->Match(text.View(), length) : -1;
}

int Z_RegExp::Match(Z_LStringW const& text) {
  int length = 0;
  return Match(text, length);
}
