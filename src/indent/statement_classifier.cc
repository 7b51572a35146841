#include "indent/statement_classifier.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "indent/keyword_start.h"
#include "text/byte_tricks.h"
#include "text/text.h"

namespace tarvelin {

namespace {

constexpr std::size_t kRemark = std::string_view::npos;

// One call's scan. Every step returns the position where the search goes on,
// always past the position it was given, or kRemark when a remark begins.
class Scan {
 public:
  Scan(std::string_view text, bool x_option, bool follows_number)
      : text_(text), x_option_(x_option), follows_number_(follows_number) {}

  void run() {
    // No keyword can start in the indentation.
    std::size_t pos = skip_indentation(text_, skip_digits(text_, 0));
    while (pos < text_.size()) {
      std::size_t k = find_keyword_start(text_, pos);
      if (k == text_.size()) return;
      pos = act(k);
      if (pos == kRemark) return;
    }
  }

  int depth_change() const { return depth_; }
  int line_offset() const { return offset_; }

 private:
  // The end of the text counts as whitespace after a keyword.
  bool space_at(std::size_t p) const { return p >= text_.size() || is_space(text_[p]); }
  bool apostrophe_at(std::size_t p) const { return p < text_.size() && text_[p] == '\''; }
  bool space_or_apostrophe_at(std::size_t p) const { return space_at(p) || apostrophe_at(p); }
  // DO, LOOP, WEND and NEXT end at a colon too (DO: K$ = INKEY$: LOOP).
  bool loop_word_end_at(std::size_t p) const {
    return space_or_apostrophe_at(p) || (p < text_.size() && text_[p] == ':');
  }
  // The keyword's letters at p in either case, up to eight compared at once.
  template <std::size_t N>
  bool word_at(std::size_t p, const char (&upper)[N]) const {
    constexpr std::size_t length = N - 1;
    static_assert(length >= 1 && length <= 8);
    if (bytes::kWordTricks && p <= text_.size() && text_.size() - p >= 8) {
      return bytes::equal_letters(bytes::load_word(text_.data() + p),
                                  std::string_view(upper, length));
    }
    return matches_word(text_, p, std::string_view(upper, length));
  }
  int step(int plain, int with_x) const { return x_option_ ? with_x : plain; }

  // Just past the closing quote of the literal whose text starts at p, or past
  // the line feed or Ctrl-Z that ends it unclosed; the end of the text if none.
  std::size_t literal_end(std::size_t p) const {
    const char* const t = text_.data();
    const std::size_t n = text_.size();
    for (; bytes::kWordTricks && p + 8 <= n; p += 8) {
      const std::uint64_t word = bytes::load_word(t + p);
      const std::uint64_t ends = bytes::bytes_equal(word, '"') | bytes::bytes_equal(word, '\n') |
                                 bytes::bytes_equal(word, kCtrlZ);
      if (ends != 0) return p + bytes::first_marked(ends) + 1;
    }
    while (p < n) {
      char c = t[p++];
      if (c == '"' || c == '\n' || c == kCtrlZ) break;
    }
    return p;
  }

  // The next colon at or after p outside literals, or the end of the text.
  std::size_t statement_end(std::size_t p) const {
    for (;;) {
      p = find_colon_or_quote(text_, p);
      if (p == text_.size() || text_[p] == ':') return p;
      p = literal_end(p + 1);
    }
  }

  // What the rest of a statement holds, from p to its colon (outside
  // literals), its remark or the end of the text.
  struct StatementRest {
    std::size_t end;  // the colon, the start of the remark, or the end of the text
    bool remark;      // a remark ends the statement
    int commas;
    bool equals;
  };
  StatementRest statement_rest(std::size_t p) const {
    StatementRest rest{text_.size(), false, 0, false};
    while (p < text_.size()) {
      char c = text_[p];
      if (c == '"') {
        p = literal_end(p + 1);
        continue;
      }
      if (c == ':') {
        rest.end = p;
        break;
      }
      if (c == '\'' || (to_upper(c) == 'R' && word_at(p, "REM") && remark_word_at(p))) {
        rest.end = p;
        rest.remark = true;
        break;
      }
      rest.commas += c == ',' ? 1 : 0;
      rest.equals = rest.equals || c == '=';
      ++p;
    }
    return rest;
  }

