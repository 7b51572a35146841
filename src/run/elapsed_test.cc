/*
 * Checks the subtraction against a table of start and end times, then once more with dates that
 * differ.
 */
#include "run/elapsed.h"

#include <gtest/gtest.h>

namespace tarvelin {
namespace {

// Every reading starts with the same date, so in the rows past midnight the end is dated as if it
// came before the start.
ClockReading at(int hours, int minutes, int seconds, int hundredths = 0) {
  ClockReading t;
  t.year = 1988;
  t.month = 12;
  t.day = 22;
  t.hours = static_cast<std::uint8_t>(hours);
  t.minutes = static_cast<std::uint8_t>(minutes);
  t.seconds = static_cast<std::uint8_t>(seconds);
  t.hundredths = static_cast<std::uint8_t>(hundredths);
  return t;
}

TEST(ElapsedTime, SubtractsFieldByFieldWithBorrows) {
  // The last three numbers are the expected result. From 10:30:50 to 11:30:10 the seconds give
  // -40, so 20 with a borrow; the minutes give -1, so 59 with a borrow; the hours give 0.
  struct Row {
    const char* name;
    ClockReading start, end;
    int hours, minutes, seconds;
  } rows[] = {
      {"no time at all", at(10, 30, 5), at(10, 30, 5), 0, 0, 0},
      {"seconds only", at(10, 30, 5), at(10, 30, 17), 0, 0, 12},
      {"seconds borrow a minute", at(10, 30, 50), at(10, 31, 10), 0, 0, 20},
      {"minutes borrow an hour", at(10, 30, 50), at(11, 30, 10), 0, 59, 20},
      {"past midnight", at(23, 59, 50), at(0, 0, 10), 0, 0, 20},
      {"past midnight by hours", at(22, 15, 0), at(1, 45, 30), 3, 30, 30},
      {"a whole day less a second", at(0, 0, 0), at(23, 59, 59), 23, 59, 59},
      {"end earlier in the day", at(12, 0, 0), at(11, 59, 59), 23, 59, 59},
      {"hundredths play no part", at(10, 0, 0, 99), at(10, 0, 1, 0), 0, 0, 1},
  };
  for (const Row& row : rows) {
    Elapsed e = elapsed_time(row.start, row.end);
    EXPECT_EQ(e.hours, row.hours) << row.name;
    EXPECT_EQ(e.minutes, row.minutes) << row.name;
    EXPECT_EQ(e.seconds, row.seconds) << row.name;
  }
}

TEST(ElapsedTime, IgnoresTheDates) {
  ClockReading start = at(23, 59, 50);
  ClockReading end = at(0, 0, 10);
  // The end is now dated ten days after the start, yet the result stays 20 seconds.
  end.year = 1989;
  end.month = 1;
  end.day = 1;
  Elapsed e = elapsed_time(start, end);
  EXPECT_EQ(e.hours * 3600 + e.minutes * 60 + e.seconds, 20);
}

}  // namespace
}  // namespace tarvelin
