/*
 * Runs small programs through a LineRenumberer with a handmade table and compares the rebuilt text
 * and the reports with what each row expects. rewrite_all() fills the table, keeps one renumberer
 * for all lines of a program and collects both results, while undefined() spells out an expected
 * report. The order of lines within a row matters: the renumberer hands out table entries by
 * position, and it indents an unnumbered line to suit the last numbered one.
 */
#include "renumber/renumber_rewrite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvelin {
namespace {

using namespace std::string_literals;
using Table = std::vector<TranslateEntry>;

// The output of a whole program run together, so a row also shows which reports come and in what
// order, but not which call gave them.
struct Rewritten {
  std::string lines;
  std::string notes;
};

// Rewrites the lines one after another, as pass 2 reads them.
Rewritten rewrite_all(const Table& entries, const std::vector<std::string>& lines) {
  // Must outlive the renumberer, which keeps a reference to it and a cursor into it.
  TranslateTable table;
  // append() needs old numbers that ascend strictly and new numbers other than 0, so the tables in
  // the rows are written that way.
  for (const TranslateEntry& entry : entries) table.append(entry);
  // One object for all lines: a new one per line would start again at the first entry and forget
  // that a numbered line has been seen.
  LineRenumberer renumberer(table);
  Rewritten result;
  // Shows that rewrite() clears the notes first; if it did not, this text would turn up in the
  // result of the first line.
  std::string notes = "left over";
  for (const std::string& line : lines) {
    // Copied at once, because the view points into the renumberer's own buffer, which the next
    // call overwrites.
    result.lines += renumberer.rewrite(line, notes);
    result.notes += notes;
  }
  return result;
}

// Takes the number as text, for references that fit no number type. A reference in an unnumbered
// line is reported with old 0 and new 0, even when a numbered line came before it.
std::string undefined(std::string_view number, unsigned old_line, unsigned new_line) {
  return "\nUndefined line " + std::string(number) + " in old " + std::to_string(old_line) +
         " (new " + std::to_string(new_line) + ")\n";
}

std::string undefined(unsigned number, unsigned old_line, unsigned new_line) {
  return undefined(std::to_string(number), old_line, new_line);
}

TEST(LineRenumberer, RewritesNumbersAndReferences) {
  // Each new number is one digit longer than the old one, so the text behind it moves a column to
  // the right and tabs have to be worked out anew.
  const Table t10 = {{10, 100}, {20, 110}, {30, 120}, {40, 130}, {50, 140}};
  const Table t100 = {{100, 1000}, {200, 2000}, {300, 3000}};
  const Table only_10 = {{10, 100}};
  struct Row {
    const char* name;
    // A row with a braced table binds this to a temporary, which aggregate initialization with
    // braces keeps alive as long as rows itself.
    const Table& table;
    // The row with NUL bytes needs the s suffix on its literals, as a string made from a plain
    // literal would end at the first NUL.
    std::vector<std::string> lines;
    // Tabs follow from the new columns. In "100\tON" the tab expands to 5 blanks; behind 1000 they
    // reach column 9, which is a tab to 8 and one blank. "\tB" after 10, now 100, has 8 blanks,
    // gives up 2 and gets 3, and the resulting 9 again make a tab and one blank. Going from 1000
    // to 10, 5 blanks less 4 plus 2 leave 3.
    std::string expected;
    // Rows that leave this out expect no report at all, which the loop checks for them too.
    std::string notes = "";
  } rows[] = {
      {"GOTO, THEN and ELSE",
       t10,
       {"10 GOTO 20\r\n", "20 IF X THEN 10 ELSE 20\r\n"},
       "100 GOTO 110\r\n110 IF X THEN 100 ELSE 110\r\n"},
      {"lower case keywords, THEN without a blank",
       t10,
       {"10 if x then20 else goto 10\r\n"},
       "100 if x then110 else goto 100\r\n"},
      {"a list keeps its commas and blanks",
       t10,
       {"10 ON X GOTO 10 ,20, 10\r\n"},
       "100 ON X GOTO 100 ,110, 100\r\n"},
      {"a list without commas ends at the colon",
       t10,
       {"10 ON X GOSUB 10 20 : PRINT 20\r\n"},
       "100 ON X GOSUB 100 110 : PRINT 20\r\n"},
      {"a number after the statement stays",
       t10,
       {"10 GOTO 10: PRINT 20\r\n"},
       "100 GOTO 100: PRINT 20\r\n"},
      {"ERL and RESUME",
       t10,
       {"10 IF ERL = 20 THEN RESUME 10\r\n"},
       "100 IF ERL = 110 THEN RESUME 100\r\n"},
      {"ERL with <>", t10, {"10 IF ERL<>20 THEN 30\r\n"}, "100 IF ERL<>110 THEN 120\r\n"},
      {"GOSUB, RETURN, RESTORE and RUN",
       t10,
       {"10 GOSUB 20: RETURN 30: RESTORE 40: RUN 50\r\n"},
       "100 GOSUB 110: RETURN 120: RESTORE 130: RUN 140\r\n"},
      {"a literal and a remark hide references",
       t10,
       {"10 PRINT \"GOTO 10\": GOTO 20 ' GOTO 10\r\n"},
       "100 PRINT \"GOTO 10\": GOTO 110 ' GOTO 10\r\n"},
      {"REM hides references",
       t10,
       {"10 GOSUB 20: REM GOTO 10\r\n"},
       "100 GOSUB 110: REM GOTO 10\r\n"},
      {"leading zeros in a reference", t10, {"10 GOTO 0020\r\n"}, "100 GOTO 110\r\n"},
      {"a numbered line beyond the table keeps its number",
       only_10,
       {"10 GOTO 20\r\n", "20 GOTO 10\r\n"},
       "100 GOTO 20\r\n20 GOTO 100\r\n",
       undefined(20, 10, 100)},
      {"GOTO 0 is neither changed nor reported",
       t10,
       {"10 ON ERROR GOTO 0\r\n"},
       "100 ON ERROR GOTO 0\r\n"},
      // DATA holds data up to the colon that ends it
      {"an apostrophe in DATA, then a GOTO",
       t10,
       {"10 DATA IT'S: GOTO 20\r\n"},
       "100 DATA IT'S: GOTO 110\r\n"},
      {"a GOTO in DATA", t10, {"10 DATA GOTO 20, REM 30\r\n"}, "100 DATA GOTO 20, REM 30\r\n"},
      // GO TO and GO SUB, lists included
      {"GO TO and GO SUB", t10, {"10 GO TO 20: GO  SUB 30\r\n"}, "100 GO TO 110: GO  SUB 120\r\n"},
      {"ON ... GO TO list",
       t10,
       {"10 ON X GO TO 20, 30 40\r\n"},
       "100 ON X GO TO 110, 120 130\r\n"},
      {"GO ending a name is no jump",
       t10,
       {"10 FOR I = ALGO TO 20\r\n"},
       "100 FOR I = ALGO TO 20\r\n"},
      // above 65529 a reference names no line: copied as typed, reported with its value
      {"65546 is not 10",
       t10,
       {"10 GOTO 65546\r\n"},
       "100 GOTO 65546\r\n",
       undefined(65546, 10, 100)},
      {"99999", t10, {"10 GOTO 99999\r\n"}, "100 GOTO 99999\r\n", undefined(99999, 10, 100)},
      {"65530 is the lowest",
       {{10, 100}, {65530, 110}},
       {"10 GOTO 65530\r\n", "65530 GOTO 10\r\n"},
       "100 GOTO 65530\r\n110 GOTO 100\r\n",
       undefined(65530, 10, 100)},
      {"leading zeros stay, the report shows the value",
       t10,
       {"10 GOTO 0099999\r\n"},
       "100 GOTO 0099999\r\n",
       undefined(99999, 10, 100)},
      {"more digits than any number type holds",
       t10,
       {"10 GOSUB 18446744073709551626\r\n"},
       "100 GOSUB 18446744073709551626\r\n",
       undefined("18446744073709551626", 10, 100)},
      {"in a list, which goes on after it",
       t10,
       {"10 ON X GOTO 10, 65536, 20\r\n"},
       "100 ON X GOTO 100, 65536, 110\r\n",
       undefined(65536, 10, 100)},

      // undefined references
      {"undefined in a numbered line",
       t10,
       {"10 X\r\n", "20 GOTO 999\r\n"},
       "100 X\r\n110 GOTO 999\r\n",
       undefined(999, 20, 110)},
      {"undefined in an unnumbered line after a numbered one",
       t10,
       {"10 X\r\n", "   GOTO 999\r\n"},
       "100 X\r\n    GOTO 999\r\n",
       undefined(999, 0, 0)},
      {"undefined in a line before any numbered one",
       t10,
       {"GOTO 999\r\n"},
       "GOTO 999\r\n",
       undefined(999, 0, 0)},
      {"an undefined reference loses its leading zeros",
       t10,
       {"10 GOTO 0999\r\n"},
       "100 GOTO 999\r\n",
       undefined(999, 10, 100)},
      {"undefined in the middle of a list",
       t10,
       {"10 ON X GOTO 10, 99, 20\r\n"},
       "100 ON X GOTO 100, 99, 110\r\n",
       undefined(99, 10, 100)},
      {"every reference of a program without numbers is undefined",
       {},
       {"GOTO 10\r\n", "GOSUB 20\r\n"},
       "GOTO 10\r\nGOSUB 20\r\n",
       undefined(10, 0, 0) + undefined(20, 0, 0)},

      // the line's own number
      {"a line of only its number", t10, {"10\r\n", "20"}, "100\r\n110\r\n"},
      {"leading zeros in the own number",
       t10,
       {"10 A\r\n", "0020 GOTO 10\r\n"},
       "100 A\r\n110 GOTO 100\r\n"},
      {"blanks before the own number", t10, {" 10 X\r\n", "\t20 Y\r\n"}, "100 X\r\n110 Y\r\n"},
      {"a sign before the own number", t10, {"+10 X\r\n"}, "100 X\r\n"},
      {"70000 is replaced whole", {{4464, 10}}, {"70000 X\r\n"}, "10 X\r\n"},
      {"a line read as 0 is unnumbered and keeps its digits",
       t10,
       {"10 A\r\n", "0 X\r\n"},
       "100 A\r\n   0 X\r\n"},
      {"65536 reads as 0 and keeps its digits",
       t10,
       {"10 A\r\n", "65536 GOTO 10\r\n"},
       "100 A\r\n   65536 GOTO 100\r\n"},

      // unnumbered lines
      {"moved right as the numbered line above",
       t100,
       {"100 PRINT\r\n", "    PRINT X\r\n"},
       "1000 PRINT\r\n     PRINT X\r\n"},
      {"moved left as the numbered line above",
       {{1000, 10}},
       {"1000 PRINT\r\n", "     PRINT X\r\n"},
       "10 PRINT\r\n   PRINT X\r\n"},
      {"text within the number's columns is kept",
       {{7, 10}, {30, 20}},
       {"7 X\r\n", "30 Y\r\n", "GOTO 7\r\n"},
       "10 X\r\n20 Y\r\n  GOTO 10\r\n"},
      {"fewer blanks than the number's columns",
       t100,
       {"100 A\r\n", " B\r\n"},
       "1000 A\r\n    B\r\n"},
      {"an empty line after a numbered one becomes blanks",
       t100,
       {"100 A\r\n", "\r\n"},
       "1000 A\r\n    \r\n"},
      {"an empty line before any numbered one", t100, {"\r\n", "100 A\r\n"}, "\r\n1000 A\r\n"},
      {"a tab-indented line after a numbered one",
       t10,
       {"10 A\r\n", "\tB\r\n"},
       "100 A\r\n\t B\r\n"},

      // whitespace
      {"the example: a tab after the number, a literal",
       t100,
       {"100\tON K GOSUB 200, 300:PRINT \"GOTO 300\"\r\n"},
       "1000\t ON K GOSUB 2000, 3000:PRINT \"GOTO 300\"\r\n"},
      {"blanks after a reference at the end are kept",
       t10,
       {"10 GOTO 20   \r\n"},
       "100 GOTO 110   \r\n"},
      {"blanks after the own number at the end are kept", t10, {"10   \r\n"}, "100   \r\n"},
      // Runs only in the gap after the own number or inside literals: the gap
      // is converted at its new column, the rest stands.
      {"a gap of tabs and blanks, blanks in a literal",
       t10,
       {"10\tPRINT \"a  b\"\r\n", "20 \t GOTO 10\r\n"},
       "100\t PRINT \"a  b\"\r\n110\t  GOTO 100\r\n"},
      {"a tab in a literal stays expanded",
       t10,
       {"10  PRINT \"a\tb\"\r\n"},
       "100  PRINT \"a    b\"\r\n"},
      {"a vertical tab in the gap is kept", t10, {"10\v GOTO 10\r\n"}, "100\v GOTO 100\r\n"},
      {"tabs after text right behind the number",
       t10,
       {"10PRINT\t\tA\r\n", "20 GOTO 10\r\n"},
       "100PRINT\t A\r\n110 GOTO 100\r\n"},
      {"a run after the text", t10, {"10 PRINT X;       Y\r\n"}, "100 PRINT X;\t   Y\r\n"},
      {"blanks after other text at the end go", t10, {"10 PRINT X  \t \r\n"}, "100 PRINT X\r\n"},
      {"blanks reaching a tab stop become a tab",
       t10,
       {"10 X       = 1\r\n"},
       "100 X\t    = 1\r\n"},
      {"any line end becomes CR LF",
       t10,
       {"10 A\n", "20 B\r\r\n", "30 C"},
       "100 A\r\n110 B\r\n120 C\r\n"},
      {"NUL bytes are kept",
       t10,
       {"10 PRINT \"\0\": GOTO 20\r\n"s},
       "100 PRINT \"\0\": GOTO 110\r\n"s},
  };
  // Blanks at a line end are kept or dropped by what they follow: behind the own number or a
  // translated reference they are copied along with it, behind other text they are trimmed with
  // the tail.
  for (const Row& row : rows) {
    // Each row gets a new table and renumberer, so no indentation or table position reaches the
    // next row.
    Rewritten r = rewrite_all(row.table, row.lines);
    EXPECT_EQ(r.lines, row.expected) << row.name;
    EXPECT_EQ(r.notes, row.notes) << row.name;
  }
}

// A rebuilt line may be longer than any line read: nothing is cut.
TEST(LineRenumberer, NeverCutsALongLine) {
  // Each number has one digit and its replacement five, the greatest growth a written number can
  // have.
  std::string line = "9";
  std::string expected = "10000";
  for (int i = 0; i < 30; ++i) {
    line += ":GOTO 9";
    expected += ":GOTO 10000";
  }
  ASSERT_LT(line.size(), 257u);
  // The line end is added only here, which keeps it out of the length checked above.
  Rewritten r = rewrite_all({{9, 10000}}, {line + "\r\n"});
  EXPECT_EQ(r.lines, expected + "\r\n");
}

}  // namespace
}  // namespace tarvelin
