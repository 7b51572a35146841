#include <cstdint>
#include <cstring>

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

}  // namespace

// Only tabs, and runs of blanks outside quotes that are longer than one blank
// or end in a tab, can come out different from the way they went in: a single
// blank stays a blank whether or not it reaches a stop. So eight bytes at a
// time are copied whole when they hold no tab, no quote and no such run, the
// rest byte by byte, and each run is converted at once from its column and
// its length (the usual width of 8 needs no division). The output is written
// through a pointer into a target sized to the source, since it is never
// longer.
void entab_line(std::string_view source, std::string& target, int width) {
  if (target.size() < source.size()) target.resize(source.size());
  const char* const in = source.data();
  const std::size_t size = source.size();
  const auto cell = static_cast<std::size_t>(width);
  char* const first = target.data();
  char* out = first;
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
        bool run_across = in[i + 7] == ' ' && size - i > 8 && (in[i + 8] == ' ' || in[i + 8] == '\t');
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
  target.resize(static_cast<std::size_t>(out - first));
}

}  // namespace tarvelin
