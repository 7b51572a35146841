// Finds the next line-number reference in a statement line.
#ifndef TARVELIN_LINES_LINE_REFERENCE_H_
#define TARVELIN_LINES_LINE_REFERENCE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lines/reference_grammar.h"

namespace tarvelin {

// The position of the first decimal digit of the next line-number reference
// at or after start: a number whose low 16 bits are not 0, after GOTO, GOSUB,
// THEN, ELSE, ERL, RETURN, RESUME, RESTORE or RUN, outside string literals and
// before any remark. std::string_view::npos when there is none. Only the
// number right after GOTO or GOSUB is found; the caller continues a list.
std::size_t find_line_reference(std::string_view line, std::size_t start);

// Finds the references of one line in order, as find_line_reference does,
// reading each character of the line once however many are asked for.
class LineReferenceFinder {
 public:
  explicit LineReferenceFinder(std::string_view line) : line_(line), scanner_(line) {}
  // find_line_reference(line, start), for starts that never go back.
  std::size_t next(std::size_t start);
  // Of the reference next() found last: its number (the low 16 bits of its
  // digits) and the position just past its digits.
  std::uint16_t number() const { return number_; }
  std::size_t digits_end() const { return digits_end_; }

 private:
  std::string_view line_;
  ReferenceScanner scanner_;
  std::uint16_t number_ = 0;
  std::size_t digits_end_ = 0;
};

}  // namespace tarvelin

#endif  // TARVELIN_LINES_LINE_REFERENCE_H_
