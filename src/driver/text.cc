#include "driver/text.h"

#include <cstring>

namespace tarvelin {

namespace {

// "00" to "99", two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

void append_decimal(std::string& out, std::uint32_t n) {
  char digits[10];
  char* const end = digits + sizeof digits;
  char* first = end;
  for (; n >= 100; n /= 100) {
    first -= 2;
    std::memcpy(first, kDigitPairs + 2 * (n % 100), 2);
  }
  if (n >= 10) {
    first -= 2;
    std::memcpy(first, kDigitPairs + 2 * n, 2);
  } else {
    *--first = static_cast<char>('0' + n);
  }
  out.append(first, static_cast<std::size_t>(end - first));
}

std::string decimal(std::uint32_t n) {
  std::string s;
  append_decimal(s, n);
  return s;
}

}  // namespace tarvelin
