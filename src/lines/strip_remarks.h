// The /s job: remarks go, metacommands stay, a line left empty keeps an apostrophe.
#ifndef TARVELIN_LINES_STRIP_REMARKS_H_
#define TARVELIN_LINES_STRIP_REMARKS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "run/run.h"
#include "text/text.h"

namespace tarvelin {

// Strips one line after another; remembers the last line number so that
// lines without one are set in by its width.
class RemarkStripper {
 public:
  // Rebuilds one input line into written: its remark (an apostrophe, or REM
  // standing as a word, outside string literals and DATA statements) is cut
  // off with a colon and the whitespace before it (on a line without a number
  // the colon after a label stays), unless it carries a metacommand: a dollar
  // sign first after the apostrophe or REM, blanks and tabs apart, or first in
  // the word after the remark's first word. A number is written in plain decimal
  // in place of its text; a line without one starts with as many blanks as the
  // last number has digits, in place of as many leading digits and blanks. Then
  // the whitespace that follows, the code without trailing whitespace (an
  // apostrophe when there is none), CR LF; blanks that reach a tab stop become
  // tabs. Each line gives exactly one line.
  void strip(std::string_view line, std::string& written);
  // The same, written at out, which has room for room_needed(line.size())
  // bytes; returns the end of what was written.
  char* strip(std::string_view line, char* out);
  // The number text (five digits or blanks at most, in place of at least as
  // many characters when they are digits), an apostrophe and the line end
  // come on top of what the line gives.
  static constexpr std::size_t room_needed(std::size_t size) { return size + 8; }

 private:
  std::int32_t last_number_ = 0;
};

// The /s pass over the open input into the open output.
void strip_remarks(Run& run);

}  // namespace tarvelin

#endif  // TARVELIN_LINES_STRIP_REMARKS_H_