  // REM starts a remark only as a word of its own.
  bool remark_word_at(std::size_t k) const {
    bool before = k == 0 ? !follows_number_ : is_space(text_[k - 1]) || is_punct(text_[k - 1]);
    std::size_t after = k + 3;
    return before && (after >= text_.size() || is_space(text_[after]) || is_punct(text_[after]));
  }

  std::size_t act(std::size_t k) {
    switch (to_upper(text_[k])) {
      case '"':
        return literal_end(k + 1);
      case '\'':
        return kRemark;
      case 'C':
        return act_c(k);
      case 'D':
        return act_d(k);
      case 'E':
        return act_e(k);
      case 'F':
        return act_f(k);
      case 'L':
        return act_l(k);
      case 'N':
        return act_n(k);
      case 'O':
        return act_o(k);
      case 'R':
        return act_r(k);
      case 'S':
        return act_s(k);
      case 'T':
        return act_t(k);
      case 'W':
        return act_w(k);
      default:
        return k + 1;
    }
  }

  std::size_t act_c(std::size_t k) {
    if (!word_at(k, "CASE")) return k + 1;
    std::size_t p = k + 4;
    if (!space_at(p)) return p;
    offset_ = -1;
    return statement_end(p);
  }

  std::size_t act_d(std::size_t k) {
    if (word_at(k, "DECLARE")) {
      std::size_t p = k + 7;
      return space_at(p) ? statement_end(p) : p;
    }
    if (word_at(k, "DO")) {
      std::size_t p = k + 2;
      if (!loop_word_end_at(p)) return p;
      open(1, 2);
      return statement_end(p);
    }
    if (word_at(k, "DEF")) {
      std::size_t p = k + 3;
      if (!space_at(p)) return p;
      // A one-line DEF FNA(X) = X * 2 opens no block: its name and parameters
      // hold no equals sign, so any that follows before a remark is its body's.
      std::size_t q = skip_spaces(text_, p);
      if (word_at(q, "FN") && !statement_rest(q + 2).equals) depth_ += 1;
      return statement_end(p);
    }
    return k + 1;
  }

  std::size_t act_e(std::size_t k) {
    if (word_at(k, "END")) {
      std::size_t p = k + 3;
      if (!space_or_apostrophe_at(p)) return p;
      std::size_t q = skip_spaces(text_, p);
      if (q == text_.size() || apostrophe_at(q)) return p;  // the END statement
      if (word_at(q, "SELECT")) {
        depth_ -= step(2, 3);
        offset_ = -2;
      } else {
        depth_ -= 1;
        offset_ = -1;
      }
      return statement_end(p);
    }
    if (word_at(k, "ELSEIF")) {
      std::size_t p = k + 6;
      if (!space_or_apostrophe_at(p)) return p;
      offset_ = -1;
      return statement_end(p);
    }
    if (word_at(k, "ELSE")) {
      std::size_t p = k + 4;
      if (!space_or_apostrophe_at(p)) return p;
      std::size_t q = skip_spaces(text_, p);
      if (q == text_.size()) offset_ = -1;
      return q;
    }
    if (word_at(k, "EXIT")) {
      std::size_t p = k + 4;
      if (!space_at(p)) return p;
      offset_ = -1;
      return statement_end(p);
    }
    return k + 1;
  }

  std::size_t act_f(std::size_t k) {
    if (word_at(k, "FOR")) {
      for_mark_ = true;
      std::size_t p = k + 3;
      if (!space_at(p)) return p;
      open(1, 2);
      return statement_end(p);
    }
    if (word_at(k, "FUNCTION")) {
      std::size_t p = k + 8;
      if (!space_at(p)) return p;
      depth_ += 1;
      return statement_end(p);
    }
    return k + 1;
  }

  std::size_t act_l(std::size_t k) {
    if (!word_at(k, "LOOP")) return k + 1;
    std::size_t p = k + 4;
    if (!loop_word_end_at(p)) return p;
    close(1, 2);
    return statement_end(p);
  }

