/*
 * Trims by shortening the view; the result still points into the caller's text.
 */
#include "text/whitespace.h"

namespace tarvelin {

std::string_view trim_right(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && is_space(text[end - 1])) --end;
  return text.substr(0, end);
}

}  // namespace tarvelin
