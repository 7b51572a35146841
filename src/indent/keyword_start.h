// Where the statement classifier's scan next stops: the searches for word
// starts and for the colons that may end a statement.
#ifndef TARVELIN_INDENT_KEYWORD_START_H_
#define TARVELIN_INDENT_KEYWORD_START_H_

#include <array>
#include <bit>
#include <cstddef>
#include <string_view>

#include "text/byte_tricks.h"
#include "text/text.h"

namespace tarvelin {

namespace keyword_start_detail {

// The first letters of the block keywords in both cases, and the two
// characters that start a literal or a remark.
constexpr std::array<bool, 256> kFilter = [] {
  std::array<bool, 256> table{};
  for (char c : std::string_view("CcDdEeFfLlNnOoRrSsTtWw\"'")) {
    table[static_cast<unsigned char>(c)] = true;
  }
  return table;
}();

// One bit for each of the 16 characters at p[0..15] that is an apostrophe or
// a double quote, or a letter of the filter set after whitespace (p[-1] is
// read).
inline unsigned block_starts(const char* p) {
  const bytes::Block here = bytes::Block::load(p);
  const bytes::Block before = bytes::Block::load(p - 1);
  // Only a letter's two cases differ in the bit 0x20 alone and meet a lower-case letter.
  const bytes::Block folded = here.folded();
  // c to f, l, n and o, r to t, w.
  auto letters = (folded.within('c', 'f') | folded.within('r', 't')) |
                 (folded.equal('l') | folded.equal('w')) | folded.within('n', 'o');
  // Whitespace: a blank, or a code from 9 to 13.
  auto space = before.equal(' ') | before.within('\t', '\r');
  auto marks = here.equal('\'') | here.equal('"');
  return ((letters & space) | marks).bits();
}

}  // namespace keyword_start_detail

// The first position at or after pos (pos inside the text) where the scan
// acts, or the end of the text: an apostrophe or a double quote anywhere,
// since a remark or a literal may begin inside a word (PRINT X;"A" or
// CALL Show("A")), or a first letter of a block keyword ("CcDdEeFfLlNnOoRrSs
// TtWw") at a word start, that is at the first character of the text or right
// after whitespace. (Such a letter inside a word sends the search on to the
// end of the word, where the next such position can come at the earliest.)
// Sixteen characters are tested at a time.
inline std::size_t find_keyword_start(std::string_view text, std::size_t pos) {
  using keyword_start_detail::kFilter;
  const char* const p = text.data();
  const std::size_t n = text.size();
  auto mark_at = [p](std::size_t k) { return p[k] == '\'' || p[k] == '"'; };
  auto starts_at = [p, mark_at](std::size_t k) {
    return kFilter[static_cast<unsigned char>(p[k])] && (mark_at(k) || is_space(p[k - 1]));
  };
  if (kFilter[static_cast<unsigned char>(p[pos])] &&
      (mark_at(pos) || pos == 0 || is_space(p[pos - 1]))) {
    return pos;
  }
  std::size_t i = pos + 1;  // from here on every position has one before it
  for (; i + 16 <= n; i += 16) {
    unsigned found = keyword_start_detail::block_starts(p + i);
    if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found));
  }
  if (i < n && n >= 17) {
    // The last sixteen characters, less those already searched.
    const std::size_t last = n - 16;
    unsigned found = keyword_start_detail::block_starts(p + last) >> (i - last);
    return found != 0 ? i + static_cast<std::size_t>(std::countr_zero(found)) : n;
  }
  for (; i < n; ++i) {
    if (starts_at(i)) return i;
  }
  return n;
}

// The first colon or double quote at or after pos, or the end of the text:
// where a statement may end, or a literal that hides its colons begins.
// Sixteen characters are tested at a time.
inline std::size_t find_colon_or_quote(std::string_view text, std::size_t pos) {
  const char* const p = text.data();
  const std::size_t n = text.size();
  auto found_in = [p](std::size_t at) {
    const bytes::Block block = bytes::Block::load(p + at);
    return (block.equal(':') | block.equal('"')).bits();
  };
  for (; pos + 16 <= n; pos += 16) {
    unsigned found = found_in(pos);
    if (found != 0) return pos + static_cast<std::size_t>(std::countr_zero(found));
  }
  if (pos < n && n >= 16) {
    // The last sixteen bytes, less those already searched.
    const std::size_t last = n - 16;
    unsigned found = found_in(last) >> (pos - last);
    return found != 0 ? pos + static_cast<std::size_t>(std::countr_zero(found)) : n;
  }
  while (pos < n && p[pos] != ':' && p[pos] != '"') ++pos;
  return pos;
}

}  // namespace tarvelin

#endif  // TARVELIN_INDENT_KEYWORD_START_H_
