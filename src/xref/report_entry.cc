#include "xref/report_entry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "text/text.h"

namespace tarvelin {

namespace {

constexpr std::size_t kHeadWidth = 20;
constexpr std::size_t kNumberWidth = 4;
constexpr std::size_t kNumbersPerRow = 7;
constexpr std::string_view kHeadEnd = ":  ";
constexpr std::string_view kRowBreak = "\r\n                    :  ";
static_assert(kRowBreak.size() == 2 + kHeadWidth + kHeadEnd.size());
constexpr std::size_t kWidestNumber = 10;  // the digits of the largest line

// Every number below 10000 right-aligned in 4 columns, so that the usual
// line number is one copy: "   0" to "9999".
constexpr std::uint32_t kQuads = 10000;
constexpr std::array<char, 4 * kQuads> make_quads() {
  std::array<char, 4 * kQuads> quads{};
  for (std::size_t n = 0; n < kQuads; ++n) {
    std::size_t v = n;
    for (std::size_t i = 4; i-- > 0;) {
      quads[4 * n + i] = i == 3 || v != 0 ? static_cast<char>('0' + v % 10) : ' ';
      v /= 10;
    }
  }
  return quads;
}
constexpr std::array<char, 4 * kQuads> kQuadsText = make_quads();

// The four digits of n (below 10000) with leading zeros, as a word that
// holds them in the order they are written: the blanks of its column text
// become zeros, as ' ' | 0x10 is '0' and the digits have that bit.
std::uint32_t four_digits(std::uint32_t n) {
  std::uint32_t quad;
  std::memcpy(&quad, &kQuadsText[4 * n], 4);
  return quad | 0x10101010u;
}

void put_four_digits(char* p, std::uint32_t n) {
  std::uint32_t quad = four_digits(n);
  std::memcpy(p, &quad, 4);
}

// Writes n in decimal right-aligned in Width columns (wider whole) at p and
// returns the end. A number below 100000, as nearly every line number and
// every label is, comes from the table; a larger one is filled from the right
// two digits at a time.
template <std::size_t Width>
char* put_decimal(char* p, std::uint32_t n) {
  static_assert(Width >= 5);
  std::memset(p, ' ', Width);  // the widest padding, before the digits go in
  if (n < kQuads) {
    std::memcpy(p + Width - 4, &kQuadsText[4 * n], 4);
    return p + Width;
  }
  if (n < 10 * kQuads) {
    p[Width - 5] = static_cast<char>('0' + n / kQuads);
    put_four_digits(p + Width - 4, n % kQuads);
    return p + Width;
  }
  const std::size_t count = decimal_width(n);
  char* const end = p + std::max(count, Width);
  tarvelin::put_decimal(end - count, n);
  return end;
}

char* put_text(char* p, std::string_view text) {
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

// The most bytes the lines take, row breaks and the final CR LF included.
std::size_t lines_room(std::size_t count) {
  return count * (1 + kWidestNumber) + count / kNumbersPerRow * kRowBreak.size() + 2;
}

// Writes a tab and the line right-aligned in 4 columns (wider whole): a
// line below 10000 is one copy from the table, one below 100000 its first
// digit and a copy. A line of 6 to 8 digits is written as all 8 digits with
// its leading zeros shifted out; the bytes past it are within the room of
// the line and are written over or left outside the entry.
char* put_line(char* p, std::uint32_t n) {
  *p++ = '\t';
  if (n < kQuads) {
    std::memcpy(p, &kQuadsText[4 * n], 4);
    return p + 4;
  }
  if (n < 10 * kQuads) {
    p[0] = static_cast<char>('0' + n / kQuads);
    put_four_digits(p + 1, n % kQuads);
    return p + 5;
  }
  if constexpr (std::endian::native == std::endian::little) {
    if (n < kQuads * kQuads) {
      std::uint64_t digits = four_digits(n / kQuads) | std::uint64_t{four_digits(n % kQuads)} << 32;
      std::size_t count = n < 1000000 ? 6 : n < 10000000 ? 7 : 8;
      digits >>= 8 * (8 - count);
      std::memcpy(p, &digits, 8);
      return p + count;
    }
  }
  return put_decimal<kNumberWidth + 1>(p, n);  // 6 digits at least, so no padding
}

char* put_lines(char* p, std::span<const std::uint32_t> lines) {
  std::size_t in_row = 0;
  for (std::uint32_t n : lines) {
    if (in_row == kNumbersPerRow) {
      p = put_text(p, kRowBreak);
      in_row = 0;
    }
    ++in_row;
    p = put_line(p, n);
  }
  return put_text(p, "\r\n");
}

// Appends what put writes into room bytes at most, in place.
template <typename Put>
void append_in_place(std::string& out, std::size_t room, Put&& put) {
  std::size_t start = out.size();
  out.resize(start + room);
  char* end = put(out.data() + start);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

// What put writes into room bytes at most at the start of buffer, which
// grows to room when smaller, so that a buffer used for entry after entry
// is not filled again for each.
template <typename Put>
std::string_view put_at_start(std::string& buffer, std::size_t room, Put&& put) {
  if (buffer.size() < room) buffer.resize(room);
  char* end = put(buffer.data());
  return std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

}  // namespace

void append_entry_lines(std::string& out, std::span<const std::uint32_t> lines) {
  append_in_place(out, lines_room(lines.size()), [&](char* p) { return put_lines(p, lines); });
}

std::string_view name_entry(std::string& buffer, std::string_view name,
                            std::span<const std::uint32_t> lines) {
  std::size_t head = std::max(name.size(), kHeadWidth) + kHeadEnd.size();
  return put_at_start(buffer, head + lines_room(lines.size()), [&](char* p) {
    std::size_t blanks = name.size() < kHeadWidth ? kHeadWidth - name.size() : 0;
    std::memset(p, ' ', blanks);
    p = put_text(p + blanks, name);
    p = put_text(p, kHeadEnd);
    return put_lines(p, lines);
  });
}

std::string_view label_entry(std::string& buffer, std::uint32_t label,
                             std::span<const std::uint32_t> lines) {
  std::size_t head = kHeadWidth + kHeadEnd.size();  // 20 columns hold any 32-bit number
  return put_at_start(buffer, head + lines_room(lines.size()), [&](char* p) {
    p = put_decimal<kHeadWidth>(p, label);
    p = put_text(p, kHeadEnd);
    return put_lines(p, lines);
  });
}

}  // namespace tarvelin
