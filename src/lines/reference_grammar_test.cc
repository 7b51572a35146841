#include "lines/reference_grammar.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/text.h"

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
      std::size_t expected =
          row.offset == std::string::npos ? std::string::npos : length + row.offset;
      EXPECT_EQ(find_remark(line), expected) << row.name << " after " << length;
    }
  }
}

// The grammar read one character at a time, as plainly as it can be written.
struct PlainKeyword {
  std::string_view word;
  std::size_t compared;
  char after;  // 'n' a number, 'l' a list, 'e' the run after ERL, 'r' a remark
};
constexpr PlainKeyword kPlainKeywords[] = {
    {"ELSE", 4, 'n'}, {"ERL", 3, 'e'},    {"GOTO", 4, 'l'},   {"GOSUB", 5, 'l'},
    {"REM", 3, 'r'},  {"RETURN", 6, 'n'}, {"RESUME", 6, 'n'}, {"RESTORE", 7, 'n'},
    {"RUN", 3, 'n'},  {"THEN", 3, 'n'},
};

// Where a literal opened at k ends (just past its closing character), or npos.
std::size_t plain_literal_end(std::string_view line, std::size_t k) {
  std::size_t end = k + 1;
  while (end < line.size() && line[end] != '"' && line[end] != '\n' && line[end] != kCtrlZ) ++end;
  return end == line.size() ? std::string_view::npos : end + 1;
}

// DATA as the first word of a statement: after nothing, a line number or a
// colon, blanks and tabs between.
bool plain_data_at(std::string_view line, std::size_t k) {
  if (!matches_word(line, k, "DATA")) return false;
  if (k + 4 < line.size() &&
      (is_letter(line[k + 4]) || is_digit(line[k + 4]) || line[k + 4] == '.')) {
    return false;
  }
  std::string before(line.substr(0, k));
  before.erase(before.find_last_not_of(" \t") + 1);
  if (before.empty() || before.back() == ':') return true;
  before.erase(0, std::min(before.find_first_not_of(" \t"), before.size()));
  return before.find_first_not_of("0123456789") == std::string::npos;
}

// Where the DATA statement at k ends: its colon, or npos with the line.
std::size_t plain_data_end(std::string_view line, std::size_t k) {
  for (std::size_t i = k + 4; i < line.size(); ++i) {
    if (line[i] == ':') return i;
    if (line[i] == '"') {
      i = plain_literal_end(line, i);
      if (i == std::string_view::npos) break;
      --i;
    }
  }
  return std::string_view::npos;
}

// GO, blanks, TO or SUB, GO not ending a name: where the number is read, or npos.
std::size_t plain_two_words(std::string_view line, std::size_t k) {
  if (!matches_word(line, k, "GO ")) return std::string_view::npos;
  std::size_t name = k;
  while (name > 0 && is_digit(line[name - 1])) --name;
  if (name > 0 && (is_letter(line[name - 1]) || line[name - 1] == '.'))
    return std::string_view::npos;
  std::size_t second = k + 2;
  while (second < line.size() && line[second] == ' ') ++second;
  if (matches_word(line, second, "TO")) return second + 2;
  if (matches_word(line, second, "SUB")) return second + 3;
  return std::string_view::npos;
}

