#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "driver/input_file.h"
#include "driver/whitespace.h"

namespace tarvelin {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;
constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7Fu;

// The high bit of every byte of word that equals c, and no other bit.
std::uint64_t bytes_equal(std::uint64_t word, char c) {
  std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return ~(((x & kLows) + kLows) | x) & kHighs;
}

// Only tabs, and runs of blanks outside quotes that are longer than one blank
// or end in a tab, can come out different from the way they went in: a single
// blank stays a blank whether or not it reaches a stop. So eight bytes at a
// time are copied whole when they hold no tab, no quote and no such run, the
// rest byte by byte, and each run is converted at once from its column and
// its length (the usual width of 8 needs no division). The output is written
// at out, which has room for as many bytes as the source, since the result is
// never longer; returns the end of what was written.
char* entab_general(std::string_view source, char* out, int width) {
  const char* const in = source.data();
  const std::size_t size = source.size();
  const auto cell = static_cast<std::size_t>(width);
  std::size_t origin = 0;  // where the current run of tab cells begins (after the last tab)
  bool quoted = false;
  std::size_t i = 0;
  std::size_t bytewise_until = 0;  // after eight bytes that are not plain, take them one by one
  while (i < size) {
    if (i >= bytewise_until && size - i >= 8) {
      std::uint64_t word;
      std::memcpy(&word, in + i, 8);
      bool plain = (bytes_equal(word, '\t') | bytes_equal(word, '"')) == 0;
      if (plain && !quoted) {
        std::uint64_t blanks = bytes_equal(word, ' ');
        bool run_across =
            in[i + 7] == ' ' && size - i > 8 && (in[i + 8] == ' ' || in[i + 8] == '\t');
        plain = (blanks & (blanks << 8)) == 0 && !run_across;
      }
      if (plain) {
        std::memcpy(out, in + i, 8);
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
    // A run of blanks: the first that fills the last column of its cell
    // becomes a tab when blanks were held before it, else stays a blank; so
    // does each that fills a further cell whole; the blanks after the last
    // stop are held, and dropped when a tab follows.
    std::size_t j = i;
    while (j < size && in[j] == ' ') ++j;
    const std::size_t length = j - i;
    const std::size_t column = cell == 8 ? (i - origin) & 7 : (i - origin) % cell;
    const std::size_t to_stop = cell - 1 - column;  // blanks before the first stop
    std::size_t held = length;
    if (to_stop < length) {
      *out++ = to_stop > 0 ? '\t' : ' ';
      const std::size_t rest = length - to_stop - 1;
      const char fill = cell > 1 ? '\t' : ' ';
      for (std::size_t k = cell == 8 ? rest >> 3 : rest / cell; k > 0; --k) *out++ = fill;
      held = cell == 8 ? rest & 7 : rest % cell;
    }
    if (j == size || in[j] != '\t') {
      for (; held > 0; --held) *out++ = ' ';
    }
    i = j;
  }
  return out;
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
  for (; i >= 8 && !found; i -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i - 8, 8);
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

// True when no blank that a blank or a tab follows, and with tabs_count no
// tab either, stands outside double quotes in text (a double quote flips the
// quoted state for the rest of the text). The text outside quotes is searched
// eight bytes at a time, each with its neighbour; quoted text is passed over.
template <bool tabs_count>
bool quiet_outside_quotes(std::string_view text) {
  const char* const p = text.data();
  const std::size_t n = text.size();
  auto run_at = [p, n](std::size_t k) {
    if (tabs_count && p[k] == '\t') return true;
    return p[k] == ' ' && k + 1 < n && (p[k + 1] == ' ' || p[k + 1] == '\t');
  };
  std::size_t pos = 0;
  while (pos < n) {
    const void* quote = std::memchr(p + pos, '"', n - pos);
    const std::size_t open =
        quote != nullptr ? static_cast<std::size_t>(static_cast<const char*>(quote) - p) : n;
    std::size_t k = pos;
    for (; k + 8 <= open && k + 9 <= n; k += 8) {
      std::uint64_t here, next;
      std::memcpy(&here, p + k, 8);
      std::memcpy(&next, p + k + 1, 8);
      std::uint64_t runs =
          bytes_equal(here, ' ') & (bytes_equal(next, ' ') | bytes_equal(next, '\t'));
      if (tabs_count) runs |= bytes_equal(here, '\t');
      if (runs != 0) return false;
    }
    for (; k < open; ++k) {
      if (run_at(k)) return false;
    }
    if (open == n) return true;
    const void* close = std::memchr(p + open + 1, '"', n - open - 1);
    if (close == nullptr) return true;  // quoted to the end
    pos = static_cast<std::size_t>(static_cast<const char*>(close) - p) + 1;
  }
  return true;
}

// True when every blank of text that a blank or a tab follows stands between
// double quotes, where the conversion changes nothing: such a line is copied
// as it stands (a tab outside quotes is copied too, and only the columns of
// blanks after it would depend on it).
bool runs_only_quoted(std::string_view text) { return quiet_outside_quotes<false>(text); }

}  // namespace

bool holds_no_run_outside_quotes(std::string_view text) { return quiet_outside_quotes<true>(text); }

namespace {

// True when the conversion copies text, which begins with neither a blank nor
// a tab, as it stands: the usual line, with single blanks only, is told at once.
bool copied_unchanged(std::string_view text) {
  return holds_no_run(text) || runs_only_quoted(text);
}

}  // namespace

// Each byte is tested together with its neighbour, sixteen (or eight) at a
// time; the last block ends with the text and may look again at bytes already
// seen, which cannot change the answer, so no byte is taken alone but the last.
bool holds_no_run(std::string_view text) {
  const char* p = text.data();
  const std::size_t n = text.size();
#if defined(__SSE2__)
  if (n >= 17) {
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    auto found = [&](const char* q) {
      __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 1));
      return _mm_or_si128(_mm_cmpeq_epi8(here, tab),
                          _mm_and_si128(_mm_cmpeq_epi8(here, blank), _mm_cmpeq_epi8(next, blank)));
    };
    const std::size_t last = n - 17;
    if (n <= 65) {
      // The usual line: four blocks, those past the last moved back onto it,
      // and one test of them all, however long the line is.
      __m128i any =
          _mm_or_si128(_mm_or_si128(found(p), found(p + std::min<std::size_t>(16, last))),
                       _mm_or_si128(found(p + std::min<std::size_t>(32, last)), found(p + last)));
      return _mm_movemask_epi8(any) == 0 && p[n - 1] != '\t';
    }
    for (std::size_t i = 0; i < last; i += 16) {
      if (_mm_movemask_epi8(found(p + i)) != 0) return false;
    }
    return _mm_movemask_epi8(found(p + last)) == 0 && p[n - 1] != '\t';
  }
#endif
  auto clean8 = [p](std::size_t i) {
    std::uint64_t here, next;
    std::memcpy(&here, p + i, 8);
    std::memcpy(&next, p + i + 1, 8);
    return (bytes_equal(here, '\t') | (bytes_equal(here, ' ') & bytes_equal(next, ' '))) == 0;
  };
  if (n >= 9) {
    for (std::size_t i = 0; i + 9 <= n; i += 8) {
      if (!clean8(i)) return false;
    }
    return clean8(n - 9) && p[n - 1] != '\t';
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] == '\t' || (p[i] == ' ' && i + 1 < n && p[i + 1] == ' ')) return false;
  }
  return true;
}

