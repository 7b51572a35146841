// The lexer of the cross-reference: cuts the input into names (/k, /v, /x) or
// numbers (/l), line ends and single characters, and skips string literals
// and remarks.
#ifndef TARVELIN_XREF_LEXER_H_
#define TARVELIN_XREF_LEXER_H_

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "text/text.h"
#include "xref/char_class.h"

namespace tarvelin {

// A byte source that shows the bytes it has read ahead (buffered(), maybe
// none) and lets a reader take some of them at once (skip(n)); get_byte()
// takes the next byte (0 to 255, or -1 at the end), loading more when none
// are shown. InputFile is one.
template <typename Bytes>
concept BufferedBytes = requires(Bytes& bytes, const Bytes& shown, std::size_t n) {
  { bytes.get_byte() } -> std::convertible_to<int>;
  { shown.buffered() } -> std::convertible_to<std::string_view>;
  bytes.skip(n);
};

// What sets the two token grammars apart: names for /k, /v and /x, numbers for /l.
struct TokenRules {
  std::int16_t long_class;  // the class that starts and gives a long token
  bool letters_continue;    // names go on with letters and digits, numbers with digits only
  bool keeps_suffix;        // a type suffix right after the token belongs to it
};

inline constexpr TokenRules kNameRules{class_letter, true, true};
inline constexpr TokenRules kNumberRules{class_digit, false, false};

// One token: its kind, a class code (xref/char_class.h), and its text.
struct Lexeme {
  std::int16_t kind;
  std::string_view text;  // valid until the lexer reads on
};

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

// Reads the tokens of one grammar from a byte source, straight from the
// source's buffer. A token is at most `capacity` bytes long (the longest a
// name or number can be read as), so the lexer keeps at least that many
// bytes in view, or all that are left, and reads a token in one piece: near
// the end of a buffer load it moves the bytes left to a small window of its
// own, with the first bytes of the next load after them.
//
// The source is the lexer's alone while the lexer lives: the lexer takes from
// it what it reads and may take more, to look ahead.
template <BufferedBytes Bytes>
class Lexer {
 public:
  Lexer(Bytes& bytes, const TokenRules& rules, std::uint16_t capacity);
  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;

  // Reads one token and returns it:
  // - kind rules.long_class for a long token. A name is a letter, then
  //   letters, digits and points, and a type suffix right after it, which is
  //   kept and also read again as the next token; a number is a digit or
  //   point, then digits and points, and a suffix after it is not kept. At
  //   most capacity - 1 characters are kept besides the suffix: the one at
  //   position capacity is lost and the rest reads as further tokens.
  // - 0x22 for a string literal closed on its line, 0x0A for a line end (also
  //   one that ends a literal or remark), class_end for Ctrl-Z anywhere, 0xFF
  //   outside literals and remarks, and the end of the input (text "\xFF").
  //   A literal or remark (an apostrophe, or R E M in either case at the
  //   start of any token, so REMARK too, and in the number grammar, whose
  //   letters are tokens of their own, also PREMIUM) is skipped; its text is
  //   its first character.
  // - the class of any other single character, which is the text.
  // Reading on after an end goes on after its byte; at the end of the input
  // every read gives the end again.
  Lexeme next() {
    if (view_left() < need_ && !at_end_) fill();
    return read();
  }

  // Reads tokens as next() does up to the next of the long kind, a line end
  // or an end, and returns that one; the tokens before it are passed over.
  Lexeme next_kept() {
    for (;;) {
      pass_over();
      Lexeme token = next();
      if (token.kind == rules_.long_class || token.kind == class_line_end ||
          token.kind == class_end) {
        return token;
      }
    }
  }

 private:
  std::size_t view_left() const { return static_cast<std::size_t>(end_ - p_); }
  static std::string_view text(const unsigned char* p, std::size_t n) {
    return std::string_view(reinterpret_cast<const char*>(p), n);
  }
  static bool is_either_case(unsigned char c, char upper) {
    return (c | 0x20) == (static_cast<unsigned char>(upper) | 0x20);
  }

