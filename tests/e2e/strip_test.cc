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

TEST(StripJob, ALastLineWithoutLineEndGainsOne) {
  ScratchDir dir;
  dir.write("IN.BAS", "10 PRINT 1 ' one\r\n20 END ' last");
  testing::ToolResult r = dir.run({"/S", "IN.BAS", "OUT.BAS"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.BAS"), "10 PRINT 1\r\n20 END\r\n\x1a");
}

}  // namespace
}  // namespace tarvelin
