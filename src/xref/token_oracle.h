// For the tests of the lexer: the tokens as they compare them, and the plain
// reader that the lexer is checked against, which takes one character at a
// time and pushes back what it looked at.
#ifndef TARVELIN_XREF_TOKEN_ORACLE_H_
#define TARVELIN_XREF_TOKEN_ORACLE_H_

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "run/console.h"
#include "xref/char_class.h"
#include "xref/lexer.h"

namespace tarvelin {

// A token with its own copy of the text, printed with the bytes outside
// printable ASCII in hex.
struct Token {
  std::int16_t kind;
  std::string text;
  bool operator==(const Token&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Token& t) {
  os << "{" << t.kind << " \"";
  for (char c : t.text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) {
      os << c;
    } else {
      os << "\\x" << std::hex << int(u) << std::dec;
    }
  }
  return os << "\"}";
}

// Bytes from a text in memory, one at a time.
struct StringBytes {
  std::string_view text;
  std::size_t pos = 0;

  int get_byte() { return pos < text.size() ? static_cast<std::uint8_t>(text[pos++]) : -1; }
};

// Characters (0 to 255, or -1 at the end) from a byte source, any of which can
// be pushed back. Bytes holds a get_byte() that gives 0 to 255 or -1.
template <typename Bytes>
class CharSource {
 public:
  static constexpr std::int16_t kStackSize = 128;

  CharSource(Bytes& bytes, Console& console) : bytes_(bytes), console_(console) {}

  // The byte pushed back last, when there is one; else the next byte of the source.
  std::int16_t get_ch() {
    if (held_ > 0) return stack_[--held_];
    return static_cast<std::int16_t>(bytes_.get_byte());
  }

  // Pushes the low 8 bits of c, so an end pushed back is read again as 0xFF.
  // When 128 bytes are held already, c is lost and a message goes to the
  // error stream.
  void unget_ch(std::int16_t c) {
    if (held_ == kStackSize) {
      console_.err("unget_ch:  too many characters\n");
      return;
    }
    stack_[held_++] = static_cast<std::uint8_t>(c);
  }

 private:
  Bytes& bytes_;
  Console& console_;
  std::uint8_t stack_[kStackSize] = {};
  std::int16_t held_ = 0;
};

// Reads one token into token as Lexer::next() reads it, one character at a
// time through get_ch and unget_ch, and returns its kind.
template <typename Bytes>
std::int16_t read_token_by_bytes(CharSource<Bytes>& source, std::string& token,
                                 std::uint16_t capacity, const TokenRules& rules) {
  auto is_char = [](std::int16_t c, char upper) { return c == upper || c == upper + ('a' - 'A'); };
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

}  // namespace tarvelin

#endif  // TARVELIN_XREF_TOKEN_ORACLE_H_