  // Takes the bytes from p_ on that are tokens of their own and not kept by
  // next_kept(), whatever follows them, without reading them as tokens; in
  // the number grammar, whose letters are tokens of their own, an R with no
  // E M after it is one of them.
  void pass_over() {
    const unsigned char* p = skip_passed(p_);
    // An R of the number grammar with the look-ahead it needs in view.
    while (p != end_ && passed_over_[*p] == kPassedUnlessRemark && end_ - p >= 3 &&
           !(is_either_case(p[1], 'E') && is_either_case(p[2], 'M'))) {
      p = skip_passed(p + 1);
    }
    p_ = p;
  }

  // Where the bytes from p on that pass_over() takes whatever follows them
  // leave off. Before stop_ a byte ends the run, so the end of the view
  // needs no look.
  const unsigned char* skip_passed(const unsigned char* p) const {
    if (p >= stop_) return end_;
    while (passed_over_[*p] == kPassed) ++p;
    return p;
  }

  // Reads from [begin, end) from now on.
  void set_view(const unsigned char* begin, const unsigned char* end) {
    p_ = begin;
    end_ = end;
    stop_ = end;
    while (stop_ != begin && passed_over_[stop_[-1]] == kPassed) --stop_;
  }

  // REQUIRES: at least need_ bytes in view, or the end of the input in view.
  Lexeme read() {
    assert(view_left() >= need_ || at_end_);
    if (p_ == end_) return {class_end, "\xFF"};
    const unsigned char* start = p_++;
    std::int16_t k = char_class[*start];
    // R E M starts a remark at the start of any token; the E and M are
    // skipped with the rest of it.
    if (is_either_case(*start, 'R') && end_ - p_ >= 2 && is_either_case(p_[0], 'E') &&
        is_either_case(p_[1], 'M')) {
      k = class_remark;
    }
    if (k == rules_.long_class) return read_long(start);
    if (k == class_quote || k == class_remark) return skip(*start, k == class_quote);
    return {k, text(start, 1)};
  }

  // The long token that starts at start, whose first byte is taken.
  Lexeme read_long(const unsigned char* start) {
    // The bytes that the token may reach are all in view: it takes at most
    // capacity of them, the last of which is lost when all go on the token.
    const unsigned char* last = start + longest_;
    const unsigned char* stop = last < end_ ? last : end_;
    const unsigned char* q = p_;
    while (q != stop && continues_[*q]) ++q;
    if (q == last) {
      p_ = last;
      return {rules_.long_class, text(start, longest_ - 1)};
    }
    // *q ends the token and is read again; a suffix also belongs to it.
    p_ = q;
    bool suffix = rules_.keeps_suffix && q != end_ && char_class[*q] == class_suffix;
    return {rules_.long_class,
            text(start, static_cast<std::size_t>(q - start) + (suffix ? 1u : 0u))};
  }

  // Takes the bytes of a literal or remark after its first one, up to and
  // including the one that ends it: a double quote (a literal only), LF or
  // Ctrl-Z; 0xFF is skipped like any other byte. The kind is that byte's
  // class, class_end at the end of the input.
  Lexeme skip(unsigned char first, bool literal) {
    first_ = static_cast<char>(first);  // the skip may load the view anew
    for (;;) {
      const unsigned char* at = find_skip_end(p_, end_, literal);
      if (at != end_) {
        p_ = at + 1;
        return {char_class[*at], std::string_view(&first_, 1)};
      }
      p_ = end_;
      if (at_end_) return {class_end, std::string_view(&first_, 1)};
      fill();
    }
  }

  // The first byte from p on that ends a literal (a double quote, LF or
  // Ctrl-Z) or a remark (LF or Ctrl-Z), or end when none does. Each search
  // ends where the one before found its byte, so that a text with no line
  // ends is not looked at over and over up to the end of the view.
  static const unsigned char* find_skip_end(const unsigned char* p, const unsigned char* end,
                                            bool literal) {
    const unsigned char* found = end;
    auto search = [&](unsigned char c) {
      const void* at = std::memchr(p, c, static_cast<std::size_t>(found - p));
      if (at != nullptr) found = static_cast<const unsigned char*>(at);
    };
    if (literal) search('"');
    search('\n');
    search(0x1A);
    return found;
  }

