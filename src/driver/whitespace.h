// The whitespace routines every job uses: tabs to blanks, blanks to tabs, trimming.
#ifndef TARVELIN_DRIVER_WHITESPACE_H_
#define TARVELIN_DRIVER_WHITESPACE_H_

#include <string>
#include <string_view>

#include "driver/text.h"

namespace tarvelin {

// Copies source into target (which is cleared first), turning runs of blanks
// that end on a tab stop into tabs everywhere outside double-quoted text. A
// single blank just before a stop stays a blank; a double quote anywhere flips
// the quoted state for the rest of the text. Target is never longer than source.
void entab_line(std::string_view source, std::string& target, int width = kTabWidth);

// True when text holds no tab and no blank followed by a blank: entab_line
// changes nothing in it, and nothing built from its pieces and other text
// without blanks holds a run either.
bool holds_no_run(std::string_view text);

// True when text holds, outside double quotes, no tab and no blank followed
// by a blank or a tab (a double quote flips the quoted state for the rest of
// the text): entab_line changes nothing in it, nor in it with its tabs
// expanded.
bool holds_no_run_outside_quotes(std::string_view text);

// The number of blanks source begins with when entab_line would change
// nothing after them (the text that follows starts with no tab, and every
// blank in it that a blank or a tab follows stands between double quotes), or
// std::string_view::npos otherwise.
// Those blanks come out as one tab for each whole cell and the rest as blanks.
std::size_t only_indentation_changes(std::string_view source);

// What entab_line writes for the given number of blanks, at most
// kMostIndentation, at the start of a line: a tab for each whole cell, then
// the blanks of the last one. A view of constant text.
inline constexpr std::size_t kMostIndentation = 264;
std::string_view entabbed_indentation(std::size_t blanks);

// Writes at out the run of length blanks that begins at column (with no tab
// before it on the line) as entab_line writes it when neither a blank nor a
// tab follows: the blank that fills the last column of the first cell becomes
// a tab when blanks stand before it in that cell, every further whole cell
// becomes a tab, and the blanks past the last stop stay. Returns the end.
char* put_blank_run(char* out, std::size_t column, std::size_t length);

// Copies source into target (which is cleared first), replacing each tab by
// blanks up to the next tab stop. Columns count from 1; every other byte takes
// one column.
void detab_line(std::string_view source, std::string& target, int width = kTabWidth);

// The text without the whitespace at its end (line end included).
std::string_view trim_right(std::string_view text);

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_WHITESPACE_H_
