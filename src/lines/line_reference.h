// Finds the next line-number reference in a statement line.
#ifndef TARVELIN_LINES_LINE_REFERENCE_H_
#define TARVELIN_LINES_LINE_REFERENCE_H_

#include <cstddef>
#include <string_view>

namespace tarvelin {

// The position of the first decimal digit of the next line-number reference
// at or after start: a number whose low 16 bits are not 0, after GOTO, GOSUB,
// THEN, ELSE, ERL, RETURN, RESUME, RESTORE or RUN, outside string literals and
// before any remark. std::string_view::npos when there is none. Only the
// number right after GOTO or GOSUB is found; the caller continues a list.
std::size_t find_line_reference(std::string_view line, std::size_t start);

}  // namespace tarvelin

#endif  // TARVELIN_LINES_LINE_REFERENCE_H_
