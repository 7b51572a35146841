/*
 * Computes the byte class table at compile time, one entry per byte value.
 */
#include "xref/char_class.h"

namespace tarvelin {

namespace {

constexpr std::array<std::int16_t, 256> make_char_class() {
  std::array<std::int16_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
    // A byte in none of the groups below keeps its own value, so ':' stays 0x3A, while 'q' becomes
    // 0x61.
    std::int16_t k = static_cast<std::int16_t>(b);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) {
      k = class_letter;
    } else if ((b >= '0' && b <= '9') || b == '.') {
      k = class_digit;
    } else if (b == '!' || b == '#' || b == '$' || b == '%' || b == '&') {
      k = class_suffix;
    } else if (b == 0x1A || b == 0xFF) {
      k = class_end;
    }
    table[static_cast<std::size_t>(b)] = k;
  }
  return table;
}

}  // namespace

constexpr std::array<std::int16_t, 256> char_class = make_char_class();

}  // namespace tarvelin
