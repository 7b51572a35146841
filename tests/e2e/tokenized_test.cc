// Input files in the interpreter's binary forms: the tokenized form is read as
// its text listing, for every job; the protected form, BSAVE images and
// QuickBASIC's binary form are refused, as are damaged tokenized files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/tokenized_runs.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

using Job = std::vector<std::string>;

// Each entry holds the option word and then its parameter words, without file names. The jobs that
// take parameters appear with and without them, so a tokenized input is also tried under changed
// settings.
const Job kEveryJob[] = {{"/a"}, {"/d"},        {"/r"}, {"/r", "100,,5"}, {"/r", "1000,60,100"},
                         {"/i"}, {"/i", "4,X"}, {"/s"}, {"/k"},           {"/v"},
                         {"/x"}, {"/l"}};

// The fixtures as the emulator saved them, SAVE and SAVE ,A: every job gives
// the same output and console from both.
TEST(TokenizedInput, EveryJobGivesWhatTheTextSaveGives) {
  for (const char* name :
       {"tokenized_keywords", "tokenized_numbers", "tokenized_text", "tokenized_tight"}) {
    std::string tokenized = read_fixture(std::string(name) + ".tok");
    std::string text = read_fixture(std::string(name) + ".asc");
    for (const Job& job : kEveryJob) {
      // Joins the job's words, each after a blank, so a failure reads like "tokenized_text /r
      // 100,,5". An empty string from the comparison means that the two runs agreed. A mismatch
      // doesn't end the loops, so one test run reports on all 48 pairs of fixture and job.
      std::string words;
      for (const std::string& w : job) words += " " + w;
      EXPECT_EQ(compare_job_runs(job, tokenized, text), "") << name << words;
    }
  }
}

