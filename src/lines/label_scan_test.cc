/*
 * Checks which line numbers the label scan marks, first on single lines, then over a file. For
 * single lines a helper makes an empty set, scans into it and reads every number back, so a number
 * marked by mistake fails a row just as a missed one does. The file test runs the whole pass in a
 * fake environment, then looks at the set, at where the input was left, and at the output once the
 * run has ended.
 */
#include "lines/label_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_environment.h"
#include "tests/support/tool_runner.h"

namespace tarvelin {
namespace {

std::vector<unsigned> marked_by(std::string_view line) {
  std::optional<LabelSet> set = label_set_create(kLabelCount);
  scan_label_line(line, *set);
  std::vector<unsigned> marked;
  // Reading back from 0 up gives rising order without repeats, whatever the order in the line: ERL
  // = 1000 before RESUME 900 gives 900, 1000.
  for (unsigned n = 0; n < kLabelCount; ++n) {
    if (label_set_test(static_cast<std::uint16_t>(n), *set) != 0) marked.push_back(n);
  }
  return marked;
}

TEST(ScanLabelLine, MarksTheNumbersAfterReferenceKeywords) {
  using namespace std::string_view_literals;
  struct Row {
    const char* name;
    std::string_view line;
    // In the row with a GOSUB inside a GOTO list, the GOTO walk marks 1, 2 and 4; 3 is hidden
    // inside the token that begins with 2 and is marked when the GOSUB there is met. In ON K GOSUB
    // ,20 nothing is read at the comma, and the walk then passes over 20 as its first token
    // without marking it.
    std::vector<unsigned> marked;
  } rows[] = {
      {"THEN and ELSE", "100 IF X THEN 200 ELSE 300\r\n", {200, 300}},
      {"GOSUB list", "110 ON K GOSUB 500, 600,700\r\n", {500, 600, 700}},
      {"list ends at a token that is no number", "120 ON K GOTO 10,20 : PRINT 30\r\n", {10, 20}},
      {"list split on blanks, colons and tabs", "ON K GOTO 1 2:3\t4,,5 X 6", {1, 2, 3, 4, 5}},
      {"list token read up to its first non-digit", "ON K GOTO 7A,8\r\n", {7, 8}},
      {"a GOSUB inside a GOTO list", "ON K GOTO 1 2GOSUB\v3 4", {1, 2, 3, 4}},
      {"list after a tab", "ON K GOTO\t9,11", {9, 11}},
      {"a list that does not start with a number", "ON K GOTO X,20", {}},
      {"a list that starts with a separator", "10 ON K GOSUB ,20", {}},
      {"the token after the list is scanned", "ON K GOTO 10,20,GOTO 30", {10, 20, 30}},
      {"ERL and RESUME", "130 IF ERL = 1000 THEN RESUME 900\r\n", {900, 1000}},
      {"ERL with <>", "130 IF ERL<>1000 THEN RESUME 900\r\n", {900, 1000}},
      {"ERL with >", "130 IF ERL > 1000 THEN RESUME 900\r\n", {900, 1000}},
      {"a name ending in ERL", "IF XERL=10 THEN 20", {10, 20}},
      {"each keyword", "GOSUB 1:RETURN 2:RESUME 3:RESTORE 4:RUN 5", {1, 2, 3, 4, 5}},
      {"lower case", "140 if x then 200 else goto 100\r\n", {100, 200}},
      {"no blank after THEN", "180 IF A THEN100\r\n", {100}},
      {"a word beginning with THE", "X = THEM 5", {5}},
      {"REMARK is no remark", "170 REMARK = 1: GOTO 80\r\n", {80}},
      {"REM after a digit is no remark", "10REM GOTO 20\r\n", {20}},
      {"literal ended by a line feed", "PRINT \"X\nGOTO 10", {10}},
      {"literal ended by Ctrl-Z", "PRINT \"X\x1a GOTO 10", {10}},
      {"a literal passed over", "PRINT \"GOTO 60\";: GOTO 70", {70}},
      {"65529 is the highest", "GOTO 65529", {65529}},
      {"leading zeros before 65529", "GOTO 0065529", {65529}},
      {"a sign; digits above 65529 name no line with one either", "GOTO -65535: GOTO +3", {3}},
      // DATA holds data up to the colon that ends it
      {"an apostrophe in DATA, then a GOTO", "20 DATA IT'S: GOTO 10\r\n", {10}},
      {"a GOTO in DATA", "DATA GOTO 10, THEN 20: GOTO 30", {30}},
      {"REM in DATA", "10 data x rem y: gosub 40", {40}},
      {"a quoted colon in DATA", "DATA \"A:GOTO 5\", GOTO 6: GOTO 7", {7}},
      {"DATA after a colon and a tab", "X=1:\tDATA GOTO 5", {}},
      {"DATA after leading blanks", "   DATA RUN 5", {}},
      {"DATA written against the number", "10DATA RUN 5", {}},
      {"a literal left open in DATA", "DATA \"A: GOTO 5", {}},
      {"a name that begins with DATA", "DATAB ELSE 5", {5}},
      {"DATA that is not the first word", "PRINT DATA GOTO 5", {5}},
      // GO TO and GO SUB
      {"GO TO and GO SUB", "30 GO TO 40: GO SUB 50\r\n", {40, 50}},
      {"GO SUB list", "ON K GO SUB 10, 20 30", {10, 20, 30}},
      {"GO TO list in lower case, blanks between", "on k go   to 10,20", {10, 20}},
      {"GO right after a digit", "10GO TO 30", {30}},
      {"GO ending a name is no jump", "FOR I = ALGO TO 3: FOR J = A1GO TO 4: X = B.GO TO 5", {}},
      {"GO and a tab", "GO\tTO 5", {}},
      {"a GO TO list after a GOTO list's last number", "ON K GOTO 1 1GO TO 2, 3", {1, 2, 3}},

      {"GOTO inside a literal", "PRINT \"GOTO 60\"\r\n", {}},
      {"after an apostrophe", "150 X = 1 ' GOTO 60\r\n", {}},
      {"after REM", "160 REM GOTO 70\r\n", {}},
      {"after REM at the start of the line", "rem goto 70", {}},
      {"after REM behind a colon", "X=1:REM:GOTO 70", {}},
      {"a literal left open", "PRINT \"X: GOTO 10\r\n", {}},
      {"zero", "190 GOTO 0: RESUME 0\r\n", {}},
      {"no number", "RESTORE: RETURN\r\n", {}},
      {"65530 and up", "GOTO 65530: GOSUB 65535", {}},
      {"65536 and up name no line", "GOTO 65536: GOTO 65546: GOTO 99999: GOTO 4294967306", {}},
      {"THE at the end of the text", "X=THE", {}},
      {"NUL before REM: no remark", "\0REM GOTO 5"sv, {5}},
      {"ERL's operators stop at a quote", "PRINT ERL;\" GOTO 100\"\r\n", {}},
      {"the letter after THE is no quote", "PRINT THE\"GOTO 10\"", {}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(marked_by(row.line), row.marked) << row.name;
  }
}

// The pass reads past a Ctrl-Z line to the end, scans each piece of an
// over-long line as a line of its own, and leaves the input at its first line.
TEST(ScanLabels, ScansEveryLineAndRewinds) {
  // 10 characters, 240 and 7 more up to the end of GOTO make 257; the second piece starts with a
  // blank and 40, with no keyword to make 40 a target.
  std::string long_line =
      "10 PRINT \"" + std::string(240, 'x') + "\": GOTO 40\r\n";  // the first read ends at GOTO
  testing::ScratchDir dir;
  // 50 and 60 stand after the Ctrl-Z line, so a pass that stopped there would leave them unmarked.
  // The last line has no line end and is scanned all the same.
  dir.write("IN.BAS", "10 GOTO 30\r\n" + long_line + "\x1a\r\n20 GOSUB 50\r\n30 RUN 60");
  testing::FakeEnvironment env;
  {
    // This Run lives only in the inner block, so it is gone before the output is compared.
    tarvelin::Run run(env);
    run.input_name = "IN.BAS";
    run.input_path = dir.file("IN.BAS");
    run.open_input();
    std::optional<LabelSet> set = label_set_create(kLabelCount);
    scan_labels(run, *set);
    for (unsigned n : {30u, 50u, 60u}) {
      EXPECT_NE(label_set_test(static_cast<std::uint16_t>(n), *set), 0) << n;
    }
    EXPECT_EQ(label_set_test(40, *set), 0)
        << "the GOTO ends the first piece, its 40 starts the next";
    // The first line comes back at once because scan_labels rewinds after the pass as well as
    // before it.
    std::string line;
    ASSERT_TRUE(run.input().read_line(line));
    EXPECT_EQ(line, "10 GOTO 30\r\n");
  }
  EXPECT_EQ(env.out, "Each * represents one line of code.\n");
  // The heading holds the date and time of the run, which change, so they are masked before
  // comparing.
  std::string err = testing::mask_times(env.err);
  // Six stars: one for 10 GOTO 30, two for the long line, one each for the Ctrl-Z line, 20 and 30.
  // The line end after them is the one scan_labels writes itself.
  EXPECT_EQ(err,
            "TARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Input File: IN.BAS\r\n"
            "Scanning IN.BAS for line numbers used as labels\n"
            "******\n");  // the long line is read in two pieces
}

}  // namespace
}  // namespace tarvelin
