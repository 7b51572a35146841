/*
 * Checks the character classes, the scans, the leading-number parse and the decimal writers
 * against fixed tables, reference formulas and std::to_string. The table tests attach the row's
 * name to each failure, and the loops attach the number tried. Expectations are mostly non-fatal,
 * so one run can report several bad rows. Only the long loop over line numbers stops at its first
 * mismatch.
 */
#include "text/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

namespace tarvelin {
namespace {

// 4294967306 is 2^32 + 10, so the value wraps to 10 while end still counts all ten digits. A sign
// is consumed even when no digit follows: "-X" gives value 0 and end 1.
TEST(LeadingNumber, ParsesSignsWhitespaceAndWraps) {
  struct Row {
    const char* name;
    std::string_view text;
    std::int32_t value;
    std::size_t end;
  } rows[] = {
      {"plain", "10 PRINT", 10, 2},
      {"no digits", "PRINT", 0, 0},
      {"empty", "", 0, 0},
      {"leading blanks and tab", " \t 20 X", 20, 5},
      {"plus sign", "+20 X", 20, 3},
      {"minus sign", "-5 X", -5, 2},
      {"sign without digits", "-X", 0, 1},
      {"leading zeros", "0040 PRINT", 40, 4},
      {"largest int32", "2147483647", 2147483647, 10},
      {"wraps past int32", "2147483648", INT32_MIN, 10},
      {"wraps past uint32", "4294967306", 10, 10},
      {"line end is whitespace", "\r\n7", 7, 3},
  };
  for (const Row& row : rows) {
    LeadingNumber n = parse_leading_number(row.text);
    EXPECT_EQ(n.value, row.value) << row.name;
    EXPECT_EQ(n.end, row.end) << row.name;
  }
  // 70000 - 65536 is 4464; below, -5 becomes 65536 - 5, or 65531.
  EXPECT_EQ(parse_leading_number("70000").low16(), 4464);
  EXPECT_EQ(parse_leading_number("-5").low16(), 65531);
  EXPECT_EQ(parse_leading_number("65536").low16(), 0);
}

// The skips pass over blanks eight at a time: the cases put the first other
// byte on both sides of an eight-byte boundary and at the very end.
TEST(Skips, StopAtTheFirstOtherByte) {
  using namespace std::string_literals;
  struct Row {
    const char* name;
    std::string text;
    std::size_t pos;
    std::size_t blanks_end;
    std::size_t spaces_end;
  } rows[] = {
      {"empty", "", 0, 0, 0},
      {"past the end stays", "ab", 5, 5, 5},
      {"no blank", "X", 0, 0, 0},
      {"blanks to the end", std::string(19, ' '), 0, 19, 19},
      {"eight blanks then text", "        X", 0, 8, 8},
      {"seven blanks then text", "       X", 0, 7, 7},
      {"text at 13 of 20", std::string(13, ' ') + "1234567", 0, 13, 13},
      {"from the middle", "AB          X", 2, 12, 12},
      {"a tab ends the blanks only", "   \t     X", 0, 3, 9},
      {"line ends are whitespace", "  \r\n", 0, 2, 4},
      {"NUL is neither", "          \0 "s, 0, 10, 10},
      {"a byte of 160 is neither", "         \xA0", 0, 9, 9},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(skip_blanks(row.text, row.pos), row.blanks_end) << row.name;
    EXPECT_EQ(skip_spaces(row.text, row.pos), row.spaces_end) << row.name;
    // Skipping blanks first must not change where the whitespace scan ends. In the tab row the
    // blank scan stops at 3 and the scan that follows carries on to 9.
    EXPECT_EQ(skip_indentation(row.text, row.pos), row.spaces_end) << row.name;
  }
}

TEST(CharacterClasses, FollowTheAsciiSets) {
  for (int c = 0; c < 256; ++c) {
    // Where char is signed, values from 128 up become negative here, so the range tests must
    // reject those too.
    char ch = static_cast<char>(c);
    bool space = c == 32 || (c >= 9 && c <= 13);
    EXPECT_EQ(is_space(ch), space) << c;
    bool punct = c >= 33 && c <= 126 && !std::isalnum(c);
    EXPECT_EQ(is_punct(ch), punct) << c;
    EXPECT_EQ(to_upper(ch), c >= 'a' && c <= 'z' ? c - 32 : ch) << c;
  }
}

TEST(MatchesWord, ComparesExactlyTheKeywordLetters) {
  EXPECT_TRUE(matches_word("goto 10", 0, "GOTO"));
  EXPECT_TRUE(matches_word("x GoSuB", 2, "GOSUB"));
  EXPECT_FALSE(matches_word("GOT", 0, "GOTO"));
  // The position lies past the end, so it must be rejected before the remaining length is
  // subtracted, which would wrap.
  EXPECT_FALSE(matches_word("GO", 5, "GO"));
  // No word boundary is required after the match; a caller that needs one must check it.
  EXPECT_TRUE(matches_word("THEM", 0, "THE"));
}

TEST(Decimal, WritesPlainDigits) {
  EXPECT_EQ(decimal(0), "0");
  EXPECT_EQ(decimal(65535), "65535");
  EXPECT_EQ(decimal(4294967295u), "4294967295");
}

TEST(Decimal, AppendsEveryLineNumberAfterWhatIsThere) {
  std::string out;
  for (std::uint32_t n = 0; n <= 65535; ++n) {
    out.assign("x");
    append_decimal(out, n);
    ASSERT_EQ(out, "x" + std::to_string(n)) << n;
  }
  // 99999 is the last value put_decimal writes itself; from 100000 on it calls put_wide_decimal.
  for (std::uint32_t n : {99999u, 100000u, 1000000000u, 2147483648u}) {
    EXPECT_EQ(decimal(n), std::to_string(n)) << n;
  }
}

TEST(Decimal, WidthIsTheNumberOfDigitsWritten) {
  for (std::uint32_t n : {0u, 9u, 10u, 99u, 100u, 9999u, 10000u, 65529u, 99999u, 100000u,
                          999999999u, 1000000000u, 4294967295u}) {
    // Eleven x's and a terminator: after the longest number, ten digits, one x is still left for
    // the check at end.
    char out[12] = "xxxxxxxxxxx";
    char* end = put_decimal(out, n);
    EXPECT_EQ(static_cast<std::size_t>(end - out), decimal_width(n)) << n;
    EXPECT_EQ(std::string(out, end), std::to_string(n)) << n;
    EXPECT_EQ(*end, 'x') << n;  // nothing written past the end
  }
}

}  // namespace
}  // namespace tarvelin
