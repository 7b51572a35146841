/*
 * Feeds whole programs line by line to a LineNumberer and compares each rebuilt line, byte for
 * byte, with the one expected. The numberer carries its count from line to line, so the lines of a
 * row must go in order to the same object, while another row needs a new one. A table holds the
 * short programs; a separate test takes one long line whose tabs make it grow inside the numberer
 * before it shrinks again.
 */
#include "lines/add_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tarvelin {
namespace {

using namespace std::string_view_literals;

// Each row is a program fed line by line to one numberer.
TEST(LineNumberer, NumbersEveryLine) {
  // The count is kept in 32 bits and its low 16 are printed: -5 comes out as 65531 and the next
  // count, -4, as 65532.
  struct Row {
    const char* name;
    // lines[i] must come out as expected[i]. Text with a NUL in it carries the sv suffix, since a
    // view made from a plain literal ends at the first NUL.
    std::vector<std::string_view> lines, expected;
  } rows[] = {
      {"numbered then unnumbered",
       {"10 PRINT X\r\n", "PRINT Y\r\n"},
       {"10 PRINT X\r\n", "11 PRINT Y\r\n"}},
      {"no numbers at all, blank line included",
       {"A\r\n", "\r\n", "B\r\n"},
       {"1 A\r\n", "2 '\r\n", "3 B\r\n"}},
      {"count follows a number, duplicates kept",
       {"100 X\r\n", "A\r\n", "B\r\n", "C\r\n", "102 Y\r\n", "D\r\n"},
       {"100 X\r\n", "101 A\r\n", "102 B\r\n", "103 C\r\n", "102 Y\r\n", "103 D\r\n"}},
      {"empty line after 20", {"20 X\r\n", "\r\n"}, {"20 X\r\n", "21 '\r\n"}},
      {"number only", {"30\r\n"}, {"30 '\r\n"}},
      {"blanks only", {"30 X\r\n", "   \r\n"}, {"30 X\r\n", "31   '\r\n"}},
      {"number 0 counts as none", {"0 REM\r\n"}, {"1 REM\r\n"}},
      {"0 alone", {"0\r\n"}, {"1 '\r\n"}},
      {"0 after blanks keeps its text", {"  0 X\r\n"}, {"1  0 X\r\n"}},
      {"wraps to 0 in 32 bits", {"4294967296 X\r\n"}, {"1 X\r\n"}},
      {"leading zeros go", {"00040 PRINT\r\n"}, {"40 PRINT\r\n"}},
      {"missing blank inserted", {"50PRINT\r\n"}, {"50 PRINT\r\n"}},
      {"indented by a tab", {"10 X\r\n", "\tPRINT\r\n"}, {"10 X\r\n", "11\t  PRINT\r\n"}},
      {"number, tab, statement unchanged", {"10\tPRINT\r\n"}, {"10\tPRINT\r\n"}},
      {"blanks in quotes stay", {"10 \"AB   C\"\r\n"}, {"10 \"AB   C\"\r\n"}},
      {"blanks between words reach a stop", {"10 XAB   C\r\n"}, {"10 XAB\t C\r\n"}},
      {"blanks in a remark reach a stop", {"10 'AB   C\r\n"}, {"10 'AB\t C\r\n"}},
      {"trailing blanks and tabs go", {"10 X  \t \r\n"}, {"10 X\r\n"}},
      {"last line without a line end", {"10 X\r\n", "20 Y"}, {"10 X\r\n", "20 Y\r\n"}},
      {"unnumbered last line without a line end", {"10 X\r\n", "Y"}, {"10 X\r\n", "11 Y\r\n"}},
      {"low 16 bits, count goes on in 32",
       {"65536 X\r\n", "Y\r\n", "65537 Z\r\n", "131071 W\r\n"},
       {"0 X\r\n", "1 Y\r\n", "1 Z\r\n", "65535 W\r\n"}},
      {"largest line numbers", {"65529 X\r\n", "Y\r\n"}, {"65529 X\r\n", "65530 Y\r\n"}},
      // The number text is the whole span the parse read: blanks, sign and digits.
      {"number after blanks", {"  20 GOTO 10\r\n"}, {"20 GOTO 10\r\n"}},
      {"number after a tab", {"\t20 X\r\n"}, {"20 X\r\n"}},
      {"plus sign", {"+20 X\r\n"}, {"20 X\r\n"}},
      {"minus sign", {"-5 X\r\n", "Y\r\n"}, {"65531 X\r\n", "65532 Y\r\n"}},
      {"number after blanks keeps its own indentation", {"  20   X\r\n"}, {"20   X\r\n"}},
      // Lines that end in a bare line feed.
      {"bare line feed after a number", {"20\n"}, {"20 '\r\n"}},
      {"bare line feed, empty line",
       {"20 X\n", "\n", "  \n"},
       {"20 X\r\n", "21 '\r\n", "22  '\r\n"}},
      {"bare line feeds, statements", {"20 X\n", "Y\n"}, {"20 X\r\n", "21 Y\r\n"}},
      // NUL is an ordinary byte.
      {"NUL inside a statement", {"10 A\0B  \r\n"sv}, {"10 A\0B\r\n"sv}},
      {"NUL at the start", {"10 X\r\n", "\0X\r\n"sv}, {"10 X\r\n", "11 \0X\r\n"sv}},
      {"blank then Ctrl-Z is an ordinary line",
       {"10 X\r\n", " \x1aX\r\n"},
       {"10 X\r\n", "11 \x1aX\r\n"}},
      {"form feed kept as indentation", {"10 X\r\n", "\fY\r\n"}, {"10 X\r\n", "11 \fY\r\n"}},
  };
  std::string written;
  for (const auto& row : rows) {
    // A new numberer starts at 0, so a first line without a number gets 1 whatever the row before
    // ended on.
    LineNumberer numberer;
    // Stops the test before the loop could read past the end of expected.
    ASSERT_EQ(row.lines.size(), row.expected.size()) << row.name;
    for (std::size_t i = 0; i < row.lines.size(); ++i) {
      numberer.number(row.lines[i], written);
      EXPECT_EQ(written, row.expected[i]) << row.name << ", line " << i + 1;
    }
  }
}

TEST(LineNumberer, NeverCutsALongRebuiltLine) {
  // 257 characters whose tabs expand far beyond the read limit.
  std::string line = "10 PRINT";
  // The text so far fills columns 0 to 7, so each tab is worth a full eight blanks: 957 characters
  // once expanded, against 257 read.
  line.append(100, '\t');
  line.append("\"");
  line.append(145, 'A');
  line.append("\"\r\n");
  std::string written;
  LineNumberer numberer;
  numberer.number(line, written);
  // The 800 blanks before the quote fold back into 100 tabs, so the line returns unchanged.
  EXPECT_EQ(written, line);
}

}  // namespace
}  // namespace tarvelin
