#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/byte_tricks.h"
#include "text/whitespace.h"

namespace tarvelin {

namespace {

using bytes::bytes_equal;
using bytes::kWordTricks;
using bytes::load_word;

// Writes at out the run of length blanks outside quotes that begins column
// bytes after the last tab stop reached by a tab (or the start of the text),
// and returns the end: the first blank that fills the last column of its cell
// becomes a tab when blanks were held before it, else stays a blank; so does
// each that fills a further cell whole; the blanks after the last stop are
// held, and dropped when a tab follows. Never longer than the run.
char* put_blank_run(char* out, std::size_t column, std::size_t length, std::size_t cell,
                    bool tab_follows) {
  const std::size_t in_cell = cell == 8 ? column & 7 : column % cell;
  const std::size_t to_stop = cell - 1 - in_cell;  // blanks before the first stop
  std::size_t held = length;
  if (to_stop < length) {
    *out++ = to_stop > 0 ? '\t' : ' ';
    const std::size_t rest = length - to_stop - 1;
    const char fill = cell > 1 ? '\t' : ' ';
    for (std::size_t k = cell == 8 ? rest >> 3 : rest / cell; k > 0; --k) *out++ = fill;
    held = cell == 8 ? rest & 7 : rest % cell;
  }
  if (!tab_follows) {
    for (; held > 0; --held) *out++ = ' ';
  }
  return out;
}

// Only tabs, and runs of blanks outside quotes that are longer than one blank
// or end in a tab, can come out different from the way they went in: a single
// blank stays a blank whether or not it reaches a stop. So eight bytes at a
// time are copied whole when they hold no tab, no quote and no such run, the
// rest byte by byte, and each run is converted at once from its column and
// its length (the usual width of 8 needs no division). The output is written
// at out, which has room for as many bytes as the source, since the result is
// never longer, and which may be the source itself: nothing is written past
// the byte being read. Returns the end of what was written.
char* entab_general(std::string_view source, char* out, int width) {
  const char* const in = source.data();
  const std::size_t size = source.size();
  const auto cell = static_cast<std::size_t>(width);
  std::size_t origin = 0;  // where the current run of tab cells begins (after the last tab)
  bool quoted = false;
  std::size_t i = 0;
  std::size_t bytewise_until = 0;  // after eight bytes that are not plain, take them one by one
  while (i < size) {
    if (kWordTricks && i >= bytewise_until && size - i >= 8) {
      const std::uint64_t word = load_word(in + i);
      bool plain = (bytes_equal(word, '\t') | bytes_equal(word, '"')) == 0;
      if (plain && !quoted) {
        std::uint64_t blanks = bytes_equal(word, ' ');
        bool run_across =
            in[i + 7] == ' ' && size - i > 8 && (in[i + 8] == ' ' || in[i + 8] == '\t');
        plain = (blanks & (blanks << 8)) == 0 && !run_across;
      }
      if (plain) {
        std::memmove(out, in + i, 8);
        out += 8;
        i += 8;
        continue;
      }
      bytewise_until = i + 8;
    }
    char c = in[i];
    char next = i + 1 < size ? in[i + 1] : '\0';
    bool run = c == '\t' || (c == ' ' && !quoted && (next == ' ' || next == '\t'));
    if (!run) {
      if (c == '"') quoted = !quoted;
      *out++ = c;
      ++i;
      continue;
    }
    if (c == '\t') {
      *out++ = '\t';
      origin = ++i;
      continue;
    }
    std::size_t j = i;
    while (j < size && in[j] == ' ') ++j;
    out = put_blank_run(out, i - origin, j - i, cell, j < size && in[j] == '\t');
    i = j;
  }
  return out;
}

// True when a blank or a tab follows position k, which holds a blank.
bool blank_run_at(const char* p, std::size_t n, std::size_t k) {
  return k + 1 < n && (p[k + 1] == ' ' || p[k + 1] == '\t');
}

// Where the text after its last blank run begins: the end of the last run of
// blanks and tabs that holds a tab or two blanks in a row, or 0 when there is
// none. No byte after that point can change, whatever its columns and quotes.
// The search goes backwards, eight bytes at a time: the runs of most lines
// are their indentation, so the text after it is passed over whole.
std::size_t after_last_run(std::string_view text) {
  const char* p = text.data();
  auto run_at = [p](std::size_t k) {
    return p[k] == '\t' || (p[k] == ' ' && k > 0 && p[k - 1] == ' ');
  };
  std::size_t i = text.size();
  std::size_t last = 0;
  bool found = false;
  for (; kWordTricks && i >= 8 && !found; i -= 8) {
    const std::uint64_t word = load_word(p + i - 8);
    std::uint64_t blanks = bytes_equal(word, ' ');
    if ((bytes_equal(word, '\t') | (blanks & (blanks << 8))) != 0 || run_at(i - 8)) {
      for (std::size_t k = i; k-- > i - 8;) {
        if (run_at(k)) {
          last = k;
          found = true;
          break;
        }
      }
    }
  }
  for (std::size_t k = i; !found && k-- > 0;) {
    if (run_at(k)) {
      last = k;
      found = true;
    }
  }
  if (!found) return 0;
  while (last < text.size() && (p[last] == ' ' || p[last] == '\t')) ++last;
  return last;
}

// True when every blank of text that a blank or a tab follows stands between
// double quotes, where the conversion changes nothing (a double quote flips
// the quoted state for the rest of the text): such a text is copied as it
// stands (a tab outside quotes is copied too, and only the columns of blanks
// after it would depend on it). The text outside quotes is searched eight
// bytes at a time, each with its neighbour; quoted text is passed over.
bool runs_only_quoted(std::string_view text) {
  const char* const p = text.data();
  const std::size_t n = text.size();
  std::size_t pos = 0;
  while (pos < n) {
    const void* quote = std::memchr(p + pos, '"', n - pos);
    const std::size_t open =
        quote != nullptr ? static_cast<std::size_t>(static_cast<const char*>(quote) - p) : n;
    std::size_t k = pos;
    for (; kWordTricks && k + 8 <= open && k + 9 <= n; k += 8) {
      const std::uint64_t here = load_word(p + k);
      const std::uint64_t next = load_word(p + k + 1);
      if ((bytes_equal(here, ' ') & (bytes_equal(next, ' ') | bytes_equal(next, '\t'))) != 0) {
        return false;
      }
    }
    for (; k < open; ++k) {
      if (p[k] == ' ' && blank_run_at(p, n, k)) return false;
    }
    if (open == n) return true;
    const void* close = std::memchr(p + open + 1, '"', n - open - 1);
    if (close == nullptr) return true;  // quoted to the end
    pos = static_cast<std::size_t>(static_cast<const char*>(close) - p) + 1;
  }
  return true;
}

// The first tab, double quote, or blank that a blank or a tab follows, at or
// after pos, or the end of the text: nothing between them can change.
// Sixteen bytes at a time, each with its neighbour; the last block ends with
// the text and its bytes already seen are shifted out, so that only the last
// byte, which has no neighbour, is taken alone.
std::size_t first_stop(std::string_view text, std::size_t pos) {
  const char* const p = text.data();
  const std::size_t n = text.size();
  auto found_at = [p](std::size_t at) {
    const bytes::Block here = bytes::Block::load(p + at);
    const bytes::Block next = bytes::Block::load(p + at + 1);
    return (here.equal('\t') | here.equal('"') |
            (here.equal(' ') & (next.equal(' ') | next.equal('\t'))))
        .bits();
  };
  if (n >= 17) {
    for (; pos + 17 <= n; pos += 16) {
      const unsigned found = found_at(pos);
      if (found != 0) return pos + static_cast<std::size_t>(std::countr_zero(found));
    }
    const std::size_t last = n - 17;
    if (pos + 1 < n) {
      const unsigned found = found_at(last) >> (pos - last);
      if (found != 0) return pos + static_cast<std::size_t>(std::countr_zero(found));
      pos = n - 1;
    }
  }
  for (; pos < n; ++pos) {
    if (p[pos] == '\t' || p[pos] == '"' || (p[pos] == ' ' && blank_run_at(p, n, pos))) return pos;
  }
  return n;
}

// True when text holds no tab and no blank followed by a blank, which the
// usual line tells at once. Each byte is tested together with its neighbour,
// sixteen (or eight) at a time; the last block ends with the text and may
// look again at bytes already seen, which cannot change the answer, so no
// byte is taken alone but the last.
bool holds_no_run(std::string_view text) {
  const char* p = text.data();
  const std::size_t n = text.size();
  if (n >= 17) {
    auto found = [](const char* q) {
      const bytes::Block here = bytes::Block::load(q);
      const bytes::Block next = bytes::Block::load(q + 1);
      return here.equal('\t') | (here.equal(' ') & next.equal(' '));
    };
    const std::size_t last = n - 17;
    if (n <= 65) {
      // The usual line: four blocks, those past the last moved back onto it,
      // and one test of them all, however long the line is.
      auto any = (found(p) | found(p + std::min<std::size_t>(16, last))) |
                 (found(p + std::min<std::size_t>(32, last)) | found(p + last));
      return any.bits() == 0 && p[n - 1] != '\t';
    }
    for (std::size_t i = 0; i < last; i += 16) {
      if (found(p + i).bits() != 0) return false;
    }
    return found(p + last).bits() == 0 && p[n - 1] != '\t';
  }
  if (kWordTricks && n >= 9) {
    // Two words, the second moved back to end with the text.
    auto clean8 = [p](std::size_t i) {
      const std::uint64_t here = load_word(p + i);
      const std::uint64_t next = load_word(p + i + 1);
      return (bytes_equal(here, '\t') | (bytes_equal(here, ' ') & bytes_equal(next, ' '))) == 0;
    };
    return clean8(0) && clean8(n - 9) && p[n - 1] != '\t';
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] == '\t' || (p[i] == ' ' && i + 1 < n && p[i + 1] == ' ')) return false;
  }
  return true;
}

