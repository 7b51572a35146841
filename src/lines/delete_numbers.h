// The /d job: line numbers that no statement jumps to become blanks.
#ifndef TARVELIN_LINES_DELETE_NUMBERS_H_
#define TARVELIN_LINES_DELETE_NUMBERS_H_

#include <string>
#include <string_view>

#include "driver/run.h"
#include "driver/text.h"
#include "lines/label_set.h"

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
  // The same line as rebuild gives, in two pieces written one after the
  // other: each a view of written, of line or of constant text, valid until
  // the next call and the next read.
  struct Pieces {
    std::string_view first;
    std::string_view rest;
  };
  Pieces rebuild_parts(std::string_view line, std::string& written);

 private:
  void rebuild_numbered(std::string_view line, const LeadingNumber& n, std::string& written);

  const LabelSet& labels_;
  bool first_line_ = true;
  std::string rebuilt_;
};

// The /d pass over the input (at its first line) into the open output.
void delete_line_numbers(Run& run, const LabelSet& labels);

}  // namespace tarvelin

#endif  // TARVELIN_LINES_DELETE_NUMBERS_H_
