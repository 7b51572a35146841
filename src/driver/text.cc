/*
 * Turns unsigned numbers into decimal text. put_decimal fills the digits from the right and
 * returns their end, and the two string functions build on it.
 */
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

char* put_decimal(char* out, std::uint32_t n) {
  // Line numbers have at most five digits: the width is found by comparison.
  const std::size_t width = n < 100000 ? (n < 100 ? (n < 10 ? 1 : 2)
                                                  : n < 1000 ? 3 : n < 10000 ? 4 : 5)
                                       : decimal_width(n);
  char* const end = out + width;
  char* first = end;
  // For 12345 this writes 45, then 23, and leaves 1 for the single digit below. A plain 0 skips
  // the loop and still gives one digit.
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
  // Ten digits hold the largest value, 4294967295; no terminator is written.
  char digits[10];
  out.append(digits, static_cast<std::size_t>(put_decimal(digits, n) - digits));
}

std::string decimal(std::uint32_t n) {
  std::string s;
  append_decimal(s, n);
  return s;
}

}  // namespace tarvelin
