#include "lines/reference_grammar.h"

#include <algorithm>
#include <array>

#include "driver/text.h"

namespace tarvelin {

namespace {

enum class After {
  number,   // one number right after the keyword
  list,     // a number and the list that may follow it
  erl_run,  // a number after a run of operator characters
  remark,   // the rest of the line, when REM stands as a word
};

struct ReferenceKeyword {
  std::string_view word;
  std::size_t compared;  // letters compared; the number stands after all of `word`
  After after;
};

// Tried in this order within one first letter; the first that matches is taken.
constexpr std::array<ReferenceKeyword, 10> kKeywords = {{
    {"ELSE", 4, After::number},
    {"ERL", 3, After::erl_run},
    {"GOTO", 4, After::list},
    {"GOSUB", 5, After::list},
    {"REM", 3, After::remark},
    {"RETURN", 6, After::number},
    {"RESUME", 6, After::number},
    {"RESTORE", 7, After::number},
    {"RUN", 3, After::number},
    {"THEN", 3, After::number},  // any word that begins with THE counts
}};

// The characters at which the search of a line stops to look closer: the
// first letters of the keywords, the double quote and the apostrophe.
constexpr std::array<bool, 256> kStartsSomething = [] {
  std::array<bool, 256> table{};
  for (char c : std::string_view("EeGgRrTt\"'")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

constexpr bool starts_something(char c) { return kStartsSomething[static_cast<unsigned char>(c)]; }

constexpr bool is_boundary(char c) { return is_punct(c) || is_space(c); }

// A quote or an apostrophe opens a literal or a remark: no fixed step over the
// text after a keyword, and no operator run, may pass over one.
constexpr bool opens_hidden_text(char c) { return c == '"' || c == '\''; }

// The keywords of each first letter, which stand together in the table.
struct LetterRange {
  std::size_t begin = 0, end = 0;
};
constexpr std::array<LetterRange, 26> kByFirstLetter = [] {
  std::array<LetterRange, 26> ranges{};
  for (std::size_t i = kKeywords.size(); i-- > 0;) {
    LetterRange& r = ranges[static_cast<std::size_t>(kKeywords[i].word[0] - 'A')];
    if (r.begin == r.end) r.end = i + 1;
    r.begin = i;
  }
  return ranges;
}();

// Most letters the search stops at begin ordinary words, so only the keywords
// of that letter are tried, and the second letter, which every keyword
// compares, is looked at before a whole word is.
const ReferenceKeyword* match_keyword(std::string_view line, std::size_t k) {
  if (k + 1 >= line.size()) return nullptr;  // every keyword compares at least three letters
  const LetterRange& range = kByFirstLetter[static_cast<std::size_t>(to_upper(line[k]) - 'A')];
  char second = to_upper(line[k + 1]);
  for (std::size_t i = range.begin; i < range.end; ++i) {
    const ReferenceKeyword& keyword = kKeywords[i];
    if (keyword.word[1] == second && matches_word(line, k, keyword.word.substr(0, keyword.compared))) {
      return &keyword;
    }
  }
  return nullptr;
}

// Where the number after a matched keyword is read: just after all its letters,
// unless a letter taken without comparison is a quote or an apostrophe.
std::size_t number_position(std::string_view line, std::size_t k, const ReferenceKeyword& keyword) {
  std::size_t end = std::min(k + keyword.word.size(), line.size());
  for (std::size_t i = k + keyword.compared; i < end; ++i) {
    if (opens_hidden_text(line[i])) return i;
  }
  return end;
}

// The end of the operator characters after ERL (=, <>, blanks and any other
// punctuation).
std::size_t erl_operator_end(std::string_view line, std::size_t pos) {
  while (pos < line.size() && is_boundary(line[pos]) && !opens_hidden_text(line[pos])) ++pos;
  return pos;
}

}  // namespace

std::size_t skip_string_literal(std::string_view line, std::size_t k) {
  for (std::size_t i = k + 1; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"' || c == '\n' || c == kCtrlZ) return i + 1;
  }
  return std::string_view::npos;
}

bool rem_stands_as_word(std::string_view line, std::size_t k) {
  if (!matches_word(line, k, "REM")) return false;
  bool before = k == 0 || is_boundary(line[k - 1]);
  bool after = k + 3 == line.size() || is_boundary(line[k + 3]);
  return before && after;
}

bool next_reference_site(std::string_view line, std::size_t pos, ReferenceSite& site) {
  while (pos < line.size()) {
    std::size_t k = pos;
    while (k < line.size() && !starts_something(line[k])) ++k;
    if (k == line.size()) return false;
    if (line[k] == '"') {
      pos = skip_string_literal(line, k);
      continue;  // npos ends the loop: an open literal hides the rest of the line
    }
    if (line[k] == '\'') return false;
    const ReferenceKeyword* keyword = match_keyword(line, k);
    if (keyword == nullptr) {
      pos = k + 1;
      continue;
    }
    switch (keyword->after) {
      case After::remark:
        if (rem_stands_as_word(line, k)) return false;
        pos = k + keyword->word.size();
        continue;
      case After::erl_run: {
        std::size_t at = erl_operator_end(line, k + keyword->word.size());
        site = {k, at, at, false};
        return true;
      }
      case After::number:
      case After::list: {
        std::size_t at = number_position(line, k, *keyword);
        site = {k, at, at, keyword->after == After::list};
        return true;
      }
    }
  }
  return false;
}

std::size_t find_remark(std::string_view line) {
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t k = pos;
    while (k < line.size() && line[k] != 'R' && line[k] != 'r' && line[k] != '\'' &&
           line[k] != '"') {
      ++k;
    }
    if (k == line.size()) break;
    if (line[k] == '"') {
      pos = skip_string_literal(line, k);
    } else if (line[k] == '\'') {
      return k;
    } else if (matches_word(line, k, "REM")) {
      if (rem_stands_as_word(line, k)) return k;
      pos = k + 3;
    } else {
      pos = k + 1;
    }
  }
  return std::string_view::npos;
}

}  // namespace tarvelin
