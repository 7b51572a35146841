// The /i job run end to end on small programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

constexpr char kVersionLine[] = "\t\tTARVELIN Version 0.0ET dated 12/22/88\n";
constexpr char kProgress[] = "Reading IN.BAS, indenting lines, and writing OUT.BAS\n";

// The stars written after the progress line, one per line read; -1 without the line.
int stars_after_progress(const std::string& err) {
  std::size_t pos = err.find(kProgress);
  if (pos == std::string::npos) return -1;
  pos += std::string_view(kProgress).size();
  int stars = 0;
  while (pos < err.size() && err[pos++] == '*') ++stars;
  return stars;
}

ToolResult indent(ScratchDir& dir, std::string_view program,
                  const std::vector<std::string>& parameters = {}) {
  dir.write("IN.BAS", program);
  std::vector<std::string> args{"/i", "IN.BAS", "OUT.BAS"};
  args.insert(args.end(), parameters.begin(), parameters.end());
  return dir.run(args);
}

TEST(IndentJob, NumberedProgram) {
  ScratchDir dir;
  ToolResult r = indent(dir, read_fixture("indent_numbered.bas"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.BAS"), read_fixture("indent_numbered_out.bas"));
  EXPECT_EQ(r.out, std::string(kVersionLine) + "\nEach * represents one line of code.\n");
  // Eighteen lines are read: the Ctrl-Z line gets its star, the line after it is not read.
  EXPECT_EQ(stars_after_progress(r.err), 18) << r.err;
  EXPECT_NE(r.err.find("All done."), std::string::npos);
}

TEST(IndentJob, UnnumberedStructuredProgram) {
  ScratchDir dir;
  ToolResult r = indent(dir, read_fixture("indent_structured.bas"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.BAS"), read_fixture("indent_structured_out.bas"));
  EXPECT_EQ(stars_after_progress(r.err), 38) << r.err;
}

// Programs in the QuickBASIC style: metacommands, labels, SUBs and FUNCTIONs,
// a one-line DEF FN, one-line loops after colons, literals right after an
// opening parenthesis, a NEXT whose remark holds commas. Every block closes
// where it opened, so the lines after the last SUB or FUNCTION stand at the
// left edge.
TEST(IndentJob, QuickBasicProgramsEndAtTheLeftEdge) {
  struct Row {
    const char* input;
    const char* expected;
    int lines;
  };
  const Row rows[] = {
      {"indent_quickbasic.bas", "indent_quickbasic_out.bas", 77},
      {"quickbasic_style.bas", "quickbasic_style_i.out", 42},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    ToolResult r = indent(dir, read_fixture(row.input));
    EXPECT_EQ(r.status, 0) << row.input;
    EXPECT_EQ(dir.read("OUT.BAS"), read_fixture(row.expected)) << row.input;
    EXPECT_EQ(stars_after_progress(r.err), row.lines) << row.input << "\n" << r.err;
  }
}

TEST(IndentJob, BlanksPerLevel) {
  const std::string program =
      "10 FOR I = 1 TO 2\r\n20   FOR J = 1 TO 2\r\n30\t\tPRINT I, J\r\n40 NEXT J, I\r\n";
  struct Row {
    const char* name;
    std::vector<std::string> parameters;
    std::string expected;
  } rows[] = {
      {"default 3",
       {},
       "10 FOR I = 1 TO 2\r\n20    FOR J = 1 TO 2\r\n30\t PRINT I, J\r\n40 NEXT J, I\r\n\x1a"},
      {"0 removes the indentation",
       {"0"},
       "10 FOR I = 1 TO 2\r\n20 FOR J = 1 TO 2\r\n30 PRINT I, J\r\n40 NEXT J, I\r\n\x1a"},
      {"25 works as 10",
       {"25"},
       "10 FOR I = 1 TO 2\r\n20\t     FOR J = 1 TO 2\r\n30\t\t       PRINT I, J\r\n"
       "40 NEXT J, I\r\n\x1a"},
      {"negative works as 3",
       {"-4"},
       "10 FOR I = 1 TO 2\r\n20    FOR J = 1 TO 2\r\n30\t PRINT I, J\r\n40 NEXT J, I\r\n\x1a"},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    ToolResult r = indent(dir, program, row.parameters);
    EXPECT_EQ(r.status, 0) << row.name;
    EXPECT_EQ(dir.read("OUT.BAS"), row.expected) << row.name;
  }
}

// Under the X option each loop and SELECT CASE takes an extra level, with its
// opening and closing lines one level in from the lines around it.
TEST(IndentJob, XOption) {
  ScratchDir dir;
  ToolResult r = indent(dir,
                        "FOR I = 1 TO 2\r\n"
                        "SELECT CASE I\r\n"
                        "CASE 1\r\n"
                        "PRINT \"one\"\r\n"
                        "CASE ELSE\r\n"
                        "IF I > 1 THEN\r\n"
                        "PRINT \"more\"\r\n"
                        "END IF\r\n"
                        "END SELECT\r\n"
                        "NEXT I\r\n"
                        "PRINT \"done\"\r\n",
                        {"2,x"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.BAS"),
            "  FOR I = 1 TO 2\r\n"
            "      SELECT CASE I\r\n"
            "\tCASE 1\r\n"
            "\t  PRINT \"one\"\r\n"
            "\tCASE ELSE\r\n"
            "\t  IF I > 1 THEN\r\n"
            "\t    PRINT \"more\"\r\n"
            "\t  END IF\r\n"
            "      END SELECT\r\n"
            "  NEXT I\r\n"
            "PRINT \"done\"\r\n"
            "\x1a");
}

// A closer without an opener takes the depth below 0; the lines stay at the
// left edge until openers bring it back above 0.
TEST(IndentJob, StrayNextAtTheTop) {
  ScratchDir dir;
  ToolResult r = indent(dir,
                        "NEXT\r\n"
                        "FOR I = 1 TO 2\r\n"
                        "  FOR J = 1 TO 2\r\n"
                        "    PRINT I, J\r\n"
                        "  NEXT J\r\n"
                        "NEXT I\r\n"
                        "PRINT \"done\"");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.BAS"),
            "NEXT\r\n"
            "FOR I = 1 TO 2\r\n"
            "FOR J = 1 TO 2\r\n"
            "   PRINT I, J\r\n"
            "NEXT J\r\n"
            "NEXT I\r\n"
            "PRINT \"done\"\r\n"
            "\x1a");
}

}  // namespace
}  // namespace tarvelin::testing
