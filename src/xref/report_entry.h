// One entry of the cross-reference report: its head and its physical lines.
#ifndef TARVELIN_XREF_REPORT_ENTRY_H_
#define TARVELIN_XREF_REPORT_ENTRY_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvelin {

// Appends to out the name right-aligned in 20 columns (a longer name whole), a
// colon and two blanks, then the lines (see append_entry_lines).
void append_name_entry(std::string& out, std::string_view name,
                       std::span<const std::uint32_t> lines);

// The same with the label in decimal, right-aligned in 20 columns.
void append_label_entry(std::string& out, std::uint32_t label,
                        std::span<const std::uint32_t> lines);

// Appends each line as a tab and the decimal number right-aligned in 4 columns
// (a wider number whole), seven to a row: before the eighth, fifteenth, ...
// number comes CR LF, 20 blanks, a colon and two blanks, so the rows line up.
// CR LF follows the last number.
void append_entry_lines(std::string& out, std::span<const std::uint32_t> lines);

}  // namespace tarvelin

#endif  // TARVELIN_XREF_REPORT_ENTRY_H_
