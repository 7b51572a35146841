// The /i job: every line rewritten with an indentation that shows its block depth.
#ifndef TARVELIN_INDENT_INDENT_WRITER_H_
#define TARVELIN_INDENT_INDENT_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "run/run.h"

namespace tarvelin {

// The blanks per level that /i uses for the count the user gave: a negative
// count gives 3, a count above 10 gives 10, the others stand.
int clamp_indent_spaces(std::int16_t indent_spaces);

// Indents lines one after another, carrying the block depth and the width of
// the last line number from line to line.
class IndentWriter {
 public:
  // indent_spaces blanks per level, used as given: /i passes the user's count
  // through clamp_indent_spaces first, so a negative count there gives 3.
  // Only a negative count given here directly works as 0.
  IndentWriter(int indent_spaces, bool x_option)
      : indent_spaces_(static_cast<std::size_t>(indent_spaces < 0 ? 0 : indent_spaces)),
        x_option_(x_option) {}

  // Rebuilds one input line into written: the line number as written, without
  // leading zeros, and one blank (for a line without one, or with 0, as many
  // blanks as the last number took, once a numbered line has been seen),
  // the line's printed depth times the blanks per level, the statement without
  // its own leading and trailing whitespace, CR LF; blanks that reach a tab
  // stop become tabs. Nothing of the line's text is cut, however long.
  void indent(std::string_view line, std::string& written) { written.assign(indent(line)); }

  // The same rebuild, into a buffer of the writer's own: the view stays valid
  // until the next call.
  std::string_view indent(std::string_view line);

  // The running block depth after the lines so far; below 0 after closers
  // without openers.
  std::int16_t indent_level() const { return indent_level_; }

 private:
  std::size_t indent_spaces_;
  bool x_option_;
  std::int16_t indent_level_ = 0;
  std::size_t number_width_ = 0;  // digits of the last line number; 0 before the first
  std::string expanded_;
  std::string written_;  // only grows, so most lines are written without a resize
};

// The /i pass over the open input into the open output.
void indent_lines(Run& run, std::int16_t indent_spaces, bool x_option);

}  // namespace tarvelin

#endif  // TARVELIN_INDENT_INDENT_WRITER_H_
