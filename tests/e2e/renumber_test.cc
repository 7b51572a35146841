// The /r job run end to end: both passes, their console, and the checks that
// refuse a program before any output exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/expected_run.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

using Args = std::vector<std::string>;

constexpr std::string_view kPass1 =
    "Reading IN.BAS, reading line numbers, and making translate table\n";
constexpr std::string_view kPass2 = "Reading IN.BAS, renumbering lines, and writing OUT.BAS\n";

std::string stars(std::size_t n) { return std::string(n, '*'); }

// The start of a /r run up to the stars of pass 1.
ExpectedConsole pass1() {
  ExpectedConsole c;
  c.start().err(input_banner("IN.BAS")).out(kHeadingLine).err(kPass1);
  return c;
}

// A jump of every kind, a list with blanks in it, a tab after a number, an
// unnumbered line, references hidden in a literal and a remark, an undefined
// reference, and a line after the Ctrl-Z line that neither pass may take.
TEST(RenumberJob, RenumbersTheFixtureProgram) {
  struct Row {
    const char* name;
    Args parameters;
    const char* expected_file;
    std::string undefined;
  } rows[] = {
      {"defaults", {}, "renumber_program.out", "\nUndefined line 999 in old 110 (new 120)\n"},
      {"1000,60,100",
       {"1000,60,100"},
       "renumber_program_1000_60_100.out",
       "\nUndefined line 999 in old 110 (new 1600)\n"},
      {"the same as three words",
       {"1000,", "60,", "100"},
       "renumber_program_1000_60_100.out",
       "\nUndefined line 999 in old 110 (new 1600)\n"},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write("IN.BAS", read_fixture("renumber_program.bas"));
    Args args{"/r", "IN.BAS", "OUT.BAS"};
    args.insert(args.end(), row.parameters.begin(), row.parameters.end());
    ToolResult r = dir.run(args);
    // 17 lines are read in each pass: 16 and the Ctrl-Z line. The report of the
    // undefined reference follows the star of its line, the 12th.
    ExpectedConsole c = pass1();
    c.err(stars(17))
        .out("\n")
        .out(kHeadingLine)
        .err(kPass2)
        .err(stars(12))
        .out(row.undefined)
        .err(stars(5))
        .err(end_banner("OUT.BAS"))
        .err("All done.")
        .err(kElapsedLine);
    expect_run(r, 0, c, row.name);
    EXPECT_EQ(dir.read("OUT.BAS"), read_fixture(row.expected_file)) << row.name;
    EXPECT_EQ(dir.read("IN.BAS"), read_fixture("renumber_program.bas")) << row.name;
  }
}

// GO TO and GO SUB are translated, a GOTO inside DATA is data, and a
// reference above 65529 names no line: it is copied as typed and reported
// with its value as typed.
TEST(RenumberJob, TranslatesTwoWordJumpsAndReportsNumbersAbove65529AsTyped) {
  ScratchDir dir;
  dir.write("IN.BAS",
            "5 GO TO 7: GO SUB 9\r\n6 DATA IT'S, GOTO 7: GOTO 99999\r\n7 GOTO 65546\r\n"
            "9 RETURN\r\n");
  ToolResult r = dir.run({"/r", "IN.BAS", "OUT.BAS"});
  ExpectedConsole c = pass1();
  c.err(stars(4))
      .out("\n")
      .out(kHeadingLine)
      .err(kPass2)
      .err(stars(2))
      .out("\nUndefined line 99999 in old 6 (new 20)\n")
      .err(stars(1))
      .out("\nUndefined line 65546 in old 7 (new 30)\n")
      .err(stars(1))
      .err(end_banner("OUT.BAS"))
      .err("All done.")
      .err(kElapsedLine);
  expect_run(r, 0, c, "two-word jumps and numbers above 65529");
  EXPECT_EQ(dir.read("OUT.BAS"),
            "10 GO TO 30: GO SUB 40\r\n20 DATA IT'S, GOTO 7: GOTO 99999\r\n30 GOTO 65546\r\n"
            "40 RETURN\r\n\x1a");
}

