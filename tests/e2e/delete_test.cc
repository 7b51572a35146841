// End-to-end runs of /d: the label scan, then the deletion pass.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/expected_run.h"
#include "tests/support/tool_runner.h"

namespace tarvelin {
namespace {

using testing::ExpectedConsole;
using testing::read_fixture;
using testing::ScratchDir;

// Lower-case keywords, GOTO and GOSUB lists, a remark and a literal that hide
// references, a line over 257 characters whose GOTO is cut from its number by
// the end of the first read (so line 130 loses its number), and a Ctrl-Z line
// after which one more line still names a target (110).
TEST(DeleteJob, WritesTheProgramWithOnlyTheTargetsNumbered) {
  ScratchDir dir;
  dir.write("IN.BAS", read_fixture("delete_program.bas"));
  testing::ToolResult r = dir.run({"/d", "IN.BAS", "OUT.BAS"});
  EXPECT_EQ(dir.read("OUT.BAS"), read_fixture("delete_program.out"));
  // The scan reads every piece of every line; the deletion stops at Ctrl-Z.
  ExpectedConsole console;
  console.start()
      .err(testing::input_banner("IN.BAS"))
      .out(testing::kHeadingLine)
      .err("Scanning IN.BAS for line numbers used as labels\n" + std::string(15, '*') + "\n")
      .out(testing::kHeadingLine)
      .err("Reading IN.BAS, deleting line numbers, and writing OUT.BAS\n" + std::string(14, '*'))
      .err(testing::end_banner("OUT.BAS"))
      .err(std::string("All done.") + std::string(testing::kElapsedLine));
  testing::expect_run(r, 0, console, "delete_program.bas");
}

TEST(DeleteJob, WritesShortProgramsByteForByte) {
  struct Row {
    const char* name;
    std::string program;
    std::string expected;
  };
  const Row rows[] = {
      {"a last line without line end is written without one", "10 GOTO 30\r\n20 PRINT\r\n30 END",
       "10 GOTO 30\r\n   PRINT\r\n30 END\x1a"},
      // The first piece of 257 bytes ends inside the blanks after the number.
      {"blanks after a number that run past the first piece",
       "5 PRINT \"START\"\r\n10" + std::string(300, ' ') + "PRINT \"A\"\r\n",
       "5 PRINT \"START\"\r\n" + std::string(32, '\t') + " " + std::string(5, '\t') +
           "     PRINT \"A\"\r\n\x1a"},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write("IN.BAS", row.program);
    testing::ToolResult r = dir.run({"/D", "IN.BAS", "OUT.BAS"});
    EXPECT_EQ(r.status, 0) << row.name << ": " << r.combined;
    EXPECT_EQ(dir.read("OUT.BAS"), row.expected) << row.name;
  }
}

// What counts as a jump: GO TO and GO SUB do, a GOTO inside DATA does not,
// and a number above 65529 names no line (65546 is not line 10).
TEST(DeleteJob, KeepsTheNumbersOfTwoWordJumpsAndNoneForDataOrNumbersAbove65529) {
  ScratchDir dir;
  dir.write("IN.BAS",
            "5 GO TO 30: GO SUB 40\r\n10 PRINT\r\n20 DATA IT'S, GOTO 50\r\n30 GOTO 65546\r\n"
            "40 RETURN 99999\r\n50 END\r\n");
  testing::ToolResult r = dir.run({"/d", "IN.BAS", "OUT.BAS"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.BAS"),
            "5 GO TO 30: GO SUB 40\r\n   PRINT\r\n   DATA IT'S, GOTO 50\r\n30 GOTO 65546\r\n"
            "40 RETURN 99999\r\n   END\r\n\x1a");
}

// The output is created only after the scan: a failure to create it comes
// after the scan's stars and leaves no file.
TEST(DeleteJob, OpensTheOutputAfterTheScan) {
  ScratchDir dir;
  dir.write("IN.BAS", "10 GOTO 10\r\n");
  testing::ToolResult r = dir.run({"/d", "IN.BAS", "NONE/OUT.BAS"});
  EXPECT_EQ(r.status, 1);
  std::string scanned = "Scanning IN.BAS for line numbers used as labels\n*\n";
  std::string failed =
      "\a\nCan't open 'NONE/OUT.BAS' for output.\a\nError:   The disk directory is probably full.\n"
      "\n  Aborting . . .\a\n";
  std::size_t scan_at = r.combined.find(scanned);
  ASSERT_NE(scan_at, std::string::npos) << r.combined;
  EXPECT_EQ(r.combined.substr(scan_at + scanned.size()), failed);
  EXPECT_FALSE(dir.exists("NONE/OUT.BAS"));
}

}  // namespace
}  // namespace tarvelin
