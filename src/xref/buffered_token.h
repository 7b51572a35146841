// A token read straight from the read-ahead buffer of a byte source, a byte
// run at a time, for the token readers' usual case.
#ifndef TARVELIN_XREF_BUFFERED_TOKEN_H_
#define TARVELIN_XREF_BUFFERED_TOKEN_H_

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "xref/char_class.h"
#include "xref/char_source.h"
#include "xref/token_rules.h"

namespace tarvelin {

namespace buffered_token_detail {

// c is the letter upper or its lower-case form (upper is an upper-case letter).
constexpr bool is_either_case(unsigned char c, char upper) {
  return (c | 0x20) == (static_cast<unsigned char>(upper) | 0x20);
}

constexpr bool ends_skip(unsigned char c, bool literal) {
  return c == '\n' || c == 0x1A || (literal && c == '"');
}

// Where the first byte of text that ends a literal (a double quote, LF or
// Ctrl-Z) or a remark (LF or Ctrl-Z) stands, or text.size() when none does.
inline std::size_t find_skip_end(std::string_view text, bool literal) {
  const char* begin = text.data();
  std::size_t n = text.size();
  if (!literal) {
    const void* lf = std::memchr(begin, '\n', n);
    std::size_t end = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : n;
    const void* z = std::memchr(begin, 0x1A, end);
    return z != nullptr ? static_cast<std::size_t>(static_cast<const char*>(z) - begin) : end;
  }
  // Eight bytes at a time: a byte of x equal to c leaves a zero byte in
  // x ^ c..c, whose lowest one the borrow trick finds exactly (a borrow
  // only reaches the bytes above it).
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  auto equal_bytes = [](std::uint64_t x, unsigned char c) {
    std::uint64_t y = x ^ (kOnes * c);
    return (y - kOnes) & ~y & kHighs;
  };
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x;
    std::memcpy(&x, begin + i, 8);
    if constexpr (std::endian::native == std::endian::little) {
      std::uint64_t found = equal_bytes(x, '"') | equal_bytes(x, '\n') | equal_bytes(x, 0x1A);
      if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    } else {
      break;
    }
  }
  const auto* p = reinterpret_cast<const unsigned char*>(begin);
  for (; i < n; ++i) {
    if (ends_skip(p[i], true)) return i;
  }
  return n;
}

// Where the run of blanks from p on leaves off, to a multiple of eight of
// them (the indentation after a line end, say): blanks are passed over by
// both readers, so a reader may take them so without looking at each.
inline const unsigned char* skip_blank_octets(const unsigned char* p, const unsigned char* end) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020u;
  while (end - p >= 8) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    if (x != kBlanks) break;
    p += 8;
  }
  return p;
}

}  // namespace buffered_token_detail

// Takes every byte of a literal or remark after its first character, up to
// and including the one that ends it, and returns that one's class: 0x22, 0x0A,
// or class_end for Ctrl-Z and the end of the input. 0xFF is skipped like any
// other byte.
template <BufferedBytes Bytes>
std::int16_t skip_literal_or_remark(Bytes& bytes, bool literal) {
  using namespace buffered_token_detail;
  for (;;) {
    std::string_view ahead = bytes.buffered();
    std::size_t at = find_skip_end(ahead, literal);
    if (at < ahead.size()) {
      bytes.skip(at + 1);
      return char_class[static_cast<unsigned char>(ahead[at])];
    }
    bytes.skip(ahead.size());
    int c = bytes.get_byte();  // loads the buffer again
    if (c < 0) return class_end;
    if (ends_skip(static_cast<unsigned char>(c), literal)) return char_class[static_cast<std::size_t>(c)];
  }
}

namespace buffered_token_detail {

// For one set of rules, per byte: whether it goes on a long token, and
// whether it is a token of its own that a reader keeping only long tokens,
// line ends and ends passes over, whatever follows it: it starts no long
// token, literal or remark (nor may start a remark: R for the number reader,
// whose letters are tokens of their own) and is no line end or end.
struct ByteTable {
  std::array<bool, 256> continues{};
  std::array<bool, 256> passed_over{};
};

constexpr ByteTable make_byte_table(const TokenRules& rules) {
  ByteTable table;
  for (std::size_t b = 0; b < 256; ++b) {
    std::int16_t k = char_class[b];
    table.continues[b] = k == class_digit || (rules.letters_continue && k == class_letter);
    table.passed_over[b] = k != rules.long_class && k != class_quote && k != class_remark &&
                           k != class_line_end && k != class_end &&
                           !is_either_case(static_cast<unsigned char>(b), 'R');
  }
  return table;
}

inline constexpr ByteTable kNameBytes = make_byte_table(kNameRules);
inline constexpr ByteTable kNumberBytes = make_byte_table(kNumberRules);

// The table of the rules of one of the two readers, else null.
constexpr const ByteTable* byte_table(const TokenRules& rules) {
  if (rules == kNameRules) return &kNameBytes;
  if (rules == kNumberRules) return &kNumberBytes;
  return nullptr;
}

// What the bytes at the start of a run of buffered bytes make.
struct Scan {
  enum Outcome {
    needs_more,  // the token may reach past the run
    token,       // a token of kind, its text size bytes, taking taken bytes
    skip,        // a literal (kind 0x22) or remark (class_remark) from its first byte on
  };
  Outcome outcome;
  std::int16_t kind = 0;
  std::size_t size = 0;
  std::size_t taken = 0;
};

// n is at least 1 and capacity at least 1. The look-ahead and the byte that
// ends a long token are looked at and not taken, as the byte-by-byte reader
// takes them and pushes them back.
inline Scan scan_token(const unsigned char* p, std::size_t n, std::uint16_t capacity,
                       const TokenRules& rules, const ByteTable& table) {
  unsigned char c = p[0];
  std::int16_t k = char_class[c];
  if (is_either_case(c, 'R')) {
    if (n < 2) return {Scan::needs_more};
    if (is_either_case(p[1], 'E')) {
      if (n < 3) return {Scan::needs_more};
      if (is_either_case(p[2], 'M')) k = class_remark;
    }
  }
  if (k == rules.long_class) {
    std::size_t limit = capacity < n ? capacity : n;
    std::size_t i = 1;
    while (i < limit && table.continues[p[i]]) ++i;
    // The count ran out: the last character read is lost.
    if (i == capacity) return {Scan::token, rules.long_class, capacity - 1u, capacity};
    if (i == n) return {Scan::needs_more};
    // p[i] ends the token and is read again; a suffix also belongs to it.
    bool suffix = rules.keeps_suffix && char_class[p[i]] == class_suffix;
    return {Scan::token, rules.long_class, suffix ? i + 1 : i, i};
  }
  if (k == class_quote || k == class_remark) return {Scan::skip, k, 1, 1};
  return {Scan::token, k, 1, 1};
}

// Where the bytes from p on that are passed over leave off (end when all
// are): four at a time while four are left, so that the end is looked at
// once for four of them.
inline const unsigned char* skip_passed_over(const unsigned char* p, const unsigned char* end,
                                             const ByteTable& table) {
  for (; end - p >= 4; p += 4) {
    if (!table.passed_over[p[0]]) return p;
    if (!table.passed_over[p[1]]) return p + 1;
    if (!table.passed_over[p[2]]) return p + 2;
    if (!table.passed_over[p[3]]) return p + 3;
  }
  while (p != end && table.passed_over[*p]) ++p;
  return p;
}

}  // namespace buffered_token_detail

