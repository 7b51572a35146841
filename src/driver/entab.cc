#include "driver/whitespace.h"

namespace tarvelin {

// Writes through a raw pointer into a target sized to the source (the result
// is never longer), and finds a blank's column from the position of the next
// tab stop rather than by division: a per-byte push_back or a division per
// blank would cost more than the conversion itself.
void entab_line(std::string_view source, std::string& target, int width) {
  if (target.size() < source.size()) target.resize(source.size());
  char* const first = target.data();
  char* out = first;
  const std::size_t size = source.size();
  const auto cell = static_cast<std::size_t>(width);
  std::size_t stop = cell - 1;  // index of the last column of the current tab cell
  std::size_t held = 0;         // blanks held back, waiting to see whether they reach a stop
  bool quoted = false;
  for (std::size_t i = 0; i < size; ++i) {
    char c = source[i];
    if (c == ' ' && !quoted) {
      while (stop < i) stop += cell;
      if (i == stop) {
        *out++ = held > 0 ? '\t' : ' ';
        held = 0;
      } else {
        ++held;
      }
      continue;
    }
    if (c == '\t') {
      *out++ = '\t';  // the tab reaches the same stop without the held blanks
      held = 0;
      stop = i + cell;
      continue;
    }
    if (c == '"') quoted = !quoted;
    for (; held > 0; --held) *out++ = ' ';
    *out++ = c;
  }
  for (; held > 0; --held) *out++ = ' ';
  target.resize(static_cast<std::size_t>(out - first));
}

}  // namespace tarvelin
