// A compiled pattern: a regular expression or a wildcard pattern. Patterns come out of stored data, so matching takes
// time proportional to the text's length times the pattern's size, does not recurse and does not allocate.
//
// Regular expressions follow Perl, and have
//   .  [a-z_]  [^a-z]        any character but a line feed; one of a class; one outside it
//   \d \w \s  \D \W \S       0 to 9; those, "_" and Latin, Greek and Cyrillic letters; white space; their opposites
//   \t \n \f \r \xHH  \.     control characters; one by its code; a sign that is no letter or digit, as itself
//   ^  $                     the start; the end, or the place before a last line feed
//   (a)  (?:a)  a|b          groups, which capture nothing; alternatives
//   * + ? {m} {m,} {m,n}     repetition, lazy when followed by "?"
// In a wildcard pattern "*" is any text, "?" is any one character, and the whole text has to match.
#pragma once

#include <memory>

#include "runtime/IObject.h"

class ZRL_API Z_RegExp : public IObject {
 public:
  /// Without `matchCase`, letters compare as in Z_LStringW::CompareNoCase.
  explicit Z_RegExp(Z_LStringW const& pattern, bool matchCase = false, bool wildcards = false);
  Z_RegExp(Z_RegExp const&) = delete;
  Z_RegExp& operator=(Z_RegExp const&) = delete;
  ~Z_RegExp() override;

  /// False for a pattern that is malformed, nests more than 100 groups, counts beyond 1,000, or has more than 10,000
  /// units or, with its counts written out, 10,000 states. Such a pattern matches nothing.
  bool IsValid() const { return m_Matcher != nullptr; }

  /// The position of the leftmost match and its length, both in UTF-16 units; -1 and the length 0 when there is none.
  /// It works in the object's own memory, so one object serves one thread at a time.
  int Match(Z_LStringW const& text, int& length);
  int Match(Z_LStringW const& text);

 private:
  class Matcher;
  std::unique_ptr<Matcher> m_Matcher;
};
