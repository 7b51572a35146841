#include "run/tokenized_program.h"

#include <cstdint>
#include <cstdio>

#include "run/keyword_tokens.h"
#include "run/mbf_number.h"

namespace tarvelin {

namespace {

constexpr unsigned char kColon = 0x3A;
constexpr unsigned char kQuote = 0x22;
constexpr unsigned char kElse = 0xA1;
constexpr unsigned char kRem = 0x8F;
constexpr unsigned char kApostrophe = 0xD9;
constexpr unsigned char kWhile = 0xB1;
constexpr unsigned char kPlus = 0xE9;
constexpr unsigned char kData = 0x84;
constexpr unsigned char kFn = 0xD1;
constexpr unsigned char kUsr = 0xD0;

bool is_alnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A keyword written as a word gets a blank before it when it would otherwise
// join a name or a number; ELSE, which follows the colon it hides, never does.
bool blank_before(std::string_view name, bool is_else) {
  const char first = name[0];
  return ((first >= 'A' && first <= 'Z') || first == '\'') && !is_else;
}

// A keyword ending in a letter or $ gets a blank after it when the next byte
// would otherwise join it; REM, FN and USR (runs_on) run into what follows.
bool blank_after(std::string_view name, bool runs_on) {
  const char last = name.back();
  return ((last >= 'A' && last <= 'Z') || last == '$') && !runs_on;
}

// Whether the byte after such a keyword asks for the blank: not at the end of
// the line, not before a blank, a type sign, a bracket, a separator, a
// colon, a quote, an operator token or ELSE.
bool next_wants_blank(std::string_view body, std::size_t next) {
  constexpr std::string_view kNoBlankBefore = " !#$%(),;@_`|~:\"";
  if (next >= body.size()) return false;
  const char c = body[next];
  if (c == '\0' || kNoBlankBefore.find(c) != std::string_view::npos) return false;
  const auto token = static_cast<unsigned char>(c);
  return !((token >= 0xE6 && token <= 0xED) || token == 0xF4 || token == kElse);
}

// The bytes after a number token: 0x0B octal, 0x0C hex, 0x0D line pointer,
// 0x0E line number and 0x1C integer take two, 0x0F one (10 to 255), 0x11 to
// 0x1B none (0 to 10), 0x1D a single and 0x1F a double.
std::size_t number_size(unsigned char token) {
  if (token == 0x0F) return 1;
  if (token >= 0x11 && token <= 0x1B) return 0;
  if (token == 0x1D) return 4;
  if (token == 0x1F) return 8;
  return 2;
}

std::uint16_t word_at(std::string_view s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                    static_cast<unsigned char>(s[at + 1]) << 8);
}

// Appends value in the base (8, 10 or 16), upper-case hex digits.
template <unsigned base>
void append_unsigned(std::string& out, unsigned value) {
  char digits[12];
  char* start = digits + sizeof digits;
  do {
    *--start = "0123456789ABCDEF"[value % base];
    value /= base;
  } while (value != 0);
  out.append(start, static_cast<std::size_t>(digits + sizeof digits - start));
}

// A byte that lists as itself wherever it stands in a statement.
bool is_plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != kQuote && c != kColon; }

class Lister {
 public:
  explicit Lister(std::string_view file) : file_(file) {}