std::size_t only_indentation_changes(std::string_view source) {
  std::size_t head = source.find_first_not_of(' ');
  if (head == std::string_view::npos) return source.size();
  if (source[head] == '\t' || !copied_unchanged(source.substr(head))) return std::string_view::npos;
  return head;
}

namespace {

// As many tabs as a line can hold cells, then the blanks of a partial cell:
// every indentation is one stretch of this text.
constexpr std::string_view kIndentation =
    "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t       ";
constexpr auto kCell = static_cast<std::size_t>(kTabWidth);
constexpr std::size_t kMostTabs = kIndentation.size() - (kCell - 1);
static_assert(kMostTabs * kCell + kCell - 1 >= kMostIndentation && kMostIndentation > kMaxLineRead);

}  // namespace

std::string_view entabbed_indentation(std::size_t blanks) {
  const std::size_t tabs = blanks / kCell;
  return kIndentation.substr(kMostTabs - tabs, tabs + blanks % kCell);
}

// Most lines end in a long stretch in which no byte can change (single blanks
// between words): their indentation, or whatever comes before their last blank
// run, goes through the conversion, and the rest is copied; indentation of
// blanks alone needs only a tab for each whole cell and the blanks left over.
// The output is written through a pointer into a target sized to the source,
// since it is never longer.
void entab_line(std::string_view source, std::string& target, int width) {
  if (target.size() < source.size()) target.resize(source.size());
  char* const first = target.data();
  const auto cell = static_cast<std::size_t>(width);
  // The usual line: indentation, then text with single blanks only.
  std::size_t head = source.find_first_not_of(' ');
  if (head == std::string_view::npos) head = source.size();
  bool blanks_only = true;
  if (head < source.size() && (source[head] == '\t' || !copied_unchanged(source.substr(head)))) {
    head = after_last_run(source);
    blanks_only = source.find_first_not_of(' ') >= head;
  }
  char* out = first;
  if (blanks_only && cell > 1) {
    for (std::size_t n = head / cell; n > 0; --n) *out++ = '\t';
    for (std::size_t n = head % cell; n > 0; --n) *out++ = ' ';
  } else {
    out = entab_general(source.substr(0, head), first, width);
  }
  if (head < source.size()) std::memcpy(out, source.data() + head, source.size() - head);
  out += source.size() - head;
  target.resize(static_cast<std::size_t>(out - first));
}

char* put_blank_run(char* out, std::size_t column, std::size_t length) {
  constexpr auto cell = static_cast<std::size_t>(kTabWidth);
  const std::size_t to_stop = cell - 1 - column % cell;
  std::size_t held = length;
  if (to_stop < length) {
    *out++ = to_stop > 0 ? '\t' : ' ';
    const std::size_t rest = length - to_stop - 1;
    for (std::size_t k = rest / cell; k > 0; --k) *out++ = '\t';
    held = rest % cell;
  }
  for (; held > 0; --held) *out++ = ' ';
  return out;
}

}  // namespace tarvelin
