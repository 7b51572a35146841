// End-to-end runs of the cross-reference jobs /k, /v, /x and /l.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/expected_run.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

const std::string kEndLines = end_banner("OUT.TXT") + std::string(kElapsedLine) + "\x1a";
const std::string kRowBreak = "\r\n" + std::string(20, ' ') + ":  ";

std::string report(std::string_view title, std::string_view entries) {
  return input_banner("IN.BAS") + std::string(title) +
         " cross-referenced to physical line numbers.\r\n" + std::string(entries) + kEndLines;
}

// The console of both phases: reading `lines` physical lines, then writing
// `entries` entries into the output.
void expect_phases(ExpectedConsole& c, std::string_view title, std::size_t lines,
                   std::size_t entries, std::string_view output = "OUT.TXT") {
  std::string t(title);
  c.out(kHeadingLine)
      .err("Reading IN.BAS and making " + t + " crossref table.\n")
      .err(std::string(lines, '*'))
      .out("\nEach * represents one line of cross-reference output file.\n")
      .err("Writing " + t + " cross-reference file " + std::string(output) + "\n")
      .err(std::string(entries, '*'));
}

// The sample program: A, A$ and A% with a lower-case a, keywords in a remark
// and in a literal, REMARK, 1E5, &HFF, GOTO100, DATA, a name longer than 20
// characters, an unterminated literal, a CR alone, B200, 65636 and PREMIUM,
// then a Ctrl-Z line and one more line that only the label scan reads.
// Reading stars one per physical line up to the Ctrl-Z line (15), writing one
// per entry; the label scan of /l reads every line (16).
TEST(CrossReferenceJob, WritesEachModesReportOfTheSampleProgram) {
  struct Row {
    const char* name;
    const char* option;
    const char* fixture;
    const char* title;
    std::size_t entries;
  } rows[] = {
      {"keywords", "/k", "xref_program_k.out", "Keywords", 11},
      {"variables", "/V", "xref_program_v.out", "Variables", 15},
      {"both", "/x", "xref_program_x.out", "Keywords and Variables", 26},
      {"labels", "/l", "xref_program_l.out", "Line Number Labels", 3},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write("IN.BAS", read_fixture("xref_program.bas"));
    ToolResult r = dir.run({row.option, "IN.BAS", "OUT.TXT"});
    EXPECT_EQ(mask_times(dir.read("OUT.TXT")), read_fixture(row.fixture)) << row.name;
    ExpectedConsole c;
    c.start().err(input_banner("IN.BAS"));
    if (std::string_view(row.option) == "/l") {
      c.out(kHeadingLine)
          .err("Scanning IN.BAS for line numbers used as labels\n")
          .err(std::string(16, '*') + "\n");
    }
    expect_phases(c, row.title, 15, row.entries);
    c.err(end_banner("OUT.TXT")).err("All done.").err(kElapsedLine);
    expect_run(r, 0, c, row.name);
  }
}

TEST(CrossReferenceJob, BreaksRowsAfterEverySevenLines) {
  std::string program;
  for (int i = 1; i <= 15; ++i) {
    program += "N15 = 1";
    if (i <= 8) program += ": N8 = n8";
    if (i <= 7) program += ": N7 = 2";
    program += "\r\n";
  }
  ScratchDir dir;
  dir.write("IN.BAS", program);
  ToolResult r = dir.run({"/v", "IN.BAS", "OUT.TXT"});
  EXPECT_EQ(r.status, 0);
  std::string seven = "\t   1\t   2\t   3\t   4\t   5\t   6\t   7";
  std::string next_seven = "\t   8\t   9\t  10\t  11\t  12\t  13\t  14";
  EXPECT_EQ(
      mask_times(dir.read("OUT.TXT")),
      report("Variables", "                 N15:  " + seven + kRowBreak + next_seven + kRowBreak +
                              "\t  15\r\n" + "                  N7:  " + seven + "\r\n" +
                              "                  N8:  " + seven + kRowBreak + "\t   8\r\n"));
}

// An empty input and one that begins with Ctrl-Z give one star while reading,
// none while writing, and a report with no entries.
TEST(CrossReferenceJob, WritesAnEmptyReportForNoProgram) {
  struct Row {
    const char* name;
    std::string input;
    const char* option;
    const char* title;
    int scanned_lines;  // -1: no label scan
  } rows[] = {
      // \032 is Ctrl-Z
      {"empty, keywords", "", "/k", "Keywords", -1},
      {"empty, labels", "", "/l", "Line Number Labels", 0},
      {"Ctrl-Z first, variables", "\032A = 1\r\nB = 2\r\n", "/v", "Variables", -1},
      {"Ctrl-Z first, both", "\032PRINT X\r\n", "/x", "Keywords and Variables", -1},
      {"Ctrl-Z first, labels", "\03210 GOTO 10\r\n", "/l", "Line Number Labels", 1},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write("IN.BAS", row.input);
    ToolResult r = dir.run({row.option, "IN.BAS", "OUT.TXT"});
    EXPECT_EQ(mask_times(dir.read("OUT.TXT")), report(row.title, "")) << row.name;
    ExpectedConsole c;
    c.start().err(input_banner("IN.BAS"));
    if (row.scanned_lines >= 0) {
      c.out(kHeadingLine)
          .err("Scanning IN.BAS for line numbers used as labels\n")
          .err(std::string(static_cast<std::size_t>(row.scanned_lines), '*') + "\n");
    }
    expect_phases(c, row.title, 1, 0);
    c.err(end_banner("OUT.TXT")).err("All done.").err(kElapsedLine);
    expect_run(r, 0, c, row.name);
  }
}

