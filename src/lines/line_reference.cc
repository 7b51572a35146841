#include "lines/line_reference.h"

#include "driver/text.h"
#include "lines/reference_grammar.h"

namespace tarvelin {

std::size_t find_line_reference(std::string_view line, std::size_t start) {
  ReferenceScanner scanner(line);
  ReferenceSite site;
  std::size_t pos = start;
  while (scanner.next(pos, site)) {
    LeadingNumber n = parse_leading_number(line, site.number_at);
    if (n.low16() != 0) {
      std::size_t digit = skip_spaces(line, site.number_at);
      if (line[digit] == '+' || line[digit] == '-') ++digit;
      return digit;
    }
    pos = site.resume_at;
  }
  return std::string_view::npos;
}

}  // namespace tarvelin