  // Brings at least need_ bytes into view, or all that are left.
  // REQUIRES: fewer in view, and the end of the input not in view.
  void fill();

  Bytes& bytes_;
  const TokenRules rules_;
  const std::size_t longest_;  // the bytes a long token reaches at most: capacity, at least 1
  const std::size_t need_;     // the bytes a token reaches at most, the R E M look-ahead included
  std::array<bool, 256> continues_{};  // the bytes that go on a long token
  // What pass_over() does with a byte: reads it as a token, or passes it over
  // (an R of the number grammar when no E M follows it).
  enum PassOver : std::uint8_t { kRead, kPassed, kPassedUnlessRemark };
  std::array<PassOver, 256> passed_over_{};

  // The tokens are read from [p_, end_): the source's own view, or the window.
  const unsigned char* p_;
  const unsigned char* end_;
  const unsigned char* stop_;  // only bytes that pass_over() takes follow it
  // The source's view, all of which the source still holds as not taken.
  const unsigned char* view_begin_;
  const unsigned char* view_end_;
  // In the window: the bytes left in view at the last fill, then those of the
  // loads after, the last of them from window_view_ on, where the view starts.
  std::string window_;
  std::size_t window_view_ = 0;
  bool in_window_ = false;
  bool at_end_ = false;  // the end of the input is at end_
  char first_ = 0;       // the text of a literal or remark
};

template <BufferedBytes Bytes>
Lexer<Bytes>::Lexer(Bytes& bytes, const TokenRules& rules, std::uint16_t capacity)
    : bytes_(bytes),
      rules_(rules),
      longest_(capacity > 1 ? capacity : 1),
      need_(longest_ > 3 ? longest_ : 3),
      window_(2 * need_ + 1, '\0') {
  for (std::size_t b = 0; b < 256; ++b) {
    std::int16_t k = char_class[b];
    continues_[b] = k == class_digit || (rules.letters_continue && k == class_letter);
    // Starts no long token, literal or remark, and is kept by no one.
    bool passed = k != rules.long_class && k != class_quote && k != class_remark &&
                  k != class_line_end && k != class_end;
    passed_over_[b] = !passed                                               ? kRead
                      : !is_either_case(static_cast<unsigned char>(b), 'R') ? kPassed
                                                                            : kPassedUnlessRemark;
  }
  std::string_view view = bytes_.buffered();
  view_begin_ = reinterpret_cast<const unsigned char*>(view.data());
  view_end_ = view_begin_ + view.size();
  set_view(view_begin_, view_end_);
}

template <BufferedBytes Bytes>
void Lexer<Bytes>::fill() {
  assert(view_left() < need_ && !at_end_);
  auto* window = reinterpret_cast<unsigned char*>(window_.data());
  if (in_window_ && p_ >= window + window_view_) {
    // What is left of the window stands at the start of the source's view.
    set_view(view_begin_ + (p_ - (window + window_view_)), view_end_);
    in_window_ = false;
    if (view_left() >= need_) return;
  }
  // Whatever is left in view comes from the source's view, which it reaches
  // the end of (in the window, only what is in the window is left of it).
  assert(!in_window_ || window + window_view_ + (view_end_ - view_begin_) == end_);
  std::size_t n = view_left();
  if (n != 0) std::memmove(window, p_, n);
  bytes_.skip(static_cast<std::size_t>(view_end_ - view_begin_));
  view_begin_ = view_end_ = nullptr;
  window_view_ = n;
  while (n < need_) {
    int c = bytes_.get_byte();
    if (c < 0) {
      at_end_ = true;
      break;
    }
    window[n++] = static_cast<unsigned char>(c);
    std::string_view view = bytes_.buffered();
    std::size_t copy = view.size() < need_ ? view.size() : need_;
    if (copy != 0) std::memcpy(window + n, view.data(), copy);
    view_begin_ = reinterpret_cast<const unsigned char*>(view.data());
    view_end_ = view_begin_ + view.size();
    window_view_ = n;
    n += copy;
    if (n < need_) {
      bytes_.skip(view.size());  // all of it is in the window
      view_begin_ = view_end_ = nullptr;
      window_view_ = n;
    }
  }
  set_view(window, window + n);
  in_window_ = true;
}

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LEXER_H_