  // Each variable a NEXT names closes one loop; a FOR on the same line has
  // already put the line at the depth of its own loop. The commas of a
  // literal or a remark name no variables.
  std::size_t act_n(std::size_t k) {
    if (!word_at(k, "NEXT")) return k + 1;
    std::size_t p = k + 4;
    if (!loop_word_end_at(p)) return p;
    StatementRest rest = statement_rest(p);
    depth_ -= step(1, 2) * (1 + rest.commas);
    offset_ -= rest.commas + (for_mark_ ? 0 : 1);
    return rest.remark ? kRemark : rest.end;
  }

  std::size_t act_o(std::size_t k) {
    if (!word_at(k, "OPEN")) return k + 1;
    std::size_t p = k + 4;
    return space_at(p) ? statement_end(p) : p;
  }

  std::size_t act_r(std::size_t k) {
    if (word_at(k, "REM")) return remark_word_at(k) ? kRemark : k + 3;
    if (word_at(k, "RESUME")) {
      std::size_t p = k + 6;
      return space_at(p) ? statement_end(p) : p;
    }
    return k + 1;
  }

  std::size_t act_s(std::size_t k) {
    if (word_at(k, "SELECT")) {
      std::size_t p = k + 6;
      if (!space_at(p)) return p;
      if (word_at(skip_spaces(text_, p), "CASE")) {
        depth_ += step(2, 3);
        if (x_option_) offset_ = 1;
      }
      return statement_end(p);
    }
    if (word_at(k, "SUB")) {
      std::size_t p = k + 3;
      if (!space_or_apostrophe_at(p)) return p;
      depth_ += 1;
      return statement_end(p);
    }
    return k + 1;
  }

  std::size_t act_t(std::size_t k) {
    if (word_at(k, "THEN")) {
      std::size_t p = k + 4;
      if (!space_or_apostrophe_at(p)) return p;
      std::size_t q = skip_spaces(text_, p);
      if (q == text_.size() || apostrophe_at(q) || word_at(q, "REM")) {
        depth_ += 1;  // a block IF
      } else {
        offset_ = 1;  // a single-line IF
      }
      return q;
    }
    if (word_at(k, "TYPE")) {
      std::size_t p = k + 4;
      if (!space_or_apostrophe_at(p)) return p;
      if (skip_spaces(text_, p) != text_.size()) depth_ += 1;
      return p;
    }
    return k + 1;
  }

  std::size_t act_w(std::size_t k) {
    if (word_at(k, "WHILE")) {
      std::size_t p = k + 5;
      if (!space_at(p)) return p;
      open(1, 2);
      return statement_end(p);
    }
    if (word_at(k, "WEND")) {
      std::size_t p = k + 4;
      if (!loop_word_end_at(p)) return p;
      close(1, 2);
      return statement_end(p);
    }
    return k + 1;
  }

  // A loop opener; with the X option its own line stands one level right.
  void open(int plain, int with_x) {
    depth_ += step(plain, with_x);
    if (x_option_) offset_ = 1;
  }
  // A loop closer; its own line stands at the lowered depth.
  void close(int plain, int with_x) {
    depth_ -= step(plain, with_x);
    offset_ = -1;
  }

  std::string_view text_;
  bool x_option_;
  bool follows_number_;
  bool for_mark_ = false;
  int depth_ = 0;
  int offset_ = 0;
};

}  // namespace

std::int16_t classify_statement(std::string_view text, std::int16_t& indent_level, bool x_option,
                                bool follows_number) {
  Scan scan(text, x_option, follows_number);
  scan.run();
  // Past the 16-bit range the depth stays at its limit: a wrap would turn a
  // long run of closers into the deepest indentation.
  int level = indent_level + scan.depth_change();
  indent_level =
      static_cast<std::int16_t>(std::clamp(level, int{std::numeric_limits<std::int16_t>::min()},
                                           int{std::numeric_limits<std::int16_t>::max()}));
  return static_cast<std::int16_t>(scan.line_offset());
}

}  // namespace tarvelin
