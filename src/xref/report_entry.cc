#include "xref/report_entry.h"

#include <algorithm>
#include <cstring>

namespace tarvelin {

namespace {

constexpr std::size_t kHeadWidth = 20;
constexpr std::size_t kNumberWidth = 4;
constexpr std::size_t kNumbersPerRow = 7;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

std::size_t decimal_digits(std::uint32_t n) {
  std::size_t count = 1;
  for (; n >= 10; n /= 10) ++count;
  return count;
}

void append_right_aligned(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out.append(text);
}

void append_right_aligned(std::string& out, std::uint32_t n, std::size_t width) {
  char digits[10];
  std::size_t count = 0;
  do {
    digits[sizeof digits - 1 - count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  append_right_aligned(out, std::string_view(digits + sizeof digits - count, count), width);
}

}  // namespace

void append_entry_lines(std::string& out, std::span<const std::uint32_t> lines) {
  static constexpr std::string_view kRowBreak = "\r\n                    :  ";
  static_assert(kRowBreak.size() == 2 + kHeadWidth + 3);
  constexpr std::size_t kWidest = 1 + 10;  // a tab and the digits of the largest line
  // Written in place into room for the widest numbers, then cut to what was written.
  std::size_t start = out.size();
  out.resize(start + lines.size() * kWidest + lines.size() / kNumbersPerRow * kRowBreak.size());
  char* p = out.data() + start;
  std::size_t in_row = 0;
  for (std::uint32_t n : lines) {
    if (in_row == kNumbersPerRow) {
      p = std::copy(kRowBreak.begin(), kRowBreak.end(), p);
      in_row = 0;
    }
    ++in_row;
    *p++ = '\t';
    // Right-aligned in 4 columns, wider whole; filled from the right two digits at a time.
    std::size_t count = decimal_digits(n);
    std::size_t width = count < kNumberWidth ? kNumberWidth : count;
    std::memset(p, ' ', width - count);
    char* at = p + width;
    for (; n >= 100; n /= 100) {
      at -= 2;
      std::memcpy(at, &kDigitPairs[2 * (n % 100)], 2);
    }
    if (n >= 10) {
      std::memcpy(at - 2, &kDigitPairs[2 * n], 2);
    } else {
      at[-1] = static_cast<char>('0' + n);
    }
    p += width;
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
  out.append("\r\n");
}

void append_name_entry(std::string& out, std::string_view name,
                       std::span<const std::uint32_t> lines) {
  append_right_aligned(out, name, kHeadWidth);
  out.append(":  ");
  append_entry_lines(out, lines);
}

void append_label_entry(std::string& out, std::uint32_t label,
                        std::span<const std::uint32_t> lines) {
  append_right_aligned(out, label, kHeadWidth);
  out.append(":  ");
  append_entry_lines(out, lines);
}

}  // namespace tarvelin
