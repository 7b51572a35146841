#include "lines/line_reference.h"

#include "driver/text.h"

namespace tarvelin {

std::size_t find_line_reference(std::string_view line, std::size_t start) {
  return LineReferenceFinder(line).next(start);
}

std::size_t LineReferenceFinder::next(std::size_t start) {
  ReferenceSite site;
  std::size_t pos = start;
  while (scanner_.next(pos, site)) {
    LeadingNumber n = parse_leading_number(line_, site.number_at);
    if (n.low16() != 0) {
      std::size_t digit = skip_spaces(line_, site.number_at);
      if (line_[digit] == '+' || line_[digit] == '-') ++digit;
      return digit;
    }
    pos = site.resume_at;
  }
  return std::string_view::npos;
}

}  // namespace tarvelin
