// A token read straight from the read-ahead buffer of a byte source, a byte
// run at a time, for the token readers' usual case.
#ifndef TARVELIN_XREF_BUFFERED_TOKEN_H_
#define TARVELIN_XREF_BUFFERED_TOKEN_H_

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
  const auto* p = reinterpret_cast<const unsigned char*>(begin);
  for (std::size_t i = 0; i < n; ++i) {
    if (ends_skip(p[i], true)) return i;
  }
  return n;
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

// How many of the first bytes of ahead are tokens of one character that a
// reader passing over all but long tokens, line ends and ends would pass over:
// bytes that neither start a long token, a literal or a remark (nor may start
// one: R for the number reader, whose letters are single tokens), nor are a
// line end or an end. Each such byte is a token whatever follows it.
inline std::size_t passed_over_run(std::string_view ahead, const TokenRules& rules) {
  const auto* p = reinterpret_cast<const unsigned char*>(ahead.data());
  std::size_t i = 0;
  for (; i < ahead.size(); ++i) {
    std::int16_t k = char_class[p[i]];
    bool passed = k != rules.long_class && k != class_quote && k != class_remark &&
                  k != class_line_end && k != class_end &&
                  (k != class_letter || (rules.letters_continue ? false : (p[i] | 0x20) != 'r'));
    if (!passed) break;
  }
  return i;
}

// Reads one token as the byte-by-byte reader does from the same bytes with
// nothing pushed back, but from the buffer of bytes: the look-ahead and the
// byte that ends a name are looked at and left there rather than taken and
// pushed back, which gives the same characters again in the same order.
// Returns false, having taken nothing, when the token reaches past the
// buffered bytes before its end is known (the byte-by-byte reader then takes
// it); else stores the token's kind and its text: a view of the buffer, valid
// until the next read, or of spare.
template <BufferedBytes Bytes>
bool read_buffered_token(Bytes& bytes, std::string& spare, std::uint16_t capacity,
                         const TokenRules& rules, std::int16_t& kind, std::string_view& text) {
  using namespace buffered_token_detail;
  std::string_view ahead = bytes.buffered();
  std::size_t n = ahead.size();
  if (n == 0 || capacity == 0) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(ahead.data());
  unsigned char c = p[0];
  std::int16_t k = char_class[c];

  if (is_either_case(c, 'R')) {
    if (n < 2) return false;
    if (is_either_case(p[1], 'E')) {
      if (n < 3) return false;
      if (is_either_case(p[2], 'M')) k = class_remark;
    }
  }

  if (k == rules.long_class) {
    std::size_t i = 1;
    for (; i < capacity; ++i) {
      if (i == n) return false;
      std::int16_t next = char_class[p[i]];
      if (next != class_digit && !(rules.letters_continue && next == class_letter)) break;
    }
    if (i < capacity) {
      // p[i] ends the token and is read again; a suffix also belongs to it.
      bool suffix = rules.keeps_suffix && char_class[p[i]] == class_suffix;
      text = ahead.substr(0, suffix ? i + 1 : i);
      bytes.skip(i);
    } else {
      // The count ran out: the last name character read is lost.
      text = ahead.substr(0, capacity - 1u);
      bytes.skip(capacity);
    }
    kind = rules.long_class;
    return true;
  }

  bytes.skip(1);
  if (k == class_quote || k == class_remark) {
    spare.assign(1, static_cast<char>(c));  // the skip may load the buffer anew
    text = spare;
    kind = skip_literal_or_remark(bytes, k == class_quote);
  } else {
    text = ahead.substr(0, 1);
    kind = k;
  }
  return true;
}

}  // namespace tarvelin

#endif  // TARVELIN_XREF_BUFFERED_TOKEN_H_
