// The reading of /l: the value of every number token of the input, with its line ends.
#ifndef TARVELIN_XREF_NUMBER_READER_H_
#define TARVELIN_XREF_NUMBER_READER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "driver/text.h"
#include "xref/buffered_token.h"
#include "xref/char_class.h"
#include "xref/char_source.h"
#include "xref/token_reader.h"
#include "xref/token_rules.h"

namespace tarvelin {

// The value of the leading digits of a number token, up to a point or the
// end, modulo 65536 (none gives 0).
inline std::uint16_t number_value(std::string_view token) {
  std::uint16_t value = 0;
  for (char c : token) {
    if (!is_digit(c)) break;
    value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(c - '0'));
  }
  return value;
}

namespace number_reader_detail {

// What a byte means to the number reader when a token starts at it. Only
// R and r of the letters matter (they may start a remark); every byte of
// kind byte_passed is a token of its own that is passed over.
enum ByteKind : std::uint8_t {
  byte_passed,
  byte_number,
  byte_r,
  byte_quote,
  byte_remark,
  byte_line_end,
  byte_end,
};

constexpr std::array<std::uint8_t, 256> make_byte_kinds() {
  std::array<std::uint8_t, 256> kinds{};
  for (std::size_t b = 0; b < 256; ++b) {
    std::int16_t k = char_class[b];
    kinds[b] = k == class_digit       ? byte_number
               : b == 'R' || b == 'r' ? byte_r
               : k == class_quote     ? byte_quote
               : k == class_remark    ? byte_remark
               : k == class_line_end  ? byte_line_end
               : k == class_end       ? byte_end
                                      : byte_passed;
  }
  return kinds;
}

inline constexpr std::array<std::uint8_t, 256> kByteKinds = make_byte_kinds();

// The three letters R E M in either case, looked at from p, which holds n bytes.
enum class RemarkStart { no, yes, unknown };
inline RemarkStart remark_start(const unsigned char* p, std::size_t n) {
  // p[0] is R or r.
  if (n < 2) return RemarkStart::unknown;
  if ((p[1] | 0x20) != 'e') return RemarkStart::no;
  if (n < 3) return RemarkStart::unknown;
  return (p[2] | 0x20) == 'm' ? RemarkStart::yes : RemarkStart::no;
}

// Reads as read_numbers does from the buffered bytes and the literals and
// remarks that start in them, and takes what it read. Returns true after the
// end was read; false when the buffer runs out, or a token reaches past it
// before its end is known, which is then left for the general reader.
// It is made part of its one caller, so that what the callbacks use stays
// in registers over the whole loop (the compiler may leave it apart).
template <BufferedBytes Bytes, typename Number, typename LineEnd>
[[gnu::always_inline]] inline bool read_buffered_numbers(Bytes& bytes, std::uint16_t capacity,
                                                         Number& number, LineEnd& line_end) {
  if (capacity == 0) return false;
  for (;;) {
    std::string_view ahead = bytes.buffered();
    const auto* begin = reinterpret_cast<const unsigned char*>(ahead.data());
    const auto* end = begin + ahead.size();
    // Past the last byte that is not passed over only passed ones follow, so
    // the search for the next token that matters needs no check of the end;
    // and a number that starts before the last byte that goes on no number
    // ends before it, so its digits need none either.
    const auto* last = end;
    while (last != begin && kByteKinds[last[-1]] == byte_passed) --last;
    const auto* stop = end;
    while (stop != begin && char_class[stop[-1]] == class_digit) --stop;
    if (stop != begin) --stop;
    const auto* p = begin;
    auto leave = [&](const unsigned char* at) { bytes.skip(static_cast<std::size_t>(at - begin)); };
    for (;;) {
      if (p >= last) {
        leave(end);
        return false;
      }
      while (kByteKinds[*p] == byte_passed) ++p;
      std::uint8_t kind = kByteKinds[*p];
      if (kind == byte_number && p < stop) {
        // The value is taken as the leading digits go by, then the rest of
        // the token after a point goes by. It is right modulo 65536 as long
        // as the token is shorter than the capacity.
        const auto* q = p;
        unsigned value = 0;
        while (is_digit(static_cast<char>(*q))) {
          value = value * 10u + static_cast<unsigned>(*q - '0');
          ++q;
        }
        if (q == p) ++q;  // a point
        while (char_class[*q] == class_digit) ++q;
        if (static_cast<std::size_t>(q - p) >= capacity) {
          // The count ran out: the last character read is lost.
          number(number_value(std::string_view(reinterpret_cast<const char*>(p), capacity - 1u)));
          p += capacity;
        } else {
          number(static_cast<std::uint16_t>(value));
          p = q;
        }
      } else if (kind == byte_number) {  // its end may lie past the buffer
        std::size_t n = static_cast<std::size_t>(end - p);
        std::size_t limit = capacity < n ? capacity : n;
        std::size_t i = 1;
        while (i < limit && char_class[p[i]] == class_digit) ++i;
        if (i == capacity) {
          number(number_value(std::string_view(reinterpret_cast<const char*>(p), i - 1)));
        } else if (i == n) {
          leave(p);
          return false;
        } else {
          number(number_value(std::string_view(reinterpret_cast<const char*>(p), i)));
        }
        p += i;
      } else if (kind == byte_line_end) {
        line_end();
        p = buffered_token_detail::skip_blank_octets(p + 1, end);
      } else if (kind == byte_end) {
        leave(p + 1);
        return true;
      } else {
        bool literal = kind == byte_quote;
        if (kind == byte_r) {
          RemarkStart start = remark_start(p, static_cast<std::size_t>(end - p));
          if (start == RemarkStart::unknown) {
            leave(p);
            return false;
          }
          if (start == RemarkStart::no) {
            ++p;
            continue;
          }
        }
        // Skipped within the buffer where it ends there, else with new loads.
        const auto* body = p + 1;
        std::size_t left = static_cast<std::size_t>(end - body);
        std::size_t at = buffered_token_detail::find_skip_end(
            std::string_view(reinterpret_cast<const char*>(body), left), literal);
        if (at == left) {
          leave(body);
          std::int16_t ended_by = skip_literal_or_remark(bytes, literal);
          if (ended_by == class_end) return true;
          if (ended_by == class_line_end) line_end();
          break;  // on in the buffer as it now stands
        }
        p = body + at + 1;
        std::int16_t ended_by = char_class[body[at]];
        if (ended_by == class_end) {
          leave(p);
          return true;
        }
        if (ended_by == class_line_end) line_end();
      }
    }
  }
}

}  // namespace number_reader_detail

// Reads the input from where it stands to its end (Ctrl-Z or 0xFF outside
// literals and remarks, or the end of the bytes), and calls number(value)
// with the number_value of every number token that read_kept_token gives
// with the number rules and this capacity, and line_end() for every line end,
// in the order of the text. Where the source holds no pushed-back bytes the
// tokens are read straight from its buffer, a byte at a time with no token
// text made; at a buffer's end the general reader takes over for a token.
template <typename Bytes, typename Number, typename LineEnd>
void read_numbers(CharSource<Bytes>& source, std::string& spare, std::uint16_t capacity,
                  Number&& number, LineEnd&& line_end) {
  for (;;) {
    if constexpr (BufferedBytes<Bytes>) {
      if (source.holds_none() &&
          number_reader_detail::read_buffered_numbers(source.bytes(), capacity, number, line_end)) {
        return;
      }
    }
    KeptToken token = read_kept_token(source, spare, capacity, kNumberRules);
    if (token.kind == class_end) return;
    if (token.kind == class_line_end) {
      line_end();
    } else {
      number(number_value(token.text));
    }
  }
}

}  // namespace tarvelin

#endif  // TARVELIN_XREF_NUMBER_READER_H_