  TokenizedListing run() {
    TokenizedListing result;
    result.text.reserve(file_.size() * 2 + 16);
    out_ = &result.text;
    std::size_t pos = 1;
    long base = 0;
    bool have_base = false;
    long previous_number = -1;
    for (;;) {
      if (pos == file_.size()) break;  // the end link is missing; the lines are whole
      if (file_.size() - pos < 2) {
        if (static_cast<unsigned char>(file_[pos]) == 0x1A) break;
        return fail(result, pos, "the file ends inside a line link");
      }
      const std::uint16_t link = word_at(file_, pos);
      if (link == 0) break;
      if (have_base && file_.size() <= 0x10000) {
        const auto target = static_cast<std::size_t>((link - base) & 0xFFFF);
        if (target > file_.size())
          return fail(result, pos, "a line link points past the end of the file");
      }
      const std::size_t number_at = pos + 2;
      if (number_at >= file_.size()) return fail(result, pos, "the file ends after a line link");
      if (file_.size() - number_at < 2) {
        return fail(result, number_at, "the file ends inside a line number");
      }
      const std::uint16_t number = word_at(file_, number_at);
      if (static_cast<long>(number) <= previous_number) {
        return fail(result, number_at,
                    "line " + std::to_string(number) + " does not follow line " +
                        std::to_string(previous_number));
      }
      previous_number = number;
      append_unsigned<10>(*out_, number);
      // A blank between number and text, unless the text starts with a tab.
      if (file_.size() - number_at > 2 && file_[number_at + 2] != '\t') *out_ += ' ';
      std::size_t end = 0;
      if (!list_line(pos, number_at + 2, end, result)) return result;
      *out_ += "\r\n";
      if (!have_base) {
        base = static_cast<long>(link) - static_cast<long>(end + 1);
        have_base = true;
      }
      pos = end + 1;
    }
    *out_ += '\x1a';
    result.ok = true;
    return result;
  }

 private:
  TokenizedListing& fail(TokenizedListing& result, std::size_t offset, std::string damage) {
    result.ok = false;
    result.text.clear();
    result.offset = offset;
    result.damage = std::move(damage);
    return result;
  }

