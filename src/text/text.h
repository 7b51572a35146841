// Character classes, case folding and the leading-number parse shared by every job.
#ifndef TARVELIN_TEXT_TEXT_H_
#define TARVELIN_TEXT_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "text/byte_tricks.h"

namespace tarvelin {

constexpr char kCtrlZ = '\x1a';
constexpr int kTabWidth = 8;

// Blank, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// The 32 printable ASCII characters that are neither letters nor digits.
constexpr bool is_punct(char c) { return c >= '!' && c <= '~' && !is_letter(c) && !is_digit(c); }
// Only a to z change.
constexpr char to_upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// True when the text at pos holds the letters of `upper` in any ASCII case.
// Exactly upper.size() characters are compared; a text that ends first gives false.
// (Inline, like the other scans here: the jobs call them for nearly every
// letter of a program.)
inline bool matches_word(std::string_view text, std::size_t pos, std::string_view upper) {
  if (pos > text.size() || text.size() - pos < upper.size()) return false;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (to_upper(text[pos + i]) != upper[i]) return false;
  }
  return true;
}

// The result of the leading-number parse below.
struct LeadingNumber {
  std::int32_t value = 0;
  std::size_t end = 0;  // position just past what the parse consumed
  // The low 16 bits, taken as unsigned: a line number.
  std::uint16_t low16() const { return static_cast<std::uint16_t>(value); }
};

// Position of the first character at or after pos that is not a decimal digit.
inline std::size_t skip_digits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_digit(text[pos])) ++pos;
  return pos;
}

// Position of the first character at or after pos that is not a blank.
// Blanks are passed over eight at a time: the indentation of a program is
// mostly blanks, and long.
inline std::size_t skip_blanks(std::string_view text, std::size_t pos) {
  const char* const p = text.data();
  const std::size_t n = text.size();
  if (pos >= n || p[pos] != ' ') return pos;  // most often, no blank at all
  for (; bytes::kWordTricks && n - pos >= 8; pos += 8) {
    const std::uint64_t others = bytes::bytes_other_than(bytes::load_word(p + pos), ' ');
    if (others != 0) return pos + bytes::first_marked(others);
  }
  while (pos < n && p[pos] == ' ') ++pos;
  return pos;
}

// Position of the first character at or after pos that is not whitespace.
// One character at a time: between words there is seldom more than a blank.
inline std::size_t skip_spaces(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_space(text[pos])) ++pos;
  return pos;
}

// The same, for whitespace that is mostly blanks and may be long: the
// indentation of a line.
inline std::size_t skip_indentation(std::string_view text, std::size_t pos) {
  return skip_spaces(text, skip_blanks(text, pos));
}

// The leading-number parse: whitespace, one optional sign, decimal digits into a
// signed 32-bit value that wraps silently; no digits give 0.
inline LeadingNumber parse_leading_number(std::string_view text, std::size_t pos = 0) {
  std::size_t i = skip_indentation(text, pos);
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

// The number of digits n has in plain decimal.
constexpr std::size_t decimal_width(std::uint32_t n) {
  std::size_t width = 1;
  for (; n >= 10; n /= 10) ++width;
  return width;
}

// "00" to "99", two digits at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes n at out in plain decimal (decimal_width(n) bytes: no sign, no
// blanks, no leading zeros) and returns the end of what it wrote.
char* put_wide_decimal(char* out, std::uint32_t n);
inline char* put_decimal(char* out, std::uint32_t n) {
  // A line number has at most five digits: two pairs and a digit, without a loop.
  auto pair = [](char* at, std::uint32_t two) { std::memcpy(at, kDigitPairs + 2 * two, 2); };
  if (n < 100) {
    if (n < 10) {
      *out = static_cast<char>('0' + n);
      return out + 1;
    }
    pair(out, n);
    return out + 2;
  }
  if (n < 10000) {
    const std::uint32_t high = n / 100;
    if (high < 10) {
      *out = static_cast<char>('0' + high);
      pair(out + 1, n % 100);
      return out + 3;
    }
    pair(out, high);
    pair(out + 2, n % 100);
    return out + 4;
  }
  if (n < 100000) {
    const std::uint32_t low = n % 10000;
    *out = static_cast<char>('0' + n / 10000);
    pair(out + 1, low / 100);
    pair(out + 3, low % 100);
    return out + 5;
  }
  return put_wide_decimal(out, n);
}

// Appends n in plain decimal: no sign, no blanks, no leading zeros.
void append_decimal(std::string& out, std::uint32_t n);
std::string decimal(std::uint32_t n);

}  // namespace tarvelin

#endif  // TARVELIN_TEXT_TEXT_H_
