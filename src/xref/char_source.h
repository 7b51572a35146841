// The character source of the token readers: a byte source with a push-back stack.
#ifndef TARVELIN_XREF_CHAR_SOURCE_H_
#define TARVELIN_XREF_CHAR_SOURCE_H_

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "driver/console.h"

namespace tarvelin {

// Bytes from a text in memory, with the get_byte() of an input file.
struct StringBytes {
  std::string_view text;
  std::size_t pos = 0;

  int get_byte() { return pos < text.size() ? static_cast<std::uint8_t>(text[pos++]) : -1; }
};

// A byte source that also shows the bytes it has read ahead (buffered(), maybe
// none) and lets a reader take some of them at once (skip(n)), as an input
// file does with its buffer.
template <typename Bytes>
concept BufferedBytes = requires(Bytes& bytes, const Bytes& shown, std::size_t n) {
  { bytes.get_byte() } -> std::convertible_to<int>;
  { shown.buffered() } -> std::convertible_to<std::string_view>;
  bytes.skip(n);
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

  // True when no byte is pushed back, so the next character is the source's own.
  bool holds_none() const { return held_ == 0; }
  Bytes& bytes() { return bytes_; }

 private:
  Bytes& bytes_;
  Console& console_;
  std::uint8_t stack_[kStackSize] = {};
  std::int16_t held_ = 0;
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_CHAR_SOURCE_H_
