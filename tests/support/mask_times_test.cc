/*
 * Checks mask_times against a table of texts: the date and clock after "run" and the elapsed time
 * turn into fixed letters, while text that only resembles them comes back unchanged.
 */
#include <gtest/gtest.h>

#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

TEST(MaskTimes, MasksOnlyTheBannerTimesAndTheElapsedTime) {
  struct Row {
    const char* name;
    std::string text, expected;
  } rows[] = {
      {"input banner", "X (v0.0ET 12/22/88) run 12/22/88 23:59:50.  Input File: A\r\n",
       "X (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Input File: A\r\n"},
      {"short date", "run 1/2/5 00:00:10.", "run D/D/D HH:MM:SS."},
      {"elapsed", "\tElapsed time for run was:  01:02:03\r\n",
       "\tElapsed time for run was:  HH:MM:SS\r\n"},
      {"two banners", "run 1/2/3 04:05:06. run 7/8/9 10:11:12.",
       "run D/D/D HH:MM:SS. run D/D/D HH:MM:SS."},
      {"three-digit day is not a date", "run 1/222/3 04:05:06.", "run 1/222/3 04:05:06."},
      {"one-digit hour is not a time", "run 1/2/3 4:05:06.", "run 1/2/3 4:05:06."},
      {"other text", "run 10 GOTO 20", "run 10 GOTO 20"},
  };
  // EXPECT_EQ does not stop the test, so one failing row leaves the later rows to run, and the
  // row's name tells which failed.
  for (const Row& row : rows) EXPECT_EQ(mask_times(row.text), row.expected) << row.name;
}

}  // namespace
}  // namespace tarvelin::testing