// True when the conversion copies text, which begins with neither a blank nor
// a tab, as it stands: the usual line, with single blanks only, is told at once.
bool copied_unchanged(std::string_view text) {
  return holds_no_run(text) || runs_only_quoted(text);
}

// Moves the size bytes at from to out (which is at or before from).
char* move_to(char* out, const char* from, std::size_t size) {
  if (out != from && size != 0) std::memmove(out, from, size);
  return out + size;
}

}  // namespace

// Most lines hold at most one blank run outside quotes, their indentation or
// the blanks after their number, and single blanks or literals after it:
// only that run is converted, and what stands before and after it is copied
// (or, in place, left where it is). Other lines go through the conversion up
// to the end of their last run, and the rest is copied.
char* entab_into(std::string_view source, char* out, int width) {
  const char* const in = source.data();
  const std::size_t size = source.size();
  const auto cell = static_cast<std::size_t>(width);
  // The usual run is the indentation, or else the blanks after a line
  // number; a line without indentation is most often copied whole.
  auto run_at = [in, size](std::size_t k) {
    return k + 1 < size && in[k] == ' ' && (in[k + 1] == ' ' || in[k + 1] == '\t');
  };
  std::size_t stop = 0;
  if (!run_at(0)) {
    if (holds_no_run(source)) return move_to(out, in, size);
    stop = skip_digits(source, 0);
    if (!run_at(stop)) stop = first_stop(source, stop);
  }
  if (stop < size && in[stop] == ' ') {
    // The first run: no tab stands before it, so its column is its position.
    const std::size_t end = skip_blanks(source, stop);
    if (end == size || (in[end] != '\t' && copied_unchanged(source.substr(end)))) {
      out = move_to(out, in, stop);
      out = put_blank_run(out, stop, end - stop, cell, false);
      return move_to(out, in + end, size - end);
    }
  } else if (runs_only_quoted(source.substr(stop))) {
    // A tab or a literal first, and no run outside quotes after it.
    return move_to(out, in, size);
  }
  const std::size_t head = after_last_run(source);
  out = entab_general(source.substr(0, head), out, width);
  return move_to(out, in + head, size - head);
}

void entab_line(std::string_view source, std::string& target, int width) {
  if (target.size() < source.size()) target.resize(source.size());
  char* const first = target.data();
  target.resize(static_cast<std::size_t>(entab_into(source, first, width) - first));
}

}  // namespace tarvelin
