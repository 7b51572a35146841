// The /a job: every line gets a line number; numbered lines keep theirs.
#ifndef TARVELIN_LINES_ADD_NUMBERS_H_
#define TARVELIN_LINES_ADD_NUMBERS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "run/run.h"

namespace tarvelin {

// Numbers lines one after another. A numbered line keeps its number and the
// count goes on from it; every other line gets one more than the line before.
class LineNumberer {
 public:
  // Rebuilds one input line into written: the number, the line's own
  // indentation, the statement without trailing whitespace (a lone apostrophe
  // when there is none), CR LF, with blanks that reach a tab stop as tabs.
  void number(std::string_view line, std::string& written);
  // The same, written at out, which has room for room_needed(line.size())
  // bytes; returns the end of what was written.
  char* number(std::string_view line, char* out);
  // Each tab expands to at most eight blanks; the number (five digits at
  // most), a blank, an apostrophe and the line end come on top.
  static constexpr std::size_t room_needed(std::size_t size) { return 8 * size + 9; }

 private:
  std::int32_t line_counter_ = 0;
  std::string expanded_;
};

// The /a pass over the open input into the open output.
void add_line_numbers(Run& run);

}  // namespace tarvelin

#endif  // TARVELIN_LINES_ADD_NUMBERS_H_