// Reads one token as the byte-by-byte reader does from the same bytes with
// nothing pushed back, but from the buffer of bytes: the look-ahead and the
// byte that ends a name are looked at and left there rather than taken and
// pushed back, which gives the same characters again in the same order.
// Returns false, having taken nothing, when the token reaches past the
// buffered bytes before its end is known (the byte-by-byte reader then takes
// it) or when the rules are neither reader's; else stores the token's kind
// and its text: a view of the buffer, valid until the next read, or of spare.
template <BufferedBytes Bytes>
bool read_buffered_token(Bytes& bytes, std::string& spare, std::uint16_t capacity,
                         const TokenRules& rules, std::int16_t& kind, std::string_view& text) {
  using namespace buffered_token_detail;
  const ByteTable* table = byte_table(rules);
  std::string_view ahead = bytes.buffered();
  if (ahead.empty() || capacity == 0 || table == nullptr) return false;
  Scan scan = scan_token(reinterpret_cast<const unsigned char*>(ahead.data()), ahead.size(),
                         capacity, rules, *table);
  if (scan.outcome == Scan::needs_more) return false;
  bytes.skip(scan.taken);
  if (scan.outcome == Scan::skip) {
    spare.assign(1, ahead[0]);  // the skip may load the buffer anew
    text = spare;
    kind = skip_literal_or_remark(bytes, scan.kind == class_quote);
  } else {
    text = ahead.substr(0, scan.size);
    kind = scan.kind;
  }
  return true;
}

// Reads tokens as read_buffered_token does, passing over every one that is
// not of the long kind, a line end or an end, up to one that is, which it
// stores as read_buffered_token does. Returns false when it comes to a token
// that it cannot read from the buffered bytes; the tokens passed over up to
// there are taken.
template <BufferedBytes Bytes>
bool read_kept_buffered_token(Bytes& bytes, std::string& spare, std::uint16_t capacity,
                              const TokenRules& rules, std::int16_t& kind,
                              std::string_view& text) {
  using namespace buffered_token_detail;
  const ByteTable* table = byte_table(rules);
  if (capacity == 0 || table == nullptr) return false;
  for (;;) {
    std::string_view ahead = bytes.buffered();
    const auto* begin = reinterpret_cast<const unsigned char*>(ahead.data());
    const auto* end = begin + ahead.size();
    const auto* p = begin;
    for (;;) {
      p = skip_passed_over(p, end, *table);
      if (p == end) {
        bytes.skip(static_cast<std::size_t>(p - begin));
        return false;
      }
      Scan scan = scan_token(p, static_cast<std::size_t>(end - p), capacity, rules, *table);
      if (scan.outcome == Scan::needs_more) {
        bytes.skip(static_cast<std::size_t>(p - begin));
        return false;
      }
      if (scan.outcome == Scan::skip) {
        char first = static_cast<char>(*p);
        bytes.skip(static_cast<std::size_t>(p - begin) + 1);
        kind = skip_literal_or_remark(bytes, scan.kind == class_quote);  // may load the buffer anew
        if (kind == class_quote) break;  // a closed literal is passed over
        spare.assign(1, first);
        text = spare;
        return true;
      }
      if (scan.kind == rules.long_class || scan.kind == class_line_end ||
          scan.kind == class_end) {
        const unsigned char* next = p + scan.taken;
        if (scan.kind == class_line_end) next = skip_blank_octets(next, end);
        bytes.skip(static_cast<std::size_t>(next - begin));
        kind = scan.kind;
        text = std::string_view(reinterpret_cast<const char*>(p), scan.size);
        return true;
      }
      p += scan.taken;  // a letter of the number reader that starts no remark
    }
  }
}

}  // namespace tarvelin

#endif  // TARVELIN_XREF_BUFFERED_TOKEN_H_
