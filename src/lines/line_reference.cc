#include "lines/line_reference.h"

#include "driver/text.h"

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
    // whitespace, one sign, then digits whose low 16 bits must not all be 0.
    std::size_t digit = skip_spaces(line_, site.number_at);
    if (digit < size && (p[digit] == '+' || p[digit] == '-')) ++digit;
    std::uint32_t low = 0;
    std::size_t i = digit;
    for (; i < size && is_digit(p[i]); ++i) {
      low = (low * 10u + static_cast<std::uint32_t>(p[i] - '0')) & 0xFFFFu;
    }
    if (low != 0) {
      number_ = static_cast<std::uint16_t>(low);
      digits_end_ = i;
      return digit;
    }
    pos = site.resume_at;
  }
  return std::string_view::npos;
}

}  // namespace tarvelin
