// The order of names in the cross-reference: byte by byte, as unsigned values.
#ifndef TARVELIN_XREF_BYTE_ORDER_H_
#define TARVELIN_XREF_BYTE_ORDER_H_

#include <cstddef>
#include <string_view>

namespace tarvelin {

// Negative, zero or positive as a comes before, equals or comes after b. Bytes
// compare as unsigned values (so "!" before "#", "$", "%", "&", then ".",
// digits, letters, and 0x80 and up last); a text comes before its extensions.
constexpr int compare_unsigned(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// compare_unsigned as an ordering for ordered containers; looks up by any text.
struct UnsignedBytesLess {
  using is_transparent = void;
  constexpr bool operator()(std::string_view a, std::string_view b) const {
    return compare_unsigned(a, b) < 0;
  }
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_BYTE_ORDER_H_
