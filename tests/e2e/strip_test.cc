// End-to-end runs of /s.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/tool_runner.h"

namespace tarvelin {
namespace {

using testing::mask_times;
using testing::read_fixture;
using testing::ScratchDir;

// Lower-case keywords, a metacommand, unnumbered and empty lines set in under
// the number above them, a line over 257 characters that arrives in two pieces,
// each handled as a line of its own, and a Ctrl-Z line before one more remark line.
TEST(StripJob, WritesTheProgramWithoutItsRemarks) {
  ScratchDir dir;
  dir.write("IN.BAS", read_fixture("strip_program.bas"));
  testing::ToolResult r = dir.run({"/s", "IN.BAS", "OUT.BAS"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.BAS"), read_fixture("strip_program.out"));
  EXPECT_EQ(r.out,
            "\t\tTARVELIN Version 0.0ET dated 12/22/88\n"
            "Each * represents one line of code.\n");
  // One star for each read: the long line takes two, the Ctrl-Z line one.
  std::string expected_tail =
      "TARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Input File: IN.BAS\r\n"
      "Each * represents one line of code.\n"
      "Removing REMark statements from IN.BAS and writing OUT.BAS\n" +
      std::string(13, '*') +
      "\r\n"
      "TARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Output File:  OUT.BAS\r\n"
      "All done.\tElapsed time for run was:  HH:MM:SS\r\n";
  std::string combined = mask_times(r.combined);
  ASSERT_GE(combined.size(), expected_tail.size());
  EXPECT_EQ(combined.substr(combined.size() - expected_tail.size()), expected_tail);
}

TEST(StripJob, ALastLineWithoutLineEndGainsOne) {
  ScratchDir dir;
  dir.write("IN.BAS", "10 PRINT 1 ' one\r\n20 END ' last");
  testing::ToolResult r = dir.run({"/S", "IN.BAS", "OUT.BAS"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.BAS"), "10 PRINT 1\r\n20 END\r\n\x1a");
}

}  // namespace
}  // namespace tarvelin
