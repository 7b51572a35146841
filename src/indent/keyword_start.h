// Where the statement classifier's scan next stops: the searches for word
// starts and for the colons that may end a statement.
#ifndef TARVELIN_INDENT_KEYWORD_START_H_
#define TARVELIN_INDENT_KEYWORD_START_H_

#include <array>
#include <bit>
#include <cstddef>
#include <string_view>

#include "driver/byte_search.h"
#include "driver/text.h"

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

#ifdef TARVELIN_SSE2
// One bit for each of the 16 characters at p[0..15] that is an apostrophe or
// a double quote, or a letter of the filter set after whitespace (p[-1] is
// read).
inline unsigned block_starts(const char* p) {
  const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
  // Only a letter's two cases differ in the bit 0x20 alone and meet a lower-case letter.
  const __m128i folded = _mm_or_si128(here, _mm_set1_epi8(0x20));
  auto is = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  // v - first is at most last - first: the bytes from first to last.
  auto within = [](__m128i v, char first, char last) {
    const __m128i above = _mm_sub_epi8(v, _mm_set1_epi8(first));
    return _mm_cmpeq_epi8(_mm_min_epu8(above, _mm_set1_epi8(static_cast<char>(last - first))),
                          above);
  };
  // c to f, l, n and o, r to t, w.
  __m128i letters = _mm_or_si128(within(folded, 'c', 'f'), within(folded, 'r', 't'));
  letters = _mm_or_si128(letters, _mm_or_si128(is(folded, 'l'), is(folded, 'w')));
  letters = _mm_or_si128(letters, within(folded, 'n', 'o'));
  // Whitespace: a blank, or a code from 9 to 13.
  const __m128i space = _mm_or_si128(is(before, ' '), within(before, '\t', '\r'));
  const __m128i marks = _mm_or_si128(is(here, '\''), is(here, '"'));
  const __m128i starts = _mm_or_si128(_mm_and_si128(letters, space), marks);
  return static_cast<unsigned>(_mm_movemask_epi8(starts));
}
#endif

}  // namespace keyword_start_detail

// The first position at or after pos (pos inside the text) where the scan
// acts, or the end of the text: an apostrophe or a double quote anywhere,
// since a remark or a literal may begin inside a word (PRINT X;"A" or
// CALL Show("A")), or a first letter of a block keyword ("CcDdEeFfLlNnOoRrSs
// TtWw") at a word start, that is at the first character of the text or right
// after whitespace. (Such a letter inside a word sends the search on to the
// end of the word, where the next such position can come at the earliest.)
// Sixteen characters are tested at a time where the processor allows.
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
#ifdef TARVELIN_SSE2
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
#endif
  for (; i < n; ++i) {
    if (starts_at(i)) return i;
  }
  return n;
}

// The first colon or double quote at or after pos, or the end of the text:
// where a statement may end, or a literal that hides its colons begins.
// Sixteen characters are tested at a time where the processor allows.
inline std::size_t find_colon_or_quote(std::string_view text, std::size_t pos) {
  const char* const p = text.data();
  const std::size_t n = text.size();
#ifdef TARVELIN_SSE2
  const __m128i colon = _mm_set1_epi8(':');
  const __m128i quote = _mm_set1_epi8('"');
  auto found_in = [&](std::size_t at) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
    __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(block, colon), _mm_cmpeq_epi8(block, quote));
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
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
#endif
  while (pos < n && p[pos] != ':' && p[pos] != '"') ++pos;
  return pos;
}

}  // namespace tarvelin

#endif  // TARVELIN_INDENT_KEYWORD_START_H_
