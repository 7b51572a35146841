#include "driver/whitespace.h"

namespace tarvelin {

void entab_line(std::string_view source, std::string& target, int width) {
  target.clear();
  int column = 0;   // column within the current tab cell, 1 to width
  int held = 0;     // blanks held back, waiting to see whether they reach a stop
  bool quoted = false;
  for (char c : source) {
    column = column == width ? 1 : column + 1;
    if (c == '"') quoted = !quoted;
    if (c == '\t') {
      target.push_back('\t');  // the tab reaches the same stop without the held blanks
      held = 0;
      column = 0;
    } else if (c == ' ' && !quoted) {
      if (column == width) {
        target.push_back(held > 0 ? '\t' : ' ');
        held = 0;
      } else {
        ++held;
      }
    } else {
      target.append(static_cast<std::size_t>(held), ' ');
      held = 0;
      target.push_back(c);
    }
  }
  target.append(static_cast<std::size_t>(held), ' ');
}

}  // namespace tarvelin
