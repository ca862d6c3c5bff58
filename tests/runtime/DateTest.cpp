/*
 * Checks that a date is either a day that exists or the empty date, and that it is stored as one
 * decimal number.
 */
#include "runtime/ZDate.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using Dates = Quiet;

TEST_F(Dates, AreDaysThatExistInCalendarOrder) {
  EXPECT_LT(Z_Date(), Z_Date(1, 1, 1));
  EXPECT_LT(Z_Date(2023, 12, 31), Z_Date(2024, 1, 1));
  EXPECT_LT(Z_Date(2024, 2, 29), Z_Date(2024, 3, 1));
  EXPECT_TRUE(Z_Date(2000, 2, 29).IsValid());
  // 257 is 1 in its low byte, so a month or day cut to eight bits would pass. 1900 was no leap
  // year.
  for (Z_Date const date : {Z_Date(1900, 2, 29), Z_Date(2024, 4, 31), Z_Date(2024, 257, 1), Z_Date(2024, 1, 257),
                            Z_Date(0, 1, 1), Z_Date(10000, 1, 1)}) {
    EXPECT_EQ(date, Z_Date());
  }
}

TEST_F(Dates, AreStoredAsTheirDigits) {
  EXPECT_EQ(Pack(Z_Date(2024, 2, 29), Z_Date()), Pack(20240229, 0));
  Z_Date date;
  ASSERT_TRUE(Load(date, Pack(19991231)));
  EXPECT_EQ(date, Z_Date(1999, 12, 31));
  ASSERT_TRUE(Load(date, Pack(-19991231)));
  EXPECT_FALSE(date.IsValid());
}

}  // namespace
}  // namespace test
