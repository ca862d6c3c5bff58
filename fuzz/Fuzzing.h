// What the fuzzers share. An input opens with two bytes that choose a class, and whether its reader starts from a blank
// or a filled object.
#pragma once

#include <span>

#include "tests/library/AllSubjects.h"

namespace fuzz {

using Input = std::span<std::byte const>;

/// Ends the run with that message unless the condition holds.
void Require(bool condition, char const* what);
/// Makes the error handler drop its messages.
void Silence();

struct Choice {
  /// Takes the two bytes from the front of the input.
  explicit Choice(Input& input);
  static test::Bytes Prefix(std::size_t subjectIndex, bool filled);

  test::Subject::Object Start() const { return filled ? subject->filled() : subject->blank(); }
  /// Whatever a reader left behind must size, store, write, copy and end cleanly, and what it stores must load.
  void Exercise(IObject const& object) const;

  test::Subject const* subject;
  bool filled;
};

/// An exchange tree as bytes, in a form that any bytes decode from. Mutating them drops, repeats, renames and
/// retypes children, makes them null, and damages blobs.
test::Bytes Encode(Z_ExchangeItemClass const& item);
test::Item Decode(Input input);

}  // namespace fuzz
