// Short searches of a line for one byte, inline.
#ifndef TARVELIN_TEXT_BYTE_SEARCH_H_
#define TARVELIN_TEXT_BYTE_SEARCH_H_

#include <bit>
#include <cstddef>
#include <string_view>

#include "text/byte_tricks.h"

namespace tarvelin {

// The position of the first c at or after pos, or the end of the text. Lines
// are short, so the search is done in place rather than by a library call,
// sixteen bytes at a time.
inline std::size_t find_byte(std::string_view text, std::size_t pos, char c) {
  using bytes::Block;
  const char* const p = text.data();
  const std::size_t n = text.size();
  for (; pos + 16 <= n; pos += 16) {
    unsigned found = Block::load(p + pos).equal(c).bits();
    if (found != 0) return pos + static_cast<std::size_t>(std::countr_zero(found));
  }
  if (pos < n && n >= 16) {
    // The last sixteen bytes, less those already searched.
    const std::size_t last = n - 16;
    unsigned found = Block::load(p + last).equal(c).bits() >> (pos - last);
    return found != 0 ? pos + static_cast<std::size_t>(std::countr_zero(found)) : n;
  }
  while (pos < n && p[pos] != c) ++pos;
  return pos;
}

}  // namespace tarvelin

#endif  // TARVELIN_TEXT_BYTE_SEARCH_H_
