#include "lines/reference_grammar.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/byte_tricks.h"
#include "text/text.h"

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

constexpr bool is_boundary(char c) { return is_punct(c) || is_space(c); }

constexpr bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

// A name is a letter, then letters, digits or dots.
constexpr bool is_name_char(char c) { return is_letter(c) || is_digit(c) || c == '.'; }

// True when the letters at k go on a name that begins before them: a letter
// or a dot stands before k, or digits with a letter or a dot before them.
bool inside_name(std::string_view line, std::size_t k) {
  std::size_t i = k;
  while (i > 0 && is_digit(line[i - 1])) --i;
  return i > 0 && (is_letter(line[i - 1]) || line[i - 1] == '.');
}

// GO, one or more blanks, then TO or SUB, with GO not the end of a longer
// name (ALGO TO is part of a FOR): where the number after the second word is
// read, or npos when the two words are not there.
std::size_t two_word_jump(std::string_view line, std::size_t k) {
  if (!matches_word(line, k, "GO") || k + 2 >= line.size() || line[k + 2] != ' ') {
    return std::string_view::npos;
  }
  if (inside_name(line, k)) return std::string_view::npos;
  const std::size_t second = skip_blanks(line, k + 2);
  if (matches_word(line, second, "TO")) return second + 2;
  if (matches_word(line, second, "SUB")) return second + 3;
  return std::string_view::npos;
}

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

// Each keyword's compared letters.
constexpr std::array<bytes::Letters, kKeywords.size()> kPatterns = [] {
  std::array<bytes::Letters, kKeywords.size()> patterns{};
  for (std::size_t i = 0; i < kKeywords.size(); ++i) {
    patterns[i] = bytes::Letters(kKeywords[i].word.substr(0, kKeywords[i].compared));
  }
  return patterns;
}();
static_assert(std::all_of(kKeywords.begin(), kKeywords.end(),
                          [](const ReferenceKeyword& k) { return k.compared <= 8; }));

// The eight characters from k on, NULs past the end of the line (which
// match no letter).
std::uint64_t word_at(std::string_view line, std::size_t k) {
  if (line.size() - k >= 8) return bytes::load_word(line.data() + k);
  return bytes::load_short_word(line.data() + k, line.size() - k);
}

// The search stops only where the first two letters of a keyword stand, so
// only the keywords of that first letter are tried, each in one comparison
// of a folded word; within a letter the keywords exclude one another.
const ReferenceKeyword* match_keyword(std::string_view line, std::size_t k) {
  const LetterRange& range = kByFirstLetter[static_cast<std::size_t>(to_upper(line[k]) - 'A')];
  const std::uint64_t word = word_at(line, k);
  for (std::size_t i = range.begin; i < range.end; ++i) {
    const bool match =
        bytes::kWordTricks
            ? kPatterns[i].at(word)
            : matches_word(line, k, kKeywords[i].word.substr(0, kKeywords[i].compared));
    if (match) return &kKeywords[i];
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

// True when k is where a statement begins: at the start of the line, after
// the line's number, or after a colon, with blanks and tabs between.
bool starts_statement(std::string_view line, std::size_t k) {
  std::size_t i = k;
  while (i > 0 && is_blank_or_tab(line[i - 1])) --i;
  if (i == 0 || line[i - 1] == ':') return true;
  if (!is_digit(line[i - 1])) return false;
  while (i > 0 && is_digit(line[i - 1])) --i;
  while (i > 0 && is_blank_or_tab(line[i - 1])) --i;
  return i == 0;
}

}  // namespace

bool data_statement_at(std::string_view line, std::size_t k) {
  return matches_word(line, k, "DATA") && (k + 4 == line.size() || !is_name_char(line[k + 4])) &&
         starts_statement(line, k);
}

std::size_t data_statement_end(std::string_view line, std::size_t k) {
  const std::size_t n = line.size();
  for (std::size_t i = k + 4; i < n; ++i) {
    if (line[i] == ':') return i;
    if (line[i] == '"') {
      i = skip_string_literal(line, i);
      if (i == std::string_view::npos) return n;
      --i;  // the loop steps past the closing character
    }
  }
  return n;
}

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

bool ReferenceScanner::next(std::size_t pos, ReferenceSite& site) {
  constexpr std::size_t npos = std::string_view::npos;
  const std::size_t n = line_.size();
  while (pos < n) {
    const std::size_t k = pairs_.next_pair(pos);
    if (k == n) return false;
    if (line_[k] == '"') {
      pos = pairs_.literal_end(k);
      continue;  // npos ends the loop: an open literal hides the rest of the line
    }
    if (line_[k] == '\'') return false;
    if ((line_[k] | 0x20) == 'd') {
      // A DATA statement holds data only, up to the colon that ends it.
      pos = data_statement_at(line_, k) ? data_statement_end(line_, k) : k + 1;
      continue;
    }
    const ReferenceKeyword* keyword = match_keyword(line_, k);
    if (keyword == nullptr) {
      const std::size_t at = (line_[k] | 0x20) == 'g' ? two_word_jump(line_, k) : npos;
      if (at != npos) {
        site = {k, at, at, true};
        return true;
      }
      pos = k + 1;
      continue;
    }
    switch (keyword->after) {
      case After::remark:
        if (rem_stands_as_word(line_, k)) return false;
        pos = k + keyword->word.size();
        continue;
      case After::erl_run: {
        std::size_t at = erl_operator_end(line_, k + keyword->word.size());
        site = {k, at, at, false};
        return true;
      }
      case After::number:
      case After::list: {
        std::size_t at = number_position(line_, k, *keyword);
        site = {k, at, at, keyword->after == After::list};
        return true;
      }
    }
  }
  return false;
}

bool next_reference_site(std::string_view line, std::size_t pos, ReferenceSite& site) {
  return ReferenceScanner(line).next(pos, site);
}

std::size_t find_remark(std::string_view line) {
  PairScan<PairSet::remarks> pairs(line);
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t k = pairs.next_pair(pos);
    if (k == line.size()) break;
    if (line[k] == '"') {
      pos = pairs.literal_end(k);
    } else if (line[k] == '\'') {
      return k;
    } else if ((line[k] | 0x20) == 'd') {
      pos = data_statement_at(line, k) ? data_statement_end(line, k) : k + 1;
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