bool plain_next_site(std::string_view line, std::size_t pos, ReferenceSite& site) {
  auto hides = [](char c) { return c == '"' || c == '\''; };
  for (; pos < line.size(); ++pos) {
    if (line[pos] == '"') {
      std::size_t end = plain_literal_end(line, pos);
      if (end == std::string_view::npos) return false;
      pos = end - 1;  // the loop steps past the closing character
      continue;
    }
    if (line[pos] == '\'') return false;
    if (plain_data_at(line, pos)) {
      pos = plain_data_end(line, pos);
      if (pos == std::string_view::npos) return false;
      continue;
    }
    if (std::size_t at = plain_two_words(line, pos); at != std::string_view::npos) {
      site = {pos, at, at, true};
      return true;
    }
    for (const PlainKeyword& keyword : kPlainKeywords) {
      if (to_upper(line[pos]) != keyword.word[0]) continue;
      if (!matches_word(line, pos, keyword.word.substr(0, keyword.compared))) continue;
      if (keyword.after == 'r') {
        if (rem_stands_as_word(line, pos)) return false;
        break;
      }
      std::size_t at = pos + keyword.word.size();
      if (keyword.after == 'e') {
        while (at < line.size() && (is_punct(line[at]) || is_space(line[at])) && !hides(line[at]))
          ++at;
      } else {
        at = std::min(at, line.size());
        for (std::size_t i = pos + keyword.compared; i < at; ++i) {
          if (hides(line[i])) {
            at = i;
            break;
          }
        }
      }
      site = {pos, at, at, keyword.after == 'l'};
      return true;
    }
  }
  return false;
}

// Random lines made of what the quick search looks at: the letters of the
// keywords in both cases, quotes, apostrophes, the bytes that end a literal,
// and bytes that share bits with them.
std::string random_line(std::mt19937& random) {
  static const std::string_view pieces[] = {
      "GOTO ",   "gosub",  "ELSE",    "erl=", "REM", " rem ",
      "RETURN",  "resume", "RESTORE", "run",  "THE", "then",
      "E",       "G",      "R",       "T",    "L",   "O",
      "U",       "H",      "e",       "r",    "\"",  "'",
      "\n",      "\x1a",   " ",       ":",    "12",  std::string_view("\0", 1),
      "\x02",    "\x07",   "\xC5",    "\xE7", "x",   "EL",
      "ER",      "GO",     "RE",      "RU",   "TH",  "AB",
      "DATA",    "data ",  "D",       "A",    "DA",  "GO TO ",
      "go  sub", "GO ",    "S",       "B",    "\t",  "7",
      ".",       "10 ",    "ALGO"};
  std::uniform_int_distribution<std::size_t> count(0, 90);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::string line;
  for (std::size_t n = count(random); n > 0; --n) line += pieces[pick(random)];
  return line;
}

TEST(ReferenceGrammar, AgreesWithThePlainReadingOnRandomLines) {
  std::mt19937 random(1988);
  for (int i = 0; i < 40000; ++i) {
    const std::string line = random_line(random);
    // Every site in order, from the scanner and from the plain reading.
    ReferenceScanner scanner(line);
    ReferenceSite site, plain;
    std::size_t pos = 0;
    for (;;) {
      const bool found = plain_next_site(line, pos, plain);
      ASSERT_EQ(scanner.next(pos, site), found) << "[" << line << "] from " << pos;
      ASSERT_EQ(next_reference_site(line, pos, site), found) << "[" << line << "] from " << pos;
      if (!found) break;
      ASSERT_EQ(site.keyword_at, plain.keyword_at) << "[" << line << "] from " << pos;
      ASSERT_EQ(site.number_at, plain.number_at) << "[" << line << "] from " << pos;
      ASSERT_EQ(site.list, plain.list) << "[" << line << "] from " << pos;
      pos = site.keyword_at + 1 + static_cast<std::size_t>(i % 3);  // also from inside a keyword
    }
    // The remark: the first apostrophe, or REM standing as a word, outside
    // literals and DATA statements.
    std::size_t remark = std::string::npos;
    for (std::size_t k = 0; k < line.size(); ++k) {
      if (line[k] == '"') {
        k = plain_literal_end(line, k);
        if (k == std::string::npos) break;
        --k;
      } else if (plain_data_at(line, k)) {
        k = plain_data_end(line, k);
        if (k == std::string::npos) break;
      } else if (line[k] == '\'' || rem_stands_as_word(line, k)) {
        remark = k;
        break;
      }
    }
    ASSERT_EQ(find_remark(line), remark) << "[" << line << "]";
  }
}

}  // namespace
}  // namespace tarvelin
