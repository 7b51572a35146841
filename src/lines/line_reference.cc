#include "lines/line_reference.h"

#include <algorithm>

#include "text/text.h"

namespace tarvelin {

std::size_t find_line_reference(std::string_view line, std::size_t start) {
  return LineReferenceFinder(line).next(start);
}

std::size_t LineReferenceFinder::next(std::size_t start) {
  ReferenceSite site;
  std::size_t pos = start;
  const char* const p = line_.data();
  const std::size_t size = line_.size();
  while (scanner_.next(pos, site)) {
    // The leading-number parse from the site, taking its steps one by one:
    // whitespace, one sign, then digits that are not all 0.
    std::size_t digit = skip_spaces(line_, site.number_at);
    if (digit < size && (p[digit] == '+' || p[digit] == '-')) ++digit;
    std::uint32_t value = 0;
    std::size_t i = digit;
    for (; i < size && is_digit(p[i]); ++i) {
      value = std::min(value * 10u + static_cast<std::uint32_t>(p[i] - '0'), kNoLine);
    }
    if (value != 0) {
      number_ = value;
      digits_end_ = i;
      return digit;
    }
    pos = site.resume_at;
  }
  return std::string_view::npos;
}

}  // namespace tarvelin
