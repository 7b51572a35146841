// The grammar of line-number references: the keywords that introduce one, and
// how string literals and remarks hide them. The label scanner, the reference
// finder and the remark stripper all read lines by these rules.
#ifndef TARVELIN_LINES_REFERENCE_GRAMMAR_H_
#define TARVELIN_LINES_REFERENCE_GRAMMAR_H_

#include <cstddef>
#include <string_view>

#include "lines/pair_scan.h"

namespace tarvelin {

// A reference keyword found in a line: where its number is read and where the
// search of the line goes on afterwards. Both positions are within the text.
struct ReferenceSite {
  std::size_t keyword_at = 0;
  std::size_t number_at = 0;  // whitespace and one sign may stand before the digits
  std::size_t resume_at = 0;
  bool list =
      false;  // GOTO or GOSUB, in one word or two: further numbers may follow, apart by ", :\t"
};

// Finds the next reference keyword at or after pos, outside string literals
// and DATA statements. Keywords match in any case at any position (no word
// boundary is needed), in the order of their table within one first letter;
// THEN is known by its first three letters. GO TO and GO SUB (GO, one or more
// blanks, the second word) are GOTO and GOSUB when GO does not end a longer
// name. Returns false when the text ends, or when a remark (an apostrophe, or
// REM standing as a word) begins before the next keyword.
bool next_reference_site(std::string_view line, std::size_t pos, ReferenceSite& site);

// Finds the sites of one line as next_reference_site does, keeping what it has
// read of the line from one call to the next, so that a caller who goes
// through the sites in order reads each character once.
class ReferenceScanner {
 public:
  explicit ReferenceScanner(std::string_view line) : line_(line), pairs_(line) {}
  // The same as next_reference_site(line, pos, site).
  bool next(std::size_t pos, ReferenceSite& site);

 private:
  std::string_view line_;
  PairScan<PairSet::references> pairs_;
};

// With k at an opening double quote: the position just past the character that
// closes the literal (a double quote, a line feed or a Ctrl-Z), or npos when
// the text ends first.
std::size_t skip_string_literal(std::string_view line, std::size_t k);

// True when the letters REM, in any case, stand at k with punctuation or
// whitespace on both sides. The start of the line counts as a boundary before
// them and the end of the text as one after them; a digit, a letter, a control
// character or a byte of 128 and up is none.
bool rem_stands_as_word(std::string_view line, std::size_t k);

// True when DATA, in any case and not followed by a letter, a digit or a dot,
// stands at k as the first word of a statement: at the start of the line,
// after the line's number or after a colon, with blanks and tabs between.
bool data_statement_at(std::string_view line, std::size_t k);

// With a DATA statement at k: the position of the colon outside string
// literals that ends it, or the line's size when the line ends it. Within
// it an apostrophe, REM and every keyword are data.
std::size_t data_statement_end(std::string_view line, std::size_t k);

// The position at which the line's remark begins (an apostrophe, or REM
// standing as a word, outside string literals and DATA statements), or npos
// when it has none.
std::size_t find_remark(std::string_view line);

}  // namespace tarvelin

#endif  // TARVELIN_LINES_REFERENCE_GRAMMAR_H_
