#include <cstring>

#include "text/whitespace.h"

namespace tarvelin {

// Every byte but a tab takes one column, so the column is the target's length
// and the text between tabs can be copied whole.
void detab_line(std::string_view source, std::string& target, int width) {
  target.clear();
  const auto cell = static_cast<std::size_t>(width);
  const char* in = source.data();
  const char* const end = in + source.size();
  while (in < end) {
    const void* found = std::memchr(in, '\t', static_cast<std::size_t>(end - in));
    const char* tab = found != nullptr ? static_cast<const char*>(found) : end;
    target.append(in, static_cast<std::size_t>(tab - in));
    if (tab == end) break;
    target.append(cell - target.size() % cell, ' ');
    in = tab + 1;
  }
}

}  // namespace tarvelin
