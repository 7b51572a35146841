/*
 * Runs the whole program against a fake environment with set clock times and scripted keys, then
 * compares the captured streams, the output file or the number of keys read. Input files live in a
 * scratch directory. MarkingEnvironment adds a mark at each key read, which lets the last test
 * check the order of prompts, keys and screens as well as their text.
 */
#include "driver/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/help_text.h"
#include "tests/support/expected_run.h"
#include "tests/support/fake_environment.h"
#include "tests/support/tool_runner.h"
#include "text/text.h"

namespace tarvelin {
namespace {

using testing::FakeEnvironment;
using testing::ScratchDir;

// Messages show file names upper-cased, so the scratch paths need the same before they are
// compared.
std::string upper(std::string text) {
  for (char& c : text) c = to_upper(c);
  return text;
}

// The clock passes midnight: 23:59:50 to 00:00:10 must give 20 seconds, although the two dates lie
// years apart. The year is printed as its last two digits without padding, so 2005 shows as 5.
TEST(RunProgram, EndsARunWithItsDatesTimesAndElapsedTimeInOrder) {
  ScratchDir dir;
  dir.write("in.bas", "PRINT\r\n");
  const std::string in = dir.file("in.bas"), out = dir.file("out.bas");
  FakeEnvironment env;
  env.start.hours = 23;
  env.start.minutes = 59;
  env.start.seconds = 50;
  env.end.year = 2005;
  env.end.month = 1;
  env.end.day = 2;
  env.end.hours = 0;
  env.end.minutes = 0;
  env.end.seconds = 10;
  ASSERT_EQ(run_program({"tarvelin", "/a", in, out}, env), 0);
  EXPECT_EQ(env.out, std::string(testing::kVersionLine) + std::string(testing::kHeadingLine));
  EXPECT_EQ(env.err,
            std::string(testing::kNoticeLines) +
                "TARVELIN (v0.0ET 12/22/88) run 12/22/88 23:59:50.  Input File: " + upper(in) +
                "\r\n" + "Reading " + upper(in) + ", adding line numbers, and writing " +
                upper(out) + "\n" + "*" +
                "\r\nTARVELIN (v0.0ET 12/22/88) run 1/2/5 00:00:10.  Output File:  " + upper(out) +
                "\r\n" + "All done.\tElapsed time for run was:  00:00:20\r\n");
  EXPECT_EQ(testing::read_file(out), "1 PRINT\r\n\x1a");
}

// 05:06:07 to 06:06:09 gives 01:00:02. The times keep their leading zeros, while the date is a
// bare 3/4/0, the 0 standing for the year 2000.
TEST(RunProgram, PadsTheTimesButNotTheDate) {
  ScratchDir dir;
  dir.write("in.bas", "");
  FakeEnvironment env;
  env.start.year = 2000;
  env.start.month = 3;
  env.start.day = 4;
  env.start.hours = 5;
  env.start.minutes = 6;
  env.start.seconds = 7;
  env.end = env.start;
  env.end.hours = 6;
  env.end.seconds = 9;
  ASSERT_EQ(run_program({"tarvelin", "/a", dir.file("in.bas"), dir.file("out.bas")}, env), 0);
  EXPECT_NE(env.err.find("run 3/4/0 05:06:07.  Input File: "), std::string::npos) << env.err;
  EXPECT_NE(env.err.find("run 3/4/0 06:06:09.  Output File:  "), std::string::npos) << env.err;
  EXPECT_NE(env.err.find("All done.\tElapsed time for run was:  01:00:02\r\n"), std::string::npos)
      << env.err;
}

// The long help pauses 11 times, so a twelfth return stays unread, and at three keys to a pause it
// reads 33. When the keys run out, the help still ends with status 0.
TEST(RunProgram, PausesReadKeysUpToEachCarriageReturn) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string keys;
    int status;
    int keys_read;
  } rows[] = {
      {"long help, one key more than needed", {"tarvelin", "?"}, std::string(12, '\r'), 0, 11},
      {"long help, other keys ignored",
       {"tarvelin", "help"},
       [] {
         std::string keys;
         for (int i = 0; i < 11; ++i) keys += "ab\r";
         return keys;
       }(),
       0,
       33},
      {"long help without enough keys", {"tarvelin", "HELP"}, "\r\r", 0, 2},
      {"usage screen", {"tarvelin"}, "\r\r", 0, 1},
      {"usage before an error", {"tarvelin", "/a"}, "x\r\r", 1, 2},
  };
  for (const Row& row : rows) {
    FakeEnvironment env(row.keys);
    EXPECT_EQ(run_program(row.args, env), row.status) << row.name;
    EXPECT_EQ(env.keys_read, row.keys_read) << row.name;
  }
}

// Marks in the console where each key was read.
class MarkingEnvironment : public FakeEnvironment {
 public:
  using FakeEnvironment::FakeEnvironment;
  int read_key() override {
    // The mark goes in before the key is taken, so a prompt still held in the console's buffer
    // would appear after it and fail the comparison.
    combined += "<key>";
    return FakeEnvironment::read_key();
  }
};

TEST(RunProgram, ShowsEachScreenOnlyAfterItsPause) {
  const std::string prompt = "\n\tPress RETURN or ENTER when ready. . . ";
  const std::string start = std::string(testing::kVersionLine) + std::string(testing::kNoticeLines);
  const std::string usage =
      prompt + "<key>\n" + std::string(kUsageScreen) + std::string(kTrademarkNotice);
  {
    MarkingEnvironment env("\r");
    ASSERT_EQ(run_program({"tarvelin"}, env), 0);
    EXPECT_EQ(env.combined, start + usage);
  }
  {
    // Unlike a bare question mark, /? counts as an option word without its file names.
    MarkingEnvironment env("\r");
    ASSERT_EQ(run_program({"tarvelin", "/?"}, env), 1);
    EXPECT_EQ(env.combined,
              start + usage + testing::abort_lines("Not enough arguments on command line."));
  }
  {
    // One return for each help page, and one for the usage screen that follows the last page.
    MarkingEnvironment env(std::string(11, '\r'));
    ASSERT_EQ(run_program({"tarvelin", "?"}, env), 0);
    std::string expected = start;
    for (std::string_view page : kHelpPages) expected += prompt + "<key>\n" + std::string(page);
    EXPECT_EQ(env.combined, expected + usage);
  }
}

}  // namespace
}  // namespace tarvelin
