/*
 * Expands tabs to blanks, with stops at multiples of width, which must be positive.
 */
#include "driver/whitespace.h"

namespace tarvelin {

void detab_line(std::string_view source, std::string& target, int width) {
  target.clear();
  std::size_t column = 0;  // columns written so far
  const auto cell = static_cast<std::size_t>(width);
  for (char c : source) {
    if (c == '\t') {
      // With width 8, column 5 gives 3 blanks and column 8 a full 8.
      std::size_t blanks = cell - column % cell;
      target.append(blanks, ' ');
      column += blanks;
    } else {
      target.push_back(c);
      ++column;
    }
  }
}

}  // namespace tarvelin
