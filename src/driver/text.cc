#include "driver/text.h"

namespace tarvelin {

void append_decimal(std::string& out, std::uint32_t n) {
  char digits[10];
  std::size_t first = sizeof digits;
  do {
    digits[--first] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  out.append(digits + first, sizeof digits - first);
}

std::string decimal(std::uint32_t n) {
  std::string s;
  append_decimal(s, n);
  return s;
}

}  // namespace tarvelin
