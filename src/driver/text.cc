#include "driver/text.h"

namespace tarvelin {

bool matches_word(std::string_view text, std::size_t pos, std::string_view upper) {
  if (pos > text.size() || text.size() - pos < upper.size()) return false;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (to_upper(text[pos + i]) != upper[i]) return false;
  }
  return true;
}

LeadingNumber parse_leading_number(std::string_view text, std::size_t pos) {
  std::size_t i = skip_spaces(text, pos);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::uint32_t value = 0;  // unsigned arithmetic wraps where a signed value would overflow
  while (i < text.size() && is_digit(text[i])) {
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    ++i;
  }
  if (negative) value = 0u - value;
  return {static_cast<std::int32_t>(value), i};
}

std::size_t skip_digits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_digit(text[pos])) ++pos;
  return pos;
}

std::size_t skip_spaces(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_space(text[pos])) ++pos;
  return pos;
}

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
