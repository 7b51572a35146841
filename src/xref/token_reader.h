// The character source with its push-back stack, and the two token readers of
// the cross-reference: names for /k, /v and /x, numbers for /l.
#ifndef TARVELIN_XREF_TOKEN_READER_H_
#define TARVELIN_XREF_TOKEN_READER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "driver/console.h"
#include "driver/input_file.h"

namespace tarvelin {

// Bytes from a text in memory, with the get_byte() of an input file.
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
std::int16_t read_name_token(CharSource<Bytes>& source, std::string& token, std::uint16_t capacity);

// As read_name_token, but the long tokens are numbers: a digit or point, then
// digits and points, at most capacity - 1 of them; a type suffix after it is
// not kept. A letter is a token of its own, so R E M in a row anywhere outside
// string literals (PREMIUM, THEOREM) starts a remark.
template <typename Bytes>
std::int16_t read_number_token(CharSource<Bytes>& source, std::string& token,
                               std::uint16_t capacity);

extern template std::int16_t read_name_token(CharSource<InputFile>&, std::string&, std::uint16_t);
extern template std::int16_t read_name_token(CharSource<StringBytes>&, std::string&, std::uint16_t);
extern template std::int16_t read_number_token(CharSource<InputFile>&, std::string&, std::uint16_t);
extern template std::int16_t read_number_token(CharSource<StringBytes>&, std::string&,
                                               std::uint16_t);

}  // namespace tarvelin

#endif  // TARVELIN_XREF_TOKEN_READER_H_