// The output is created only after the whole input was read: every star of
// the reading phase comes before the failure, and no file is left.
TEST(CrossReferenceJob, AnOutputThatCannotBeCreatedAbortsAfterReading) {
  ScratchDir dir;
  dir.write("IN.BAS", "10 A = 1\r\n20 B = 2\r\n30 C = 3\r\n");
  ToolResult r = dir.run({"/v", "IN.BAS", "NONE/OUT.TXT"});
  ExpectedConsole c;
  c.start().err(input_banner("IN.BAS"));
  expect_phases(c, "Variables", 4, 0, "NONE/OUT.TXT");
  c.out(cant_open_output("NONE/OUT.TXT"));
  expect_run(r, 1, c, "/v into a missing folder");
  EXPECT_FALSE(dir.exists("NONE/OUT.TXT"));
}

// A report that fills the disk while its entries are written is reported and
// ends the run, before all entries are written and without "All done.".
TEST(CrossReferenceJob, AFullDiskWhileWritingEntriesAborts) {
  std::string program;
  // More entries than the output gathers before its first write.
  constexpr int kNames = 25000;
  for (int n = 0; n < kNames; ++n) program += "V" + std::to_string(100000 + n) + " = 1\r\n";
  ScratchDir dir;
  dir.write("IN.BAS", program);
  ToolResult r = dir.run({"/v", "IN.BAS", "/dev/full"});
  EXPECT_EQ(r.status, 1);
  std::string writing = "Writing Variables cross-reference file /DEV/FULL\n";
  std::string failed = "Output file error: " + full_disk_reason(r) + "\n";
  std::size_t at = r.err.find(writing);
  ASSERT_NE(at, std::string::npos) << r.err;
  std::string after = r.err.substr(at + writing.size());
  ASSERT_GE(after.size(), failed.size());
  EXPECT_EQ(after.substr(after.size() - failed.size()), failed);
  std::size_t stars = after.size() - failed.size();
  EXPECT_EQ(after.substr(0, stars), std::string(stars, '*'));
  EXPECT_LT(stars, std::size_t{kNames});
  std::string aborted = abort_lines("Disk probably full - partial file saved.");
  ASSERT_GE(r.out.size(), aborted.size());
  EXPECT_EQ(r.out.substr(r.out.size() - aborted.size()), aborted);
}

// The labels of /l: GO SUB names one, a GOTO inside DATA and a number above
// 65529 (65546 is not line 10) name none.
TEST(CrossReferenceJob, LabelsTwoWordJumpsAndNotDataOrNumbersAbove65529) {
  ScratchDir dir;
  dir.write("IN.BAS", "10 GO SUB 30\r\n20 GOTO 65546: DATA GOTO 20\r\n30 RETURN\r\n");
  ToolResult r = dir.run({"/l", "IN.BAS", "OUT.TXT"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(mask_times(dir.read("OUT.TXT")),
            report("Line Number Labels", "                  30:  \t   1\t   3\r\n"));
}

// A physical line number of five digits is written whole.
TEST(CrossReferenceJob, WritesWideLineNumbersWhole) {
  std::string program = "X = 1\r\n" + std::string(12344, '\n') + "X = 2: Y = X\r\n";
  ScratchDir dir;
  dir.write("IN.BAS", program);
  ToolResult r = dir.run({"/v", "IN.BAS", "OUT.TXT"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(mask_times(dir.read("OUT.TXT")), report("Variables",
                                                    "                   X:  \t   1\t12346\r\n"
                                                    "                   Y:  \t12346\r\n"));
}

// Every one of 65529 lines carries a label that the line itself jumps to: the
// label index grows in ascending order, which must neither take quadratic
// time nor run deep.
TEST(CrossReferenceJob, LabelsEveryLineOfTheLargestProgram) {
  std::string program = "1 GOTO 1\r\n";
  for (int n = 2; n <= 65529; ++n) {
    program += std::to_string(n) + " GOTO " + std::to_string(n) + "\r\n";
  }
  ScratchDir dir;
  dir.write("IN.BAS", program);
  ToolResult r = dir.run({"/l", "IN.BAS", "OUT.TXT"});
  EXPECT_EQ(r.status, 0);
  std::string out = dir.read("OUT.TXT");
  std::string first = "\r\n                   1:  \t   1\r\n";
  std::string last = "\r\n               65529:  \t65529\r\n\r\n";
  EXPECT_NE(out.find(first), std::string::npos);
  EXPECT_NE(out.find(last), std::string::npos);
  std::size_t entries = 0;
  for (std::size_t at = out.find(":  \t"); at != std::string::npos;
       at = out.find(":  \t", at + 1)) {
    ++entries;
  }
  EXPECT_EQ(entries, 65529u);
}

}  // namespace
}  // namespace tarvelin::testing
