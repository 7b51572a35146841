/*
 * Pins the contents of keyword_table and the answers of keyword_lookup. One test walks the table
 * for its size, ends, order, characters and longest entry; the other looks up tokens on and just
 * beside the entries, then the entries themselves. A lookup is expected to match the bytes
 * exactly, with no folding of case.
 */
#include "xref/keyword_table.h"

#include <gtest/gtest.h>

#include "xref/byte_order.h"

namespace tarvelin {
namespace {

TEST(KeywordTable, HoldsItsEntriesInStrictlyAscendingByteOrder) {
  ASSERT_EQ(keyword_table.size(), 270u);
  EXPECT_EQ(keyword_table.front(), "ABS");
  EXPECT_EQ(keyword_table.back(), "XOR");
  std::size_t longest = 0;
  for (std::size_t i = 0; i < keyword_table.size(); ++i) {
    if (i > 0) {
      // Strictly below zero, so that a duplicate fails as well as a pair out of order.
      EXPECT_LT(compare_unsigned(keyword_table[i - 1], keyword_table[i]), 0)
          << keyword_table[i - 1] << " before " << keyword_table[i];
    }
    for (char c : keyword_table[i]) {
      bool upper_letter = c >= 'A' && c <= 'Z';
      EXPECT_TRUE(upper_letter || (c >= '0' && c <= '9') || c == '$' || c == '#')
          << keyword_table[i];
    }
    longest = std::max(longest, keyword_table[i].size());
  }
  EXPECT_EQ(longest, 9u);  // INTERRUPT, RANDOMIZE
}

TEST(KeywordLookup, FindsExactlyTheEntries) {
  struct Row {
    const char* name;
    // A view, so that the row with a NUL inside can give its length of 4; a plain pointer would
    // stop at ABS, which is an entry.
    std::string_view token;
    bool keyword;
  } rows[] = {
      {"first entry", "ABS", true},
      {"last entry", "XOR", true},
      {"suffix kept", "LEFT$", true},
      {"suffix missing", "LEFT", false},
      {"lower case", "left$", false},
      {"function name", "FNA", false},
      {"FN alone", "FN", true},
      {"USR and USR1 to USR9", "USR", true},
      {"USR9", "USR9", true},
      {"USR0 is none", "USR0", false},
      {"CVDMBF without a suffix", "CVDMBF", true},
      {"CVDMBF$ is none", "CVDMBF$", false},
      {"MKSMBF$ with its suffix", "MKSMBF$", true},
      {"STRING", "STRING", true},
      {"STRING$", "STRING$", true},
      {"INPUT#", "INPUT#", true},
      {"PRINT#", "PRINT#", true},
      {"WRITE# and no WRITE$", "WRITE$", false},
      {"REM is an entry", "REM", true},
      {"before the first", "AAA", false},
      {"after the last", "ZZZ", false},
      {"a prefix of an entry", "AB", false},
      {"an entry extended", "ABSX", false},
      {"empty", "", false},
      {"a high byte after an entry", "ABS\xC1", false},
      {"NUL inside", std::string_view("ABS\0", 4), false},
  };
  for (const Row& row : rows) {
    const std::string_view* found = keyword_lookup(row.token);
    EXPECT_EQ(found != nullptr, row.keyword) << row.name;
    if (found != nullptr) {
      EXPECT_EQ(*found, row.token) << row.name;
    }
  }
  // Compares addresses, not text: the lookup has to return a pointer into keyword_table itself,
  // and a copy with equal bytes would fail.
  for (const std::string_view& entry : keyword_table) {
    EXPECT_EQ(keyword_lookup(entry), &entry) << entry;
  }
}

}  // namespace
}  // namespace tarvelin
