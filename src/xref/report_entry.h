// One entry of the cross-reference report: its head and its physical lines.
#ifndef TARVELIN_XREF_REPORT_ENTRY_H_
#define TARVELIN_XREF_REPORT_ENTRY_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvelin {

// The entry of a name: the name right-aligned in 20 columns (a longer name
// whole), a colon and two blanks, then the lines (see append_entry_lines).
// The bytes are written at the start of buffer, which grows when it is too
// small and never shrinks, so one buffer serves every entry of a report; the
// view is valid until the buffer changes.
std::string_view name_entry(std::string& buffer, std::string_view name,
                            std::span<const std::uint32_t> lines);

// The same with the label in decimal, right-aligned in 20 columns.
std::string_view label_entry(std::string& buffer, std::uint32_t label,
                             std::span<const std::uint32_t> lines);

// Appends each line as a tab and the decimal number right-aligned in 4 columns
// (a wider number whole), seven to a row: before the eighth, fifteenth, ...
// number comes CR LF, 20 blanks, a colon and two blanks, so the rows line up.
// CR LF follows the last number.
void append_entry_lines(std::string& out, std::span<const std::uint32_t> lines);

}  // namespace tarvelin

#endif  // TARVELIN_XREF_REPORT_ENTRY_H_
