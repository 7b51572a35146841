// The /d job: line numbers that no statement jumps to become blanks.
#ifndef TARVELIN_LINES_DELETE_NUMBERS_H_
#define TARVELIN_LINES_DELETE_NUMBERS_H_

#include <string>
#include <string_view>

#include "lines/label_set.h"
#include "run/run.h"
#include "text/text.h"

namespace tarvelin {

// Decides line by line which numbers stay: those in the label set, and that of
// the first line whatever it is.
class NumberDeleter {
 public:
  explicit NumberDeleter(const LabelSet& labels) : labels_(labels) {}

  // Rebuilds one input line into written. A number that stays is written in
  // plain decimal in place of the text it was read from (leading whitespace,
  // sign and digits); one that goes becomes as many blanks as that text had
  // characters. A line numbered 0 or without a number keeps its text. The
  // rest of the line, line end included, is kept, with blanks that reach a
  // tab stop as tabs.
  void rebuild(std::string_view line, std::string& written);
  // The same, written at out, which has room for room_needed(line.size())
  // bytes; returns the end of what was written.
  char* rebuild(std::string_view line, char* out);
  // A number that stays takes at most five digits in place of at least one.
  static constexpr std::size_t room_needed(std::size_t size) { return size + 4; }

 private:
  const LabelSet& labels_;
  bool first_line_ = true;
};

// The /d pass over the input (at its first line) into the open output.
void delete_line_numbers(Run& run, const LabelSet& labels);

}  // namespace tarvelin

#endif  // TARVELIN_LINES_DELETE_NUMBERS_H_
