// The whitespace routines every job uses: tabs to blanks, blanks to tabs, trimming.
#ifndef TARVELIN_TEXT_WHITESPACE_H_
#define TARVELIN_TEXT_WHITESPACE_H_

#include <string>
#include <string_view>

#include "text/text.h"

namespace tarvelin {

// Copies source into target (which is cleared first), turning runs of blanks
// that end on a tab stop into tabs everywhere outside double-quoted text. A
// single blank just before a stop stays a blank; a double quote anywhere flips
// the quoted state for the rest of the text. Target is never longer than source.
void entab_line(std::string_view source, std::string& target, int width = kTabWidth);

// The same conversion, written at out, which has room for source.size()
// bytes; returns the end of what was written. Out may be source.data()
// itself, so that a line built in place is converted where it stands; it
// must not overlap source otherwise.
char* entab_into(std::string_view source, char* out, int width = kTabWidth);

// Copies source into target (which is cleared first), replacing each tab by
// blanks up to the next tab stop. Columns count from 1; every other byte takes
// one column.
void detab_line(std::string_view source, std::string& target, int width = kTabWidth);

// The text without the whitespace at its end (line end included).
std::string_view trim_right(std::string_view text);

}  // namespace tarvelin

#endif  // TARVELIN_TEXT_WHITESPACE_H_