TEST(RenumberJob, ProgramsWithoutNumbersAndEmptyProgramsAreStillWritten) {
  struct Row {
    const char* name;
    std::string program;
    std::string expected;
    std::size_t lines_read;
  } rows[] = {
      {"no lines", "", "\x1a", 0},
      {"only a Ctrl-Z line", "\x1a\r\n10 GOTO 10\r\n", "\x1a", 1},
      {"no numbered lines", "PRINT 1\r\n  END  \r\n", "PRINT 1\r\n  END\r\n\x1a", 2},
      {"the last line gets 65529 and has no line end", "1 A\r\n2 B", "65519 A\r\n65529 B\r\n\x1a",
       2},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write("IN.BAS", row.program);
    ToolResult r = dir.run({"/r", "IN.BAS", "OUT.BAS", "65519,,10"});
    ExpectedConsole c = pass1();
    c.err(stars(row.lines_read))
        .out("\n")
        .out(kHeadingLine)
        .err(kPass2)
        .err(stars(row.lines_read))
        .err(end_banner("OUT.BAS"))
        .err("All done.")
        .err(kElapsedLine);
    expect_run(r, 0, c, row.name);
    EXPECT_EQ(dir.read("OUT.BAS"), row.expected) << row.name;
  }
}

// Each refusal writes its texts, each on its own stream and with no line end
// of its own, then aborts; pass 2 never starts, so no output file is made and
// an existing one keeps its bytes.
TEST(RenumberJob, RefusesAProgramBeforeMakingAnyOutput) {
  struct Text {
    bool on_out;
    std::string text;
  };
  const Text resequence{false, "\nCannot re-sequence lines when renumbering"};
  const Text too_large{false, "\nLine number larger than 65529 required"};
  struct Row {
    const char* name;
    std::string program;
    Args parameters;
    std::size_t lines_read;
    std::vector<Text> explanation;
  } rows[] = {
      {"the same number twice",
       "10 A\r\n20 B\r\n20 C\r\n30 D\r\n",
       {},
       3,
       {resequence,
        {true, "\nLast line # = 20, Current line # = 20"},
        {false, "\nLine numbers are the same."}}},
      {"a number below the one before",
       "10 A\r\n30 B\r\n20 C\r\n",
       {},
       3,
       {resequence, {true, "\nLast line # = 30, Current line # = 20"}}},
      {"10,30,10: the kept line 20 meets the new 10",
       "10\r\n20\r\n30\r\n",
       {"10,30,10"},
       2,
       {resequence, {true, "\nFirst new line # = 10, Current new line # = 20 at Line 20"}}},
      {"25,30,10: line 30 meets the new 25",
       "10\r\n20\r\n30\r\n",
       {"25,30,10"},
       3,
       {resequence, {true, "\nFirst new line # = 25, Current new line # = 30 at Line 30"}}},
      {"increment 40000 passes 65529 at the third line",
       "1\r\n2\r\n3\r\n",
       {",,40000"},
       3,
       {too_large}},
      {"65529 followed by the Ctrl-Z line", "1 A\r\n2 B\r\n\x1a", {"65519,,10"}, 3, {too_large}},
      {"a first new number of 65530", "10\r\n", {"65530"}, 1, {too_large}},
  };
  for (const Row& row : rows) {
    for (bool existing : {false, true}) {
      std::string name = std::string(row.name) + (existing ? ", over an existing file" : "");
      ScratchDir dir;
      dir.write("IN.BAS", row.program);
      if (existing) dir.write("OUT.BAS", "precious\r\n");
      Args args{"/r", "IN.BAS", "OUT.BAS"};
      args.insert(args.end(), row.parameters.begin(), row.parameters.end());
      ToolResult r = dir.run(args);
      ExpectedConsole c = pass1();
      c.err(stars(row.lines_read));
      for (const Text& t : row.explanation) t.on_out ? c.out(t.text) : c.err(t.text);
      c.out(abort_lines("Illegal function call"));
      expect_run(r, 1, c, name);
      if (existing) {
        EXPECT_EQ(dir.read("OUT.BAS"), "precious\r\n") << name;
      } else {
        EXPECT_FALSE(dir.exists("OUT.BAS")) << name;
      }
    }
  }
}

// The output is created after pass 1: a failure to create it comes after the
// stars of that pass.
TEST(RenumberJob, CreatesTheOutputAfterThePlan) {
  ScratchDir dir;
  dir.write("IN.BAS", "10 GOTO 10\r\n20 END\r\n");
  ToolResult r = dir.run({"/r", "IN.BAS", "NONE/OUT.BAS"});
  ExpectedConsole c;
  c.start()
      .err(input_banner("IN.BAS"))
      .out(kHeadingLine)
      .err(kPass1)
      .err("**")
      .out(cant_open_output("NONE/OUT.BAS"));
  expect_run(r, 1, c, "output in a missing folder");
}

}  // namespace
}  // namespace tarvelin::testing
