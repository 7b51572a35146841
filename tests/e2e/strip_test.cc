// End-to-end runs of /s.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/expected_run.h"
#include "tests/support/tool_runner.h"

namespace tarvelin {
namespace {

using testing::ExpectedConsole;
using testing::read_fixture;
using testing::ScratchDir;

// Lower-case keywords, a metacommand, unnumbered and empty lines set in under
// the number above them, a line over 257 characters that arrives in two pieces,
// each handled as a line of its own, and a Ctrl-Z line before one more remark line.
TEST(StripJob, WritesTheProgramWithoutItsRemarks) {
  ScratchDir dir;
  dir.write("IN.BAS", read_fixture("strip_program.bas"));
  testing::ToolResult r = dir.run({"/s", "IN.BAS", "OUT.BAS"});
  EXPECT_EQ(dir.read("OUT.BAS"), read_fixture("strip_program.out"));
  // One star for each read: the long line takes two, the Ctrl-Z line one.
  ExpectedConsole console;
  console.start()
      .err(testing::input_banner("IN.BAS"))
      .out(testing::kHeadingLine)
      .err("Removing REMark statements from IN.BAS and writing OUT.BAS\n" + std::string(13, '*'))
      .err(testing::end_banner("OUT.BAS"))
      .err(std::string("All done.") + std::string(testing::kElapsedLine));
  testing::expect_run(r, 0, console, "strip_program.bas");
}

// A program in the QuickBASIC style: every label keeps its colon and every
// metacommand stays whole, whether the dollar sign follows the apostrophe
// directly or after REM and a blank; the remarks after them go.
TEST(StripJob, KeepsTheLabelsAndMetacommandsOfAStructuredProgram) {
  ScratchDir dir;
  dir.write("QB.BAS", read_fixture("quickbasic_style.bas"));
  testing::ToolResult r = dir.run({"/s", "QB.BAS", "OUT.BAS"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string written = dir.read("OUT.BAS");
  EXPECT_EQ(written, read_fixture("quickbasic_style_s.out"));
  const std::string lines = "\n" + written;  // each line follows a line feed
  for (const char* kept :
       {"'$DYNAMIC", "'$INCLUDE: 'FILE.BI'", "REM $STATIC",
        "Start:", "ErrorHandler:", "Finish:", "READ Title$: DATA IT'S A GRID, REM IS DATA"}) {
    EXPECT_NE(lines.find(std::string("\n") + kept + "\r\n"), std::string::npos) << kept;
  }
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
