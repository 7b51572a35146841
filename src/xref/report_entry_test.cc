/*
 * Checks the bytes of report entries against strings written out in full, first the rows of
 * numbers alone and then whole entries with their head. The second test passes one buffer through
 * all its calls, longest entry first, so the order of those calls is part of the check. Each
 * returned view is compared before the next call changes the buffer under it.
 */
#include "xref/report_entry.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace tarvelin {
namespace {

std::vector<std::uint32_t> lines_from(std::uint32_t first, std::size_t count) {
  std::vector<std::uint32_t> lines(count);
  std::iota(lines.begin(), lines.end(), first);
  return lines;
}

// 25 bytes in all: CR LF, blanks as wide as the head's columns, and the same colon and two blanks
// that end a head.
const std::string kRowBreak = "\r\n" + std::string(20, ' ') + ":  ";

// A break is written only when another number follows the full row: 14 numbers give one break, 15
// give two.
TEST(ReportEntry, WritesSevenNumbersToARow) {
  struct Row {
    const char* name;
    std::vector<std::uint32_t> lines;
    std::string expected;
  } rows[] = {
      {"one line", {3}, "\t   3\r\n"},
      {"the example", {3, 10, 12}, "\t   3\t  10\t  12\r\n"},
      {"7 fill one row", lines_from(1, 7), "\t   1\t   2\t   3\t   4\t   5\t   6\t   7\r\n"},
      {"8 give a second row of one", lines_from(1, 8),
       "\t   1\t   2\t   3\t   4\t   5\t   6\t   7" + kRowBreak + "\t   8\r\n"},
      {"15 give rows of 7, 7 and 1", lines_from(1, 15),
       "\t   1\t   2\t   3\t   4\t   5\t   6\t   7" + kRowBreak +
           "\t   8\t   9\t  10\t  11\t  12\t  13\t  14" + kRowBreak + "\t  15\r\n"},
      {"14 give two full rows", lines_from(1, 14),
       "\t   1\t   2\t   3\t   4\t   5\t   6\t   7" + kRowBreak +
           "\t   8\t   9\t  10\t  11\t  12\t  13\t  14\r\n"},
      {"wide numbers are written whole",
       {9999, 10000, 4294967295u},
       "\t9999\t10000\t4294967295\r\n"},
      {"every count of digits",
       {0, 9, 10, 99, 100, 909, 1000, 123456, 1000001},
       "\t   0\t   9\t  10\t  99\t 100\t 909\t1000" + kRowBreak + "\t123456\t1000001\r\n"},
      {"more digits", {10203040, 999999999, 1000000000}, "\t10203040\t999999999\t1000000000\r\n"},
      {"six to eight digits, each next to a shorter one",
       {100000, 7, 1000000, 12, 9999999, 10000000, 99999999, 100000000, 12345678},
       "\t100000\t   7\t1000000\t  12\t9999999\t10000000\t99999999" + kRowBreak +
           "\t100000000\t12345678\r\n"},
      {"four and five digits",
       {1234, 5050, 9990, 10000, 12345, 60007, 99999},
       "\t1234\t5050\t9990\t10000\t12345\t60007\t99999\r\n"},
  };
  for (const Row& row : rows) {
    // Text already in out must survive, since append_entry_lines adds to its end.
    std::string out = "head";
    append_entry_lines(out, row.lines);
    EXPECT_EQ(out, "head" + row.expected) << row.name;
  }
}

TEST(ReportEntry, RightAlignsTheHeadInTwentyColumns) {
  std::vector<std::uint32_t> one{5};
  struct Row {
    const char* name;
    std::string_view head;
    std::string expected;
  } rows[] = {
      {"short name", "X", std::string(19, ' ') + "X:  \t   5\r\n"},
      {"20 characters", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST:  \t   5\r\n"},
      {"21 characters whole", "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU:  \t   5\r\n"},
  };
  // One buffer for all, as the report uses it, so that a shorter entry after
  // a longer one shows no bytes of the longer.
  std::string buffer;
  // 20 numbers take rows of 7, 7 and 6, so two breaks: 20 + 3 + 100 + 50 + 2 = 175 bytes. This
  // must run before the table, whose first entry needs only 30.
  EXPECT_EQ(name_entry(buffer, "LONG", lines_from(1, 20)).size(),
            20 + 3 + 20 * 5 + 2 * kRowBreak.size() + 2);
  for (const Row& row : rows) {
    EXPECT_EQ(name_entry(buffer, row.head, one), row.expected) << row.name;
  }
  EXPECT_EQ(label_entry(buffer, 65529, one), std::string(15, ' ') + "65529:  \t   5\r\n");
  // Zero still gives one digit, not an empty label.
  EXPECT_EQ(label_entry(buffer, 0, one), std::string(19, ' ') + "0:  \t   5\r\n");
}

}  // namespace
}  // namespace tarvelin
