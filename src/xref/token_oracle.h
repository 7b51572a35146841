// A token as the readers' tests compare it: its kind and text, printed with
// the bytes outside printable ASCII in hex.
#ifndef TARVELIN_XREF_TEST_TOKEN_H_
#define TARVELIN_XREF_TEST_TOKEN_H_

#include <cstdint>
#include <ostream>
#include <string>

namespace tarvelin {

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

}  // namespace tarvelin

#endif  // TARVELIN_XREF_TEST_TOKEN_H_
