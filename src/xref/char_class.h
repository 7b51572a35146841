// The class of every byte for the token readers; the class codes are also the token kinds.
#ifndef TARVELIN_XREF_CHAR_CLASS_H_
#define TARVELIN_XREF_CHAR_CLASS_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvelin {

// Letters, digits with the point, and type suffixes have shared classes; the
// codes are the characters a, 0 and t, which cannot be a byte's own class.
inline constexpr std::int16_t class_letter = 0x61;
inline constexpr std::int16_t class_digit = 0x30;
inline constexpr std::int16_t class_suffix = 0x74;
// Ctrl-Z, the byte 0xFF and the end of the input.
inline constexpr std::int16_t class_end = -1;
// Every other byte is its own class; these three matter to the readers.
inline constexpr std::int16_t class_line_end = 0x0A;
inline constexpr std::int16_t class_quote = 0x22;
inline constexpr std::int16_t class_remark = 0x27;

namespace char_class_detail {
constexpr std::array<std::int16_t, 256> make_char_class() {
  std::array<std::int16_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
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
}  // namespace char_class_detail

// Indexed by byte value.
inline constexpr std::array<std::int16_t, 256> char_class = char_class_detail::make_char_class();

// The class of a character value (0 to 255, or -1 for the end of the input,
// which falls on 0xFF).
inline std::int16_t class_of(int c) { return char_class[static_cast<std::uint8_t>(c)]; }

}  // namespace tarvelin

#endif  // TARVELIN_XREF_CHAR_CLASS_H_
