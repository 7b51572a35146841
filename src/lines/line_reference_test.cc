/*
 * Runs a table of statement lines through the reference search and compares the digit positions it
 * gives with those expected. Each line is walked twice: once with a fresh search for every step,
 * and once with a single finder that keeps what it has read between steps. Both walks restart just
 * past the digits of the last reference, and both must give the same list.
 */
#include "lines/line_reference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/text.h"

namespace tarvelin {
namespace {

// Every reference the finder gives, each search going on just past the digits
// of the one before, as the renumber rewrite walks a line.
std::vector<std::size_t> all_references(std::string_view line, std::size_t start) {
  std::vector<std::size_t> found;
  // Each step builds a new finder, so nothing is carried over and this walk shows what a search
  // from any start gives on its own. Going on past the digits, not past a whole list, is why "GOTO
  // 10,20,30" yields one position: from the comma on no keyword stands.
  for (std::size_t pos = find_line_reference(line, start); pos != std::string_view::npos;
       pos = find_line_reference(line, skip_digits(line, pos))) {
    found.push_back(pos);
    if (found.size() > line.size()) break;  // a finder that stands still
  }
  return found;
}

// The same walk with one finder for the whole line.
std::vector<std::size_t> all_references_in_one_pass(std::string_view line, std::size_t start) {
  std::vector<std::size_t> found;
  // The finder reads the line through a view and keeps the bits of the stretch it last loaded, so
  // it must be made once, outside the loop. Its starts may never go back, which holds here because
  // skipping digits only moves forward.
  LineReferenceFinder finder(line);
  for (std::size_t pos = finder.next(start); pos != std::string_view::npos;
       pos = finder.next(skip_digits(line, pos))) {
    found.push_back(pos);
    // References start at different positions, so a correct walk can't find more of them than the
    // line has characters. Breaking out turns an endless loop into a failed comparison.
    if (found.size() > line.size()) break;
  }
  return found;
}

TEST(FindLineReference, GivesTheFirstDigitOfEachReference) {
  using namespace std::string_view_literals;
  struct Row {
    const char* name;
    // A view, not a C string, so that a row may hold a NUL. Such a row needs the sv suffix:
    // without it the length would be taken up to the first NUL and the line would be empty.
    std::string_view line;
    // An index into the line, which need not be the start of a word: 4 passes over "100 " and 17
    // is the blank just after the 200.
    std::size_t start;
    // The index of each reference's first digit, past blanks and a sign: in "GOTO +20" it is 6,
    // not 5. An empty list means that the first search already gives npos.
    std::vector<std::size_t> expected;
  } rows[] = {
      // after the line's own number and the blank that follows it
      {"THEN and ELSE", "100 IF X THEN 200 ELSE 300\r\n", 4, {14, 23}},
      {"own number passed over from the start", "100 IF X THEN 200 ELSE 300\r\n", 0, {14, 23}},
      {"search from past the first", "100 IF X THEN 200 ELSE 300\r\n", 17, {23}},
      {"only the number after GOTO", "110 ON K GOTO 10,20,30\r\n", 4, {14}},
      {"a GOSUB list, then a GOTO", "ON X GOSUB 10, 20: GOTO 30", 0, {11, 24}},
      {"ERL past blank, operator, blank", "120 IF ERL <> 500 THEN 600\r\n", 4, {14, 23}},
      {"ERL past any punctuation", "IF (ERL)=(100) THEN 9", 0, {10, 20}},
      {"ERL with a sign in the run", "IF ERL=-5 THEN 6", 0, {8, 15}},
      {"each keyword", "GOSUB 1:RETURN 2:RESUME 3:RESTORE 4:RUN 5", 0, {6, 15, 24, 34, 40}},
      {"lower case", "if x then 200 else goto 300", 0, {10, 24}},
      {"no blank before the number", "170 IF A THEN100\r\n", 4, {13}},
      {"any word beginning with THE", "175 X = THEM 5\r\n", 4, {13}},
      {"sign before the digits", "GOTO +20: GOTO -30", 0, {6, 16}},
      {"leading zeros", "GOTO 0020", 0, {5}},
      {"REMARK is no remark", "170 REMARK = 1: GOTO 80\r\n", 4, {21}},
      {"REM right after a digit is no remark", "10REM GOTO 20\r\n", 0, {11}},
      {"REM after a NUL is no remark", "\0REM GOTO 5"sv, 0, {10}},
      {"REM before a byte of 128 up is no remark", "X=REM\x80: GOTO 5", 0, {13}},
      {"string literal passed over", "165 PRINT \"GOTO 90\": GOTO 95\r\n", 4, {26}},
      {"line feed ends a literal", "PRINT \"X\nGOTO 10", 0, {14}},
      {"Ctrl-Z ends a literal", "PRINT \"X\x1a GOTO 10", 0, {15}},
      {"65536 and up are references that name no line", "GOTO 65536: GOTO 99999", 0, {5, 17}},
      {"an apostrophe in DATA, then a GOTO", "20 DATA IT'S: GOTO 10\r\n", 0, {19}},
      {"a quoted colon in DATA", "DATA \"A:GOTO 5\": GOTO 6", 0, {22}},
      {"DATA not as the first word", "PRINT DATA GOTO 5", 0, {16}},
      {"GO TO and GO SUB", "GO TO 40: GO  SUB 50", 0, {6, 18}},
      {"GO TO after a line number", "10GO TO 30", 0, {8}},

      // none
      {"GOTO 0", "130 GOTO 0\r\n", 4, {}},
      {"zeros only", "GOTO 00000", 0, {}},
      {"a GOTO in DATA", "10 DATA GOTO 10, THEN 20\r\n", 0, {}},
      {"REM in DATA", "DATA X REM Y", 0, {}},
      {"GO ending a name", "FOR I = ALGO TO 3", 0, {}},
      {"RESUME NEXT", "140 RESUME NEXT\r\n", 4, {}},
      {"RESTORE and RETURN alone", "RESTORE: RETURN\r\n", 0, {}},
      {"after an apostrophe", "150 PRINT X ' GOTO 90\r\n", 4, {}},
      {"after REM", "160 REM GOTO 90\r\n", 4, {}},
      {"after REM directly behind a colon", "X=1:rem goto 5", 0, {}},
      {"REM at the start of the line", "REM GOTO 10\r\n", 0, {}},
      {"REM ending the text, then nothing", "X:REM", 0, {}},
      {"inside a literal", "PRINT \"GOTO 10\"\r\n", 0, {}},
      {"literal left open", "PRINT \"X: GOTO 10\r", 0, {}},
      {"THE at the very end", "X=THE", 0, {}},
      {"THE and one character at the end", "X=THE1", 0, {}},
      {"ERL at the end", "X=ERL", 0, {}},
      {"no keyword at all", "10 PRINT 20, 30\r\n", 0, {}},
      {"start past the end", "GOTO 10", 9, {}},
      // A quote or apostrophe after a keyword still opens a literal or remark.
      {"ERL's operators stop at a quote", "PRINT ERL;\" GOTO 100\"\r\n", 0, {}},
      {"ERL's operators stop at an apostrophe", "IF ERL' GOTO 10", 0, {}},
      {"the letter after THE is no quote", "PRINT THE\"GOTO 10\"", 0, {}},
      {"the letter after THE is no apostrophe", "X=THE'GOTO 10", 0, {}},
  };
  // The lines are all shorter than 64 characters, so the second walk loads its bits at most once
  // and answers later steps from them.
  for (const Row& row : rows) {
    // The name is printed because a failure otherwise shows only two lists of positions, which
    // many rows share.
    EXPECT_EQ(all_references(row.line, row.start), row.expected) << row.name;
    EXPECT_EQ(all_references_in_one_pass(row.line, row.start), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace tarvelin