TEST(TokenizedInput, TheInputFileIsLeftAsItWas) {
  ScratchDir dir;
  std::string tokenized = read_fixture("tokenized_text.tok");
  dir.write("P.BAS", tokenized);
  ToolResult r = dir.run({"/s", "P.BAS", "OUT.BAS"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(dir.read("P.BAS"), tokenized);
  // Searching for the two texts joined as one string also checks their order: on the error stream
  // the tokenized notice must stand directly before the job's own heading.
  EXPECT_NE(r.err.find(tokenized_line("P.BAS") + "Removing REMark statements from P.BAS"),
            std::string::npos)
      << r.err;
}

// Each refused or damaged file: one error line, status 1, no output file, and
// an output file that was there before left as it was.
struct Refusal {
  const char* name;
  // The option word must come first, since expect_refused puts the file names between it and the
  // parameters.
  Job job;
  std::string input;
  std::string message;  // the abort message, after "Error: "
};

void expect_refused(const Refusal& row) {
  // A fresh folder for each pass keeps the case without an output file apart from the case with
  // one.
  for (bool output_there : {false, true}) {
    ScratchDir dir;
    dir.write("P.BAS", row.input);
    if (output_there) dir.write("OUT.BAS", "10 KEEP ME\r\n");
    // Builds the command line in the order option, input, output, parameters: {"/r", "100,,5"}
    // becomes /r P.BAS OUT.BAS 100,,5.
    Job args{row.job[0], "P.BAS", "OUT.BAS"};
    args.insert(args.end(), row.job.begin() + 1, row.job.end());
    ToolResult r = dir.run(args);
    EXPECT_EQ(r.status, 1) << row.name;
    // Only the end of standard output is compared, because a run writes its opening lines before
    // the error.
    EXPECT_TRUE(r.out.ends_with("\a\nError: " + row.message + "\n  Aborting . . .\a\n"))
        << row.name << "\n"
        << r.out;
    EXPECT_EQ(r.err.find("Reading"), std::string::npos) << row.name << ": a pass began";
    if (output_there) {
      // Comparing the old content, not just the file's presence, also catches a run that empties
      // the output before it refuses the input.
      EXPECT_EQ(dir.read("OUT.BAS"), "10 KEEP ME\r\n") << row.name;
    } else {
      EXPECT_FALSE(dir.exists("OUT.BAS")) << row.name;
    }
    EXPECT_EQ(dir.read("P.BAS"), row.input) << row.name;
  }
}

TEST(TokenizedInput, RefusesTheFormsItCannotRead) {
  const std::string program = "\x10\x12\x0a\x00\x91\x00\x00\x00\x1a";
  // The first byte decides the form: 0xFE, 0xFD or 0xFC. The last row holds that byte alone, so
  // the refusal can't depend on what follows it.
  const Refusal rows[] = {
      {"protected",
       {"/a"},
       "\xfe" + program,
       "P.BAS is a protected BASIC program (saved with ,P), which cannot be read; use an "
       "unprotected copy saved as text with SAVE \"X\",A"},
      {"protected, /r",
       {"/r", "100,,5"},
       "\xfe" + program,
       "P.BAS is a protected BASIC program (saved with ,P), which cannot be read; use an "
       "unprotected copy saved as text with SAVE \"X\",A"},
      {"BSAVE image",
       {"/d"},
       std::string("\xfd\x00\xb8\x00\x00\x10\x00", 7) + program,
       "P.BAS is a BSAVE memory image, not a program; use the program's text save, SAVE \"X\",A"},
      {"QuickBASIC binary",
       {"/k"},
       std::string("\xfc\x00\x01\x00", 4) + program,
       "P.BAS is a QuickBASIC binary program; save it as text with QuickBASIC's Save As > Text"},
      {"QuickBASIC binary, /i",
       {"/i", "4,X"},
       "\xfc",
       "P.BAS is a QuickBASIC binary program; save it as text with QuickBASIC's Save As > Text"},
  };
  for (const Refusal& row : rows) expect_refused(row);
}

TEST(TokenizedInput, RefusesDamagedFilesNamingTheOffset) {
  const std::string damaged = "P.BAS is a damaged tokenized BASIC program: ";
  // Offsets count from 0 at the leading 0xFF, so the first line link is at byte 1. In the row with
  // numbers going down, the second link is at bytes 7 and 8 and its line number, 10, at byte 9.
  // Inputs with zero bytes are given their length, as a plain literal would end at the first zero.
  const Refusal rows[] = {
      {"cut in the middle of a line",
       {"/s"},
       std::string("\xff\x16\x12\x0a\x00\x91\x20", 7),
       damaged + "the line that starts here has no end before the end of the file (at byte 1)"},
      {"unknown token",
       {"/a"},
       std::string("\xff\x16\x12\x0a\x00\x41\x80\x00\x00\x00\x1a", 11),
       damaged + "unknown token 0x80 (at byte 6)"},
      {"line numbers going down",
       {"/x"},
       std::string("\xff\x15\x12\x14\x00\x91\x00\x1b\x12\x0a\x00\x81\x00\x00\x00", 15),
       damaged + "line 10 does not follow line 20 (at byte 9)"},
      {"link past the end",
       {"/r"},
       std::string("\xff\x15\x12\x0a\x00\x91\x00\xff\x7f\x14\x00\x81\x00\x00\x00", 15),
       damaged + "a line link points past the end of the file (at byte 7)"},
      {"only the first byte",
       {"/i"},
       "\xff\x01",
       damaged + "the file ends inside a line link (at byte 1)"},
  };
  for (const Refusal& row : rows) expect_refused(row);
}

// A text program is read as it stands, whatever its later bytes.
TEST(TokenizedInput, OtherFirstBytesAreText) {
  // 0xFB lies just below the first bytes that the tests above have refused or read as tokenized.
  // With "1" the line becomes an ordinary one numbered 10.
  for (std::string first : {"\xfb", "\x80", "1"}) {
    ScratchDir dir;
    std::string input = first + "0 PRINT \xff\xfe\r\n";
    dir.write("P.BAS", input);
    ToolResult r = dir.run({"/s", "P.BAS", "OUT.BAS"});
    EXPECT_EQ(r.status, 0) << r.out;
    // The line has no remark to remove, so /s adds nothing but the closing Ctrl-Z, and the bytes
    // 0xFF and 0xFE inside the line must come through unchanged.
    EXPECT_EQ(dir.read("OUT.BAS"), input + "\x1a");
    EXPECT_EQ(r.err.find("tokenized"), std::string::npos);
  }
}

}  // namespace
}  // namespace tarvelin::testing
