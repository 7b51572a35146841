// End-to-end runs of the cross-reference jobs /k, /v, /x and /l.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/tool_runner.h"

namespace tarvelin {
namespace {

using testing::mask_times;
using testing::read_fixture;
using testing::ScratchDir;
using testing::ToolResult;

const std::string kVersionLine = "\t\tTARVELIN Version 0.0ET dated 12/22/88\n";
const std::string kBanner = "TARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Input File: IN.BAS\r\n";
const std::string kEndLines =
    "\r\nTARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Output File:  OUT.TXT\r\n"
    "\tElapsed time for run was:  HH:MM:SS\r\n\x1a";
const std::string kRowBreak = "\r\n" + std::string(20, ' ') + ":  ";

std::string report(std::string_view title, std::string_view entries) {
  return kBanner + std::string(title) + " cross-referenced to physical line numbers.\r\n" +
         std::string(entries) + kEndLines;
}

// What follows the notice lines on the error stream (times masked).
std::string err_after_notice(const ToolResult& r) {
  std::string err = mask_times(r.err);
  std::size_t at = err.find("TARVELIN (v");
  return at == std::string::npos ? err : err.substr(at);
}

// The sample program: A, A$ and A% with a lower-case a, keywords in a remark
// and in a literal, REMARK, 1E5, &HFF, GOTO100, DATA, a name longer than 20
// characters, an unterminated literal, a CR alone, B200, 65636 and PREMIUM,
// then a Ctrl-Z line and one more line that only the label scan reads.
TEST(CrossReferenceJob, WritesEachModesReportOfTheSampleProgram) {
  struct Row {
    const char* name;
    const char* option;
    const char* fixture;
  } rows[] = {
      {"keywords", "/k", "xref_program_k.out"},
      {"variables", "/V", "xref_program_v.out"},
      {"both", "/x", "xref_program_x.out"},
      {"labels", "/l", "xref_program_l.out"},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write("IN.BAS", read_fixture("xref_program.bas"));
    ToolResult r = dir.run({row.option, "IN.BAS", "OUT.TXT"});
    EXPECT_EQ(r.status, 0) << row.name;
    EXPECT_EQ(mask_times(dir.read("OUT.TXT")), read_fixture(row.fixture)) << row.name;
  }
}

TEST(CrossReferenceJob, ShowsBothPhasesWithTheirStars) {
  ScratchDir dir;
  dir.write("IN.BAS", read_fixture("xref_program.bas"));
  ToolResult r = dir.run({"/x", "IN.BAS", "OUT.TXT"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kVersionLine +
                       "Each * represents one line of code.\n"
                       "\nEach * represents one line of cross-reference output file.\n");
  // 15 physical lines up to the Ctrl-Z line, 26 entries.
  EXPECT_EQ(err_after_notice(r),
            "TARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Input File: IN.BAS\r\n"
            "Reading IN.BAS and making Keywords and Variables crossref table.\n" +
                std::string(15, '*') +
                "Writing Keywords and Variables cross-reference file OUT.TXT\n" +
                std::string(26, '*') +
                "\r\nTARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Output File:  OUT.TXT\r\n"
                "All done.\tElapsed time for run was:  HH:MM:SS\r\n");
}

// The label scan reads past the Ctrl-Z line (16 stars), the reading phase
// stops at it (15), and three labels are written.
TEST(CrossReferenceJob, LabelsScanFirstThenReadAndWrite) {
  ScratchDir dir;
  dir.write("IN.BAS", read_fixture("xref_program.bas"));
  ToolResult r = dir.run({"/l", "IN.BAS", "OUT.TXT"});
  EXPECT_EQ(r.status, 0);
  std::string combined = mask_times(r.combined);
  std::string expected =
      "Each * represents one line of code.\n"
      "Scanning IN.BAS for line numbers used as labels\n" +
      std::string(16, '*') +
      "\n"
      "Each * represents one line of code.\n"
      "Reading IN.BAS and making Line Number Labels crossref table.\n" +
      std::string(15, '*') +
      "\nEach * represents one line of cross-reference output file.\n"
      "Writing Line Number Labels cross-reference file OUT.TXT\n***\r\n";
  EXPECT_NE(combined.find(expected), std::string::npos) << combined;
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
  EXPECT_EQ(mask_times(dir.read("OUT.TXT")),
            report("Variables", "                 N15:  " + seven + kRowBreak + next_seven +
                                    kRowBreak + "\t  15\r\n" +
                                    "                  N7:  " + seven + "\r\n" +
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
  } rows[] = {
      {"empty, keywords", "", "/k", "Keywords"},
      {"empty, labels", "", "/l", "Line Number Labels"},
      {"Ctrl-Z first, variables", "\x1a" "A = 1\r\nB = 2\r\n", "/v", "Variables"},
      {"Ctrl-Z first, both", "\x1a" "PRINT X\r\n", "/x", "Keywords and Variables"},
      {"Ctrl-Z first, labels", "\x1a" "10 GOTO 10\r\n", "/l", "Line Number Labels"},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write("IN.BAS", row.input);
    ToolResult r = dir.run({row.option, "IN.BAS", "OUT.TXT"});
    EXPECT_EQ(r.status, 0) << row.name;
    EXPECT_EQ(mask_times(dir.read("OUT.TXT")), report(row.title, "")) << row.name;
    std::string reading = std::string("making ") + row.title + " crossref table.\n*Writing ";
    EXPECT_NE(r.err.find(reading), std::string::npos) << row.name << "\n" << r.err;
    std::string writing = std::string(row.title) + " cross-reference file OUT.TXT\n\r\n";
    EXPECT_NE(r.err.find(writing), std::string::npos) << row.name << "\n" << r.err;
  }
}

// The output is created only after the whole input was read: every star of
// the reading phase comes before the failure, and no file is left.
TEST(CrossReferenceJob, AnOutputThatCannotBeCreatedAbortsAfterReading) {
  ScratchDir dir;
  dir.write("IN.BAS", "10 A = 1\r\n20 B = 2\r\n30 C = 3\r\n");
  ToolResult r = dir.run({"/v", "IN.BAS", "NONE/OUT.TXT"});
  EXPECT_EQ(r.status, 1);
  std::string tail =
      "Reading IN.BAS and making Variables crossref table.\n****"
      "\nEach * represents one line of cross-reference output file.\n"
      "Writing Variables cross-reference file NONE/OUT.TXT\n"
      "\a\nCan't open 'NONE/OUT.TXT' for output.\a\nError:   The disk directory is probably full.\n"
      "\n  Aborting . . .\a\n";
  std::string combined = r.combined;
  ASSERT_GE(combined.size(), tail.size()) << combined;
  EXPECT_EQ(combined.substr(combined.size() - tail.size()), tail);
  EXPECT_FALSE(dir.exists("NONE/OUT.TXT"));
}

// A physical line number of five digits is written whole.
TEST(CrossReferenceJob, WritesWideLineNumbersWhole) {
  std::string program = "X = 1\r\n" + std::string(12344, '\n') + "X = 2: Y = X\r\n";
  ScratchDir dir;
  dir.write("IN.BAS", program);
  ToolResult r = dir.run({"/v", "IN.BAS", "OUT.TXT"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(mask_times(dir.read("OUT.TXT")),
            report("Variables", "                   X:  \t   1\t12346\r\n"
                                "                   Y:  \t12346\r\n"));
}

// Every one of 65529 lines is a label that the line before jumps to: the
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
  for (std::size_t at = out.find(":  \t"); at != std::string::npos; at = out.find(":  \t", at + 1)) {
    ++entries;
  }
  EXPECT_EQ(entries, 65529u);
}

}  // namespace
}  // namespace tarvelin
