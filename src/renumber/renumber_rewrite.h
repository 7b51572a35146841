// Pass 2 of /r: writes each line with its new number and its references translated.
#ifndef TARVELIN_RENUMBER_RENUMBER_REWRITE_H_
#define TARVELIN_RENUMBER_RENUMBER_REWRITE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "renumber/translate_table.h"
#include "run/run.h"

namespace tarvelin {

// Rewrites the lines of a program, in the order pass 1 read them, from the
// table that pass 1 built for exactly these lines.
class LineRenumberer {
 public:
  explicit LineRenumberer(const TranslateTable& table);

  // Rebuilds one line read (not a Ctrl-Z line), ending it with CR LF; the
  // result stays valid until the next call:
  // - a numbered line gets its new number in place of the whole text its own
  //   number was read from; an unnumbered line after a numbered one gets as
  //   many blanks as that line's new number has digits, in place of at most as
  //   many leading blanks as its old number had digits (text is never
  //   dropped); lines before any numbered one start as they are;
  // - every reference, and every further number of a list after one, becomes
  //   the new number of the line it names, in plain decimal; everything
  //   between them stays as it stands;
  // - the whitespace at the end of the line is dropped, except what directly
  //   follows the own number or a translated reference; blanks that reach a
  //   tab stop become tabs.
  // A reference to a number no line carries keeps its value (one above
  // 65529, which names no line, its digits as typed), and
  // "\nUndefined line %u in old %u (new %u)\n" for it is appended to notes
  // (cleared first), with the value as typed.
  std::string_view rewrite(std::string_view line, std::string& notes);
  // The same, building the line at room, which has at least
  // room_needed(line.size()) bytes; the result is the first bytes of room.
  std::string_view rewrite(std::string_view line, char* room, std::string& notes);
  // The most bytes a rebuilt line of a line of size bytes can take: each tab
  // expands to at most eight blanks, each number written (the line's own or a
  // reference) has at most five digits in place of at least one, and the blanks
  // put before an unnumbered line and the line end are at most seven more.
  static constexpr std::size_t room_needed(std::size_t size) { return 5 * 8 * size + 8; }

 private:
  // Writes the numbers of a reference list at the cursor at put_, from the
  // reference's first digit to the first character after the list; number
  // and digits_end are those of the first.
  void translate_list(std::uint32_t number, std::size_t digits_end, std::uint16_t own_number,
                      std::string& notes);
  // Copies the whitespace at the cursor to put_, up to a line end.
  void copy_blank_run();

  const TranslateTable& table_;
  TranslateCursor entries_;  // gives the entry of the next numbered line
  bool numbered_seen_ = false;
  TranslateEntry current_;  // that of the last numbered line, once there is one
  std::string work_;        // the line with its tabs expanded, when it has tabs
  std::string_view text_;   // the line as the rewrite reads it: the line or work_
  std::string out_;         // room for rewrite(line, notes)
  char* put_ = nullptr;     // where the next byte of the line being built goes
  std::size_t cursor_ = 0;  // into text_
};

// Pass 2 of /r: moves the input back to its start, creates the output, and
// writes every line up to a Ctrl-Z line or the end of the input with its new
// number and its references translated, with the undefined-reference reports
// on standard output.
// REQUIRES: table is the one plan_renumbering returned for this input.
void rewrite_renumbered(Run& run, const TranslateTable& table);

}  // namespace tarvelin

#endif  // TARVELIN_RENUMBER_RENUMBER_REWRITE_H_
