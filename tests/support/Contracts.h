// What every class promises, tested once for all. A folder runs it over its classes with
//   INSTANTIATE_TEST_SUITE_P(Prices, Contract, testing::ValuesIn(PriceSubjects()), testing::PrintToStringParamName());
#pragma once

#include <gtest/gtest.h>

#include "tests/support/Subject.h"

namespace test {

/// Fails a test that leaves a message to the error handler unchecked.
class Quiet : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(messages.Take(), Lines()); }

  Messages messages;
};

class Contract : public Quiet, public testing::WithParamInterface<Subject> {
 protected:
  Bytes Record(IObject const& object) const;
  Item ItemOf(IObject const& object) const;
  /// All that the forms show of an object.
  std::string State(IObject const& object) const;

  Subject const& subject = GetParam();
  Subject::Object const filled = subject.filled();
  Subject::Object const blank = subject.blank();
};

}  // namespace test
