// A fast pass over the whitespace that indents a line, for the /i job.
#ifndef TARVELIN_INDENT_WHITESPACE_SKIP_H_
#define TARVELIN_INDENT_WHITESPACE_SKIP_H_

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "driver/text.h"

namespace tarvelin {

// The position of the first character at or after pos that is not
// whitespace, as skip_spaces gives it. Blanks are passed over eight at a time,
// since the indentation of a program is mostly blanks.
inline std::size_t skip_whitespace(std::string_view text, std::size_t pos) {
  const char* const p = text.data();
  const std::size_t n = text.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t lows = ones * 0x7F;
    constexpr std::uint64_t highs = ones * 0x80;
    while (pos + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, p + pos, 8);
      std::uint64_t x = word ^ (ones * ' ');
      std::uint64_t other = (((x & lows) + lows) | x) & highs;  // the bytes that are not blanks
      if (other != 0) {
        pos += static_cast<std::size_t>(std::countr_zero(other)) / 8;
        break;
      }
      pos += 8;
    }
  }
  while (pos < n && is_space(p[pos])) ++pos;
  return pos;
}

}  // namespace tarvelin

#endif  // TARVELIN_INDENT_WHITESPACE_SKIP_H_
