/*
 * Checks the byte classes in two ways: chosen characters, with the neighbours of the letter
 * ranges, go through class_of, and then all 256 table entries are compared with the letter and
 * digit groups.
 */
#include "xref/char_class.h"

#include <gtest/gtest.h>

namespace tarvelin {
namespace {

TEST(CharClass, GroupsLettersDigitsSuffixesAndEnds) {
  struct Row {
    const char* name;
    int c;
    std::int16_t expected;
  } rows[] = {
      {"A", 'A', class_letter},
      {"Z", 'Z', class_letter},
      {"a", 'a', class_letter},
      {"z", 'z', class_letter},
      {"0", '0', class_digit},
      {"9", '9', class_digit},
      {"point", '.', class_digit},
      {"!", '!', class_suffix},
      {"#", '#', class_suffix},
      {"$", '$', class_suffix},
      {"%", '%', class_suffix},
      {"&", '&', class_suffix},
      {"Ctrl-Z", 0x1A, class_end},
      {"0xFF", 0xFF, class_end},
      {"end of input", -1, class_end},
      {"line feed", '\n', 0x0A},
      {"carriage return", '\r', 0x0D},
      {"blank", ' ', 0x20},
      {"tab", '\t', 0x09},
      {"double quote", '"', class_quote},
      {"apostrophe", '\'', class_remark},
      {"NUL", 0, 0},
      {"at sign", '@', '@'},
      {"bracket after Z", '[', '['},
      {"backquote", '`', '`'},
      {"brace after z", '{', '{'},
      {"0x80", 0x80, 0x80},
      {"0xFE", 0xFE, 0xFE},
      {"colon", ':', ':'},
      {"slash", '/', '/'},
  };
  // The -1 row reads the same entry as 0xFF, since class_of narrows its argument to 8 bits; the
  // row name tells which case failed.
  for (const Row& row : rows) EXPECT_EQ(class_of(row.c), row.expected) << row.name;
}

// The shared class codes are the characters a, 0 and t; no byte outside those
// groups may carry them as its own class.
TEST(CharClass, SharedCodesDoNotCollideWithOwnClasses) {
  for (int b = 0; b < 256; ++b) {
    std::int16_t k = char_class[static_cast<std::size_t>(b)];
    bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    bool digit = (b >= '0' && b <= '9') || b == '.';
    // Comparing two truths checks both directions: a letter must have 0x61, and a byte that is no
    // letter, such as '@' with 0x40, must not.
    EXPECT_EQ(k == class_letter, letter) << b;
    EXPECT_EQ(k == class_digit, digit) << b;
  }
}

}  // namespace
}  // namespace tarvelin
