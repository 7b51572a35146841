// The two token readers of the cross-reference over a character source: names
// for /k, /v and /x, numbers for /l.
#ifndef TARVELIN_XREF_TOKEN_READER_H_
#define TARVELIN_XREF_TOKEN_READER_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "xref/buffered_token.h"
#include "xref/char_class.h"
#include "xref/char_source.h"
#include "xref/token_rules.h"

namespace tarvelin {

// The reader as it goes one character at a time through get_ch and unget_ch;
// the readers below give the same tokens, from the source's buffer where they can.
template <typename Bytes>
std::int16_t read_token_by_bytes(CharSource<Bytes>& source, std::string& token,
                                 std::uint16_t capacity, const TokenRules& rules) {
  auto is_char = [](std::int16_t c, char upper) {
    return c == upper || c == upper + ('a' - 'A');
  };
  token.clear();
  std::int16_t c = source.get_ch();
  token.push_back(static_cast<char>(c & 0xFF));
  std::int16_t k = class_of(c);

  // R E M starts a remark at the start of any token. The look-ahead is pushed
  // back so that it is read again as it came, and the remark is skipped from its E.
  if (is_char(c, 'R')) {
    std::int16_t a = source.get_ch();
    if (is_char(a, 'E')) {
      std::int16_t b = source.get_ch();
      if (is_char(b, 'M')) k = class_remark;
      source.unget_ch(b);
    }
    source.unget_ch(a);
  }

  if (k == rules.long_class) {
    for (int n = 1; n < capacity; ++n) {
      c = source.get_ch();
      token.push_back(static_cast<char>(c & 0xFF));
      k = class_of(c);
      bool goes_on = k == class_digit || (rules.letters_continue && k == class_letter);
      if (!goes_on) {
        source.unget_ch(c);
        break;
      }
    }
    // The last character stored ends the token: a suffix, which is also read
    // again, or else the character that ended it (pushed back) or, when the
    // count ran out, a character that is lost.
    if (!(rules.keeps_suffix && k == class_suffix)) token.pop_back();
    return rules.long_class;
  }

  if (k == class_quote || k == class_remark) {
    // Every byte, 0xFF too, is skipped up to the end of the literal or remark.
    bool literal = k == class_quote;
    do {
      c = source.get_ch();
    } while (c != '\n' && c != 0x1A && c != -1 && !(literal && c == '"'));
    return class_of(c);
  }
  return k;
}

// read_token_by_bytes, from the source's buffer where it can.
template <typename Bytes>
std::int16_t read_token(CharSource<Bytes>& source, std::string& token, std::uint16_t capacity,
                        const TokenRules& rules) {
  if constexpr (BufferedBytes<Bytes>) {
    std::int16_t kind;
    std::string_view text;
    if (source.holds_none() &&
        read_buffered_token(source.bytes(), token, capacity, rules, kind, text)) {
      if (text.data() != token.data()) token.assign(text);
      return kind;
    }
  }
  return read_token_by_bytes(source, token, capacity, rules);
}

// A token that the cross-reference counts or indexes.
struct KeptToken {
  std::int16_t kind;      // rules.long_class, class_line_end or class_end
  std::string_view text;  // valid until the next read
};

// Reads tokens as read_token does up to the next one of the long kind, a line
// end or an end, and returns that one; the tokens before it are passed over.
// Its text is a view of the source's buffer or of spare.
template <typename Bytes>
KeptToken read_kept_token(CharSource<Bytes>& source, std::string& spare, std::uint16_t capacity,
                          const TokenRules& rules) {
  auto kept = [&](std::int16_t kind) {
    return kind == rules.long_class || kind == class_line_end || kind == class_end;
  };
  for (;;) {
    if constexpr (BufferedBytes<Bytes>) {
      KeptToken token;
      if (source.holds_none() && read_kept_buffered_token(source.bytes(), spare, capacity, rules,
                                                          token.kind, token.text)) {
        return token;
      }
    }
    std::int16_t kind = read_token_by_bytes(source, spare, capacity, rules);
    if (kept(kind)) return {kind, spare};
  }
}

// Reads one token into token (cleared first) and returns its kind, a class
// code (xref/char_class.h):
// - class_letter for a name: a letter, then letters, digits and points, and a
//   type suffix right after it, which is kept and also read again as the next
//   token. At most capacity characters are kept: a longer name loses its
//   character at position capacity and the rest reads as further tokens.
// - 0x22 for a string literal closed on its line, 0x0A for a line end (also
//   one that ends a string literal or remark), class_end for Ctrl-Z anywhere,
//   0xFF outside literals and remarks, and the end of the input. A literal or
//   remark (an apostrophe, or R E M in either case at the start of any token,
//   so REMARK too) is skipped and its token is its first character.
// - the class of any other single character, which is the token.
template <typename Bytes>
std::int16_t read_name_token(CharSource<Bytes>& source, std::string& token,
                             std::uint16_t capacity) {
  return read_token(source, token, capacity, kNameRules);
}

// As read_name_token, but the long tokens are numbers: a digit or point, then
// digits and points, at most capacity - 1 of them; a type suffix after it is
// not kept. A letter is a token of its own, so R E M in a row anywhere outside
// string literals (PREMIUM, THEOREM) starts a remark.
template <typename Bytes>
std::int16_t read_number_token(CharSource<Bytes>& source, std::string& token,
                               std::uint16_t capacity) {
  return read_token(source, token, capacity, kNumberRules);
}

}  // namespace tarvelin

#endif  // TARVELIN_XREF_TOKEN_READER_H_
