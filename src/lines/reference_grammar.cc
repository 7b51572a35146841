#include "lines/reference_grammar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The search of a line looks closer only where two characters in a row could
// begin something: the first two letters of a keyword (EL, ER, GO, RE, RU, TH
// in any case), or a double quote or an apostrophe followed by anything. Each
// character has a bit for every such pair it can open and one for every pair
// it can close; a pair is there when the two share a bit.
constexpr std::uint8_t kPairEL = 0x01, kPairER = 0x02, kPairGO = 0x04, kPairRE = 0x08,
                       kPairRU = 0x10, kPairTH = 0x20, kOpensText = 0x40;

constexpr void set_both_cases(std::array<std::uint8_t, 256>& table, char upper, std::uint8_t bits) {
  table[static_cast<unsigned char>(upper)] |= bits;
  table[static_cast<unsigned char>(upper - 'A' + 'a')] |= bits;
}

constexpr std::array<std::uint8_t, 256> kOpensPair = [] {
  std::array<std::uint8_t, 256> table{};
  set_both_cases(table, 'E', kPairEL | kPairER);
  set_both_cases(table, 'G', kPairGO);
  set_both_cases(table, 'R', kPairRE | kPairRU);
  set_both_cases(table, 'T', kPairTH);
  table[static_cast<unsigned char>('"')] = kOpensText;
  table[static_cast<unsigned char>('\'')] = kOpensText;
  return table;
}();

constexpr std::array<std::uint8_t, 256> kClosesPair = [] {
  std::array<std::uint8_t, 256> table{};
  for (auto& bits : table) bits = kOpensText;
  set_both_cases(table, 'L', kPairEL);
  set_both_cases(table, 'R', kPairER);
  set_both_cases(table, 'O', kPairGO);
  set_both_cases(table, 'E', kPairRE);
  set_both_cases(table, 'U', kPairRU);
  set_both_cases(table, 'H', kPairTH);
  return table;
}();

constexpr std::uint8_t kAnyReferencePair =
    kPairEL | kPairER | kPairGO | kPairRE | kPairRU | kPairTH | kOpensText;
constexpr std::uint8_t kRemarkPair = kPairRE | kOpensText;

#if defined(__SSE2__)
// One bit for each of the 16 bytes at p that begins a pair of `pairs` (the
// 17th byte is read as the partner of the 16th), and maybe for a few that do
// not: setting bit 5 folds the case of the letters, and also takes codes 2
// and 7 for a quote and an apostrophe; those are looked at and passed over.
template <std::uint8_t pairs>
unsigned pair_candidates(const char* p) {
  const __m128i case_bit = _mm_set1_epi8(0x20);
  const __m128i first = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), case_bit);
  const __m128i second =
      _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)), case_bit);
  auto is = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  __m128i hits = _mm_or_si128(_mm_or_si128(is(first, '"'), is(first, '\'')),
                              _mm_and_si128(is(first, 'r'), is(second, 'e')));
  if constexpr (pairs != kRemarkPair) {
    const __m128i e = _mm_and_si128(is(first, 'e'), _mm_or_si128(is(second, 'l'), is(second, 'r')));
    const __m128i g = _mm_and_si128(is(first, 'g'), is(second, 'o'));
    const __m128i r = _mm_and_si128(is(first, 'r'), is(second, 'u'));
    const __m128i t = _mm_and_si128(is(first, 't'), is(second, 'h'));
    hits = _mm_or_si128(_mm_or_si128(hits, _mm_or_si128(e, g)), _mm_or_si128(r, t));
  }
  return static_cast<unsigned>(_mm_movemask_epi8(hits));
}
#endif

// True when the two characters at q begin a pair of `pairs`.
template <std::uint8_t pairs>
bool begins_pair(const char* q) {
  return (kOpensPair[static_cast<unsigned char>(q[0])] &
          kClosesPair[static_cast<unsigned char>(q[1])] & pairs) != 0;
}

// The first position from k on where a pair of those in `pairs` begins, or
// the line's size. A letter in the last position begins no keyword; a quote
// or an apostrophe there still counts.
template <std::uint8_t pairs>
std::size_t find_pair(std::string_view line, std::size_t k) {
  const std::size_t n = line.size();
  const char* p = line.data();
#if defined(__SSE2__)
  // Sixteen positions at a time (each with the character after it), the last
  // ones from the block that ends with the line, when the line is that long.
  auto first_in = [](const char* q, unsigned hits) -> std::size_t {
    for (; hits != 0; hits &= hits - 1) {
      const auto b = static_cast<std::size_t>(std::countr_zero(hits));
      if (begins_pair<pairs>(q + b)) return b;
    }
    return 16;
  };
  if (n > 16) {
    for (; k < n && n - k > 16; k += 16) {
      std::size_t b = first_in(p + k, pair_candidates<pairs>(p + k));
      if (b < 16) return k + b;
    }
    if (k >= n) return n;
    const std::size_t base = n - 17;  // k - base is 1 to 16
    std::size_t b = first_in(p + base, pair_candidates<pairs>(p + base) & (~0u << (k - base)));
    if (b < 16) return base + b;
    k = n - 1;
  }
#endif
  for (; k + 1 < n; ++k) {
    if (begins_pair<pairs>(p + k)) return k;
  }
  if (k + 1 == n && (kOpensPair[static_cast<unsigned char>(p[k])] & kOpensText) != 0) return k;
  return n;
}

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
    if (keyword.word[1] == second &&
        matches_word(line, k, keyword.word.substr(0, keyword.compared))) {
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
    std::size_t k = find_pair<kAnyReferencePair>(line, pos);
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
    std::size_t k = find_pair<kRemarkPair>(line, pos);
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
