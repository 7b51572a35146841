/*
 * Runs tables of source and expected text through the tab and trimming routines, with the default
 * width of 8 throughout. The two conversions write into a string that is reused from row to row,
 * while trimming returns a view that is compared directly. Each table covers the empty text, line
 * ends and NUL bytes beside the ordinary cases.
 */
#include "text/whitespace.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tarvelin {
namespace {

using namespace std::string_view_literals;

struct Row {
  const char* name;
  // Rows holding a NUL use sv literals, which carry their length; a plain literal would be cut at
  // the first NUL.
  std::string_view source;
  std::string_view expected;
};

// In "A", ten blanks, "B", the first seven blanks reach column 8 and become a tab, and the other
// three stay as they fall short of the next stop. Quoted blanks are kept but still count as
// columns.
TEST(EntabLine, TurnsBlankRunsThatReachATabStopIntoTabs) {
  const Row rows[] = {
      {"empty", "", ""},
      {"number, six blanks, statement", "10      PRINT", "10\tPRINT"},
      {"single blank before a stop stays", "ABCDEFG X", "ABCDEFG X"},
      {"two blanks before a stop", "ABCDEF  X", "ABCDEF\tX"},
      {"ten leading blanks", "          X", "\t  X"},
      {"run that passes a stop", "A          B", "A\t   B"},
      {"run short of the stop stays", "AB  C", "AB  C"},
      {"sixteen blanks", "                X", "\t\tX"},
      {"trailing run reaching a stop", "ABCD    ", "ABCD\t"},
      {"trailing run short of a stop", "AB  ", "AB  "},
      {"blanks inside quotes never change", "10 \"AB   C\"", "10 \"AB   C\""},
      {"same columns outside quotes", "10 XAB   C", "10 XAB\t C"},
      {"closed quotes then blanks", "A\"B\"    C", "A\"B\"\tC"},
      {"unclosed quote holds to the end", "X\"       Y", "X\"       Y"},
      {"quote inside a remark flips too", "' don\"t      x", "' don\"t      x"},
      {"blanks inside a remark", "10 'AB   C", "10 'AB\t C"},
      {"held blanks before a tab are dropped", "AB  \tX", "AB\tX"},
      {"a tab restarts the cell", "\t       X", "\t       X"},
      {"a tab restarts the cell, full cell", "\t        X", "\t\tX"},
      {"tab inside quotes", "\"A\tB\"", "\"A\tB\""},
      {"NUL is an ordinary byte", "A\0      B"sv, "A\0\tB"sv},
      {"run reaching a stop before the line end", "10  X   \r\n", "10  X\t\r\n"},
  };
  // Starts non-empty and is never reset here, so a conversion that failed to clear its target
  // would show up in the next comparison.
  std::string target = "left over";
  for (const Row& row : rows) {
    entab_line(row.source, target);
    EXPECT_EQ(target, row.expected) << row.name;
    // The in-place form depends on this bound: output longer than the source would overrun the
    // room it is given.
    EXPECT_LE(target.size(), row.source.size()) << row.name;
  }
}

// In "AB", tab, "X", the letters fill columns 1 and 2, so the tab gives six blanks and X lands in
// column 9. CR and LF use up columns as well and do not restart the count.
TEST(DetabLine, ExpandsTabsToTheNextStop) {
  const Row rows[] = {
      {"empty", "", ""},
      {"no tabs", "10 PRINT X\r\n", "10 PRINT X\r\n"},
      {"tab at the start", "\tX", "        X"},
      {"two letters and a tab", "AB\tX", "AB      X"},
      {"seven letters and a tab", "ABCDEFG\tX", "ABCDEFG X"},
      {"tab at the start of the second cell", "ABCDEFGH\tX", "ABCDEFGH        X"},
      {"two tabs", "\t\t", "                "},
      {"line end takes a column each", "\r\n\t", "\r\n      "},
      {"carriage return inside", "AB\r\tX", "AB\r     X"},
      {"NUL takes a column", "\0\tX"sv, "\0       X"sv},
      {"blanks before a tab", "A  \tB", "A       B"},
  };
  std::string target = "left over";
  for (const Row& row : rows) {
    detab_line(row.source, target);
    EXPECT_EQ(target, row.expected) << row.name;
  }
}

// Each of the 300 tabs starts on a stop and so yields a full eight blanks, 2400 in all.
TEST(DetabLine, GrowsPastAnyLineLength) {
  std::string source(300, '\t');
  std::string target;
  detab_line(source, target);
  EXPECT_EQ(target, std::string(2400, ' '));
}

// Scanning goes from the end and stops at the first character that is not whitespace, so a NUL or
// Ctrl-Z shields whatever stands before it.
TEST(TrimRight, RemovesTrailingWhitespaceOnly) {
  const Row rows[] = {
      {"empty", "", ""},
      {"blanks only", "    ", ""},
      {"line end only", "\r\n", ""},
      {"blanks, tabs and line end", "10 PRINT X \t \r\n", "10 PRINT X"},
      {"vertical tab and form feed", "X\v\f", "X"},
      {"leading whitespace stays", " \tX", " \tX"},
      {"inner whitespace stays", "A  B", "A  B"},
      {"NUL is not whitespace", "X\0"sv, "X\0"sv},
      {"whitespace after a NUL", "X\0 \r\n"sv, "X\0"sv},
      {"Ctrl-Z is not whitespace", "X\x1a", "X\x1a"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(trim_right(row.source), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace tarvelin
