#include "lines/reference_grammar.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelin {
namespace {

// Text of every length from 0 to 60 made of characters that look like the
// start of something to a quick search but begin no keyword (E, G, R and T
// before the wrong letter, control codes 2 and 7 that share bits with the
// quote and the apostrophe, a NUL, bytes above 127), so that a keyword or a
// quote put after it falls at every position of a block of the search.
std::string filler(std::size_t length) {
  static const std::string kPattern =
      std::string("exETgaRoTrrxeg\x02t\x07") + std::string(1, '\0') + "\xC5\xE7 Gx\xF2tEa";
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text.push_back(kPattern[i % kPattern.size()]);
  return text;
}

TEST(NextReferenceSite, FindsAKeywordAtEveryPositionAfterLookalikes) {
  struct Row {
    const char* name;
    std::string keyword;
    std::string after;
  } rows[] = {
      {"GOTO", "GOTO", " 10"},       {"gosub", "gosub", "20"},   {"ELSE", "ELSE", " 3"},
      {"ERL", "erl", "=4"},          {"RETURN", "RETURN", " 5"}, {"RUN", "Run", "6"},
      {"THE at the end", "THE", ""}, {"RESUME", "RESUME", " 7"},
  };
  for (const Row& row : rows) {
    for (std::size_t length = 0; length <= 60; ++length) {
      std::string line = filler(length) + row.keyword + row.after;
      for (std::size_t pos = 0; pos <= length; pos += 1 + length / 7) {
        ReferenceSite site;
        ASSERT_TRUE(next_reference_site(line, pos, site))
            << row.name << " after " << length << " from " << pos;
        EXPECT_EQ(site.keyword_at, length) << row.name << " after " << length << " from " << pos;
      }
    }
  }
}

TEST(NextReferenceSite, EndsAtAQuoteOrRemarkAndNotAtALastLetter) {
  struct Row {
    const char* name;
    std::string tail;
    bool found;
  } rows[] = {
      {"open literal hides a keyword", "\"GOTO 10", false},
      {"closed literal, then a keyword", "\"GOTO 1\" GOTO 2", true},
      {"quote as the last character", "\"", false},
      {"apostrophe hides a keyword", "'GOTO 10", false},
      {"apostrophe as the last character", "'", false},
      {"REM as a word hides a keyword", " REM GOTO 10", false},
      {"a lone G as the last character", "G", false},
      {"GO as the last characters", "GO", false},
      {"TH as the last characters", "TH", false},
  };
  for (const Row& row : rows) {
    for (std::size_t length = 0; length <= 60; ++length) {
      std::string line = filler(length) + row.tail;
      ReferenceSite site;
      EXPECT_EQ(next_reference_site(line, 0, site), row.found) << row.name << " after " << length;
    }
  }
}

TEST(FindRemark, FindsTheRemarkAtEveryPosition) {
  struct Row {
    const char* name;
    std::string tail;
    std::size_t offset;  // of the remark within the tail, or npos
  } rows[] = {
      {"apostrophe", "' note", 0},
      {"apostrophe as the last character", "'", 0},
      {"REM as a word", " REM note", 1},
      {"REM at the end", " rem", 1},
      {"REM inside a word", " REMARK", std::string::npos},
      {"apostrophe in a literal", "\"'\" x", std::string::npos},
      {"R as the last character", " R", std::string::npos},
  };
  for (const Row& row : rows) {
    for (std::size_t length = 0; length <= 60; ++length) {
      std::string line = filler(length) + row.tail;
      std::size_t expected = row.offset == std::string::npos ? std::string::npos : length + row.offset;
      EXPECT_EQ(find_remark(line), expected) << row.name << " after " << length;
    }
  }
}

}  // namespace
}  // namespace tarvelin
