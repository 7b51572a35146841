// Whether a line's number text is already written the way the jobs write numbers.
#ifndef TARVELIN_LINES_NUMBER_TEXT_H_
#define TARVELIN_LINES_NUMBER_TEXT_H_

#include <cstdint>
#include <string_view>

#include "driver/text.h"

namespace tarvelin {

// True when n, parsed from the start of text, was read from its own plain
// decimal (one to five digits from the first byte on, no leading zero, a
// value below 65536), so that append_decimal(n.low16()) gives back text's
// first n.end bytes.
inline bool written_as_plain_decimal(std::string_view text, const LeadingNumber& n) {
  return n.end >= 1 && n.end <= 5 && text[0] >= '1' && text[0] <= '9' &&
         static_cast<std::uint32_t>(n.value) == n.low16();
}

}  // namespace tarvelin

#endif  // TARVELIN_LINES_NUMBER_TEXT_H_
