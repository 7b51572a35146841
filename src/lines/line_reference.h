// Finds the next line-number reference in a statement line.
#ifndef TARVELIN_LINES_LINE_REFERENCE_H_
#define TARVELIN_LINES_LINE_REFERENCE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lines/reference_grammar.h"

namespace tarvelin {

// What a reference's digits read as when their value is above 65529, the
// highest line number: a reference that names no line.
inline constexpr std::uint32_t kNoLine = 65530;

// The position of the first decimal digit of the next line-number reference
// at or after start: a number whose digits are not all 0, after GOTO, GOSUB
// (also GO TO, GO SUB), THEN, ELSE, ERL, RETURN, RESUME, RESTORE or RUN,
// outside string literals and DATA statements and before any remark.
// std::string_view::npos when there is none. Only the number right after
// GOTO or GOSUB is found; the caller continues a list.
std::size_t find_line_reference(std::string_view line, std::size_t start);

// Finds the references of one line in order, as find_line_reference does,
// reading each character of the line once however many are asked for.
class LineReferenceFinder {
 public:
  explicit LineReferenceFinder(std::string_view line) : line_(line), scanner_(line) {}
  // find_line_reference(line, start), for starts that never go back.
  std::size_t next(std::size_t start);
  // Of the reference next() found last: its number (the value of its digits,
  // or kNoLine when that is above 65529) and the position just past its digits.
  std::uint32_t number() const { return number_; }
  std::size_t digits_end() const { return digits_end_; }

 private:
  std::string_view line_;
  ReferenceScanner scanner_;
  std::uint32_t number_ = 0;
  std::size_t digits_end_ = 0;
};

}  // namespace tarvelin

#endif  // TARVELIN_LINES_LINE_REFERENCE_H_
