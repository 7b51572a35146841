// Judges how one statement line opens or closes blocks, for the /i job.
#ifndef TARVELIN_INDENT_STATEMENT_CLASSIFIER_H_
#define TARVELIN_INDENT_STATEMENT_CLASSIFIER_H_

#include <cstdint>
#include <string_view>

namespace tarvelin {

// Finds the block keywords of one line's statement text (FOR, NEXT, DO, LOOP,
// WHILE, WEND, SELECT CASE, CASE, SUB, FUNCTION, DEF FN without an equals
// sign, TYPE, END ..., IF ... THEN, ELSE, ELSEIF, EXIT), passing over string
// literals and remarks, and adds their depth changes to indent_level, which may
// go below 0 and stops only at the ends of its 16-bit range. Returns the line
// offset: how many levels the line itself stands right (positive) or left
// (negative) of indent_level as it was before the call. With x_option, DO, FOR,
// WHILE and their closers step two levels, SELECT CASE and END SELECT three,
// and those openers stand one level right. The text may hold any bytes, NUL
// included, and may end without a line end. follows_number says that the text
// stands right after a line number's last digit; REM at its first character is
// then no remark, while at the start of a line it is one.
std::int16_t classify_statement(std::string_view text, std::int16_t& indent_level, bool x_option,
                                bool follows_number = false);

}  // namespace tarvelin

#endif  // TARVELIN_INDENT_STATEMENT_CLASSIFIER_H_