  // Lists the line whose text starts at `start`; `end` is set to its 0 byte.
  bool list_line(std::size_t line_at, std::size_t start, std::size_t& end,
                 TokenizedListing& result) {
    std::string& out = *out_;
    const std::string_view f = file_;
    unsigned char last = ' ';
    std::size_t i = start;
    enum { code, string, remark, data, data_string } mode = code;
    for (;;) {
      if (i >= f.size()) {
        fail(result, line_at, "the line that starts here has no end before the end of the file");
        return false;
      }
      const auto c = static_cast<unsigned char>(f[i]);
      if (c == 0) break;
      switch (mode) {
        case string: {
          // Up to the closing quote or the end of the line.
          std::size_t j = i;
          while (j < f.size() && f[j] != '"' && f[j] != '\0') ++j;
          if (j < f.size() && f[j] == '"') {
            ++j;
            mode = code;
          }
          out.append(f.data() + i, j - i);
          last = static_cast<unsigned char>(f[j - 1]);
          i = j;
          continue;
        }
        case remark: {
          std::size_t j = i;
          while (j < f.size() && f[j] != '\0') ++j;
          out.append(f.data() + i, j - i);
          i = j;
          continue;
        }
        case data:
        case data_string:
          if (c == kQuote) mode = mode == data ? data_string : data;
          if (c == kColon && mode == data) mode = code;
          out += static_cast<char>(c);
          if (c == '\n' && mode == data) out += '\r';
          last = c;
          ++i;
          continue;
        case code:
          break;
      }
      if (is_plain(c)) {
        std::size_t j = i + 1;
        while (j < f.size() && is_plain(static_cast<unsigned char>(f[j]))) ++j;
        out.append(f.data() + i, j - i);
        last = static_cast<unsigned char>(f[j - 1]);
        i = j;
        continue;
      }
      if (c == kQuote) {
        mode = string;
        out += '"';
        last = c;
        ++i;
        continue;
      }
      if (c == kColon && i + 1 < f.size()) {
        const auto next = static_cast<unsigned char>(f[i + 1]);
        if (next == kElse) {  // ":ELSE" lists as ELSE
          ++i;
          continue;
        }
        if (next == kRem && i + 2 < f.size() &&
            static_cast<unsigned char>(f[i + 2]) == kApostrophe) {
          out += '\'';  // ":REM'" lists as the apostrophe
          mode = remark;
          i += 3;
          continue;
        }
      }
      if (c >= 0x0B && c <= 0x1F && c != 0x10 && c != 0x1E) {
        const std::size_t size = number_size(c);
        if (f.size() - (i + 1) < size) {
          fail(result, i, "a number runs past the end of the file");
          return false;
        }
        const std::string_view bytes = f.substr(i + 1, size);
        const std::size_t before = out.size();
        if (c == 0x0B) {
          out += "&O";
          append_unsigned<8>(out, word_at(f, i + 1));
        } else if (c == 0x0C) {
          out += "&H";
          append_unsigned<16>(out, word_at(f, i + 1));
        } else if (c == 0x0D || c == 0x0E) {
          append_unsigned<10>(out, word_at(f, i + 1));
        } else if (c == 0x0F) {
          append_unsigned<10>(out, static_cast<unsigned char>(bytes[0]));
        } else if (c == 0x1C) {
          const auto value = static_cast<std::int16_t>(word_at(f, i + 1));
          if (value < 0) out += '-';
          append_unsigned<10>(out, static_cast<unsigned>(value < 0 ? -value : value));
        } else if (c == 0x1D) {
          append_mbf_single(out, bytes);
        } else if (c == 0x1F) {
          append_mbf_double(out, bytes);
        } else {
          append_unsigned<10>(out, c - 0x11u);
        }
        if (out.size() > before) last = static_cast<unsigned char>(out.back());
        i += 1 + size;
        continue;
      }
      if (c < 0x80) {
        out += static_cast<char>(c);
        if (c == '\n') out += '\r';  // a line feed in a statement lists as LF CR
        last = c;
        ++i;
        continue;
      }
      // A keyword token, one byte or a prefix and a second byte.
      std::string_view name;
      std::size_t size = 1;
      if (c >= 0xFD) {
        if (i + 1 >= f.size() || f[i + 1] == 0) {
          fail(result, i, "a two-byte token is cut short by the end of its line");
          return false;
        }
        const auto second = static_cast<unsigned char>(f[i + 1]);
        if (second >= 0x80) {
          const auto& table = c == 0xFD   ? keyword_tokens.prefix_fd
                              : c == 0xFE ? keyword_tokens.prefix_fe
                                          : keyword_tokens.prefix_ff;
          name = table[second - 0x80u];
        }
        size = 2;
        if (name.empty()) {
          char what[64];
          std::snprintf(what, sizeof what, "unknown token 0x%02X 0x%02X", c, second);
          fail(result, i, what);
          return false;
        }
      } else {
        name = keyword_tokens.one_byte[c - 0x80u];
        if (name.empty()) {
          char what[32];
          std::snprintf(what, sizeof what, "unknown token 0x%02X", c);
          fail(result, i, what);
          return false;
        }
      }
      const bool one_byte = size == 1;
      if (blank_before(name, one_byte && c == kElse) && is_alnum(last)) out += ' ';
      out += name;
      last = static_cast<unsigned char>(name.back());
      i += size;
      const bool blank = blank_after(name, one_byte && (c == kRem || c == kFn || c == kUsr)) &&
                         next_wants_blank(f, i);
      if (c == kWhile && size == 1 && i < f.size() && static_cast<unsigned char>(f[i]) == kPlus) {
        ++i;  // WHILE is stored with a "+" token after it
      }
      if (size == 1 && (c == kRem || c == kApostrophe)) {
        mode = remark;
        continue;
      }
      if (size == 1 && c == kData) mode = data;
      if (blank) {
        out += ' ';
        last = ' ';
      }
    }
    end = i;
    return true;
  }

  std::string_view file_;
  std::string* out_ = nullptr;
};

}  // namespace

std::string_view refusal_reason(ProgramForm form) {
  switch (form) {
    case ProgramForm::protected_program:
      return "is a protected BASIC program (saved with ,P), which cannot be read; use an "
             "unprotected copy saved as text with SAVE \"X\",A";
    case ProgramForm::memory_image:
      return "is a BSAVE memory image, not a program; use the program's text save, SAVE \"X\",A";
    case ProgramForm::quickbasic_binary:
      return "is a QuickBASIC binary program; save it as text with QuickBASIC's Save As > Text";
    case ProgramForm::text:
    case ProgramForm::tokenized:
      break;
  }
  return {};
}

TokenizedListing list_tokenized_program(std::string_view file) { return Lister(file).run(); }

}  // namespace tarvelin
