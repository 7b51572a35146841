#include "xref/token_reader.h"

#include "xref/char_class.h"

namespace tarvelin {

namespace {

constexpr std::int16_t kLineFeed = 0x0A;
constexpr std::int16_t kCtrlZ = 0x1A;

bool is_char(std::int16_t c, char upper) { return c == upper || c == upper + ('a' - 'A'); }

// What sets the two readers apart.
struct TokenRules {
  std::int16_t long_class;  // the class that starts and gives a long token
  bool letters_continue;    // names go on with letters and digits, numbers with digits only
  bool keeps_suffix;        // a type suffix right after the token belongs to it
};

constexpr TokenRules kNameRules{class_letter, true, true};
constexpr TokenRules kNumberRules{class_digit, false, false};

template <typename Bytes>
std::int16_t read_token(CharSource<Bytes>& source, std::string& token, std::uint16_t capacity,
                        const TokenRules& rules) {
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
    } while (c != kLineFeed && c != kCtrlZ && c != -1 && !(literal && c == '"'));
    return class_of(c);
  }
  return k;
}

}  // namespace

template <typename Bytes>
std::int16_t read_name_token(CharSource<Bytes>& source, std::string& token,
                             std::uint16_t capacity) {
  return read_token(source, token, capacity, kNameRules);
}

template <typename Bytes>
std::int16_t read_number_token(CharSource<Bytes>& source, std::string& token,
                               std::uint16_t capacity) {
  return read_token(source, token, capacity, kNumberRules);
}

template std::int16_t read_name_token(CharSource<InputFile>&, std::string&, std::uint16_t);
template std::int16_t read_name_token(CharSource<StringBytes>&, std::string&, std::uint16_t);
template std::int16_t read_number_token(CharSource<InputFile>&, std::string&, std::uint16_t);
template std::int16_t read_number_token(CharSource<StringBytes>&, std::string&, std::uint16_t);

}  // namespace tarvelin
