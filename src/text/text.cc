/*
 * Turns unsigned numbers into decimal text; the wide form finds its end first, then fills digits
 * backwards in pairs.
 */
#include "text/text.h"

#include <cstring>

namespace tarvelin {

char* put_wide_decimal(char* out, std::uint32_t n) {
  char* const end = out + decimal_width(n);
  char* first = end;
  for (; n >= 100; n /= 100) {
    first -= 2;
    std::memcpy(first, kDigitPairs + 2 * (n % 100), 2);
  }
  if (n >= 10) {
    std::memcpy(first - 2, kDigitPairs + 2 * n, 2);
  } else {
    first[-1] = static_cast<char>('0' + n);
  }
  return end;
}

void append_decimal(std::string& out, std::uint32_t n) {
  // Ten characters hold the largest value, 4294967295, and append takes a length, so no terminator
  // is needed.
  char digits[10];
  out.append(digits, static_cast<std::size_t>(put_decimal(digits, n) - digits));
}

std::string decimal(std::uint32_t n) {
  std::string s;
  append_decimal(s, n);
  return s;
}

}  // namespace tarvelin
