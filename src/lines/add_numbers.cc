#include "lines/add_numbers.h"

#include <cstring>

#include "driver/byte_search.h"
#include "driver/line_pass.h"
#include "driver/text.h"
#include "driver/whitespace.h"

namespace tarvelin {

void LineNumberer::number(std::string_view line, std::string& written) {
  line_counter_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(line_counter_) + 1u);
  std::string_view rest = line;
  if (find_byte(line, 0, '\t') != line.size()) {
    detab_line(line, expanded_);
    rest = expanded_;
  }
  // Tabs and blanks are both whitespace to the parse, so the expanded line
  // gives the same number, and the span it took is in expanded columns.
  LeadingNumber n = parse_leading_number(rest);
  std::size_t pos = 0;
  if (n.value != 0) {
    line_counter_ = n.value;
    pos = n.end;  // the whole number text, also with blanks or a sign before it
  } else {
    pos = skip_digits(rest, 0);
  }
  const auto number = static_cast<std::uint16_t>(line_counter_);
  std::size_t blanks = pos < rest.size() && rest[pos] == ' ' ? 0 : 1;
  // The line's own indentation after the number, up to the line end.
  std::size_t indent_end = skip_blanks(rest, pos);
  bool blanks_only = true;
  while (indent_end < rest.size() && is_space(rest[indent_end]) && rest[indent_end] != '\r' &&
         rest[indent_end] != '\n') {
    blanks_only = blanks_only && rest[indent_end] == ' ';
    ++indent_end;
  }
  std::string_view statement = trim_right(rest.substr(indent_end));
  if (statement.empty()) statement = "'";
  // The statement begins with no whitespace; unless it holds a tab or two
  // blanks side by side, the run after the number is all the conversion to
  // tabs can change, so it is written converted and the rest as it stands.
  if (blanks_only && only_indentation_changes(statement) == 0) {
    blanks += indent_end - pos;
    // The converted run is never longer than the blanks, so this is room enough.
    written.resize(decimal_width(number) + blanks + statement.size() + 2);
    char* const start = written.data();
    char* out = put_decimal(start, number);
    out = put_blank_run(out, static_cast<std::size_t>(out - start), blanks);
    std::memcpy(out, statement.data(), statement.size());
    out += statement.size();
    *out++ = '\r';
    *out++ = '\n';
    written.resize(static_cast<std::size_t>(out - start));
    return;
  }
  rebuilt_.clear();
  append_decimal(rebuilt_, number);
  rebuilt_.append(blanks, ' ');
  rebuilt_.append(rest.substr(pos, indent_end - pos));
  rebuilt_.append(statement);
  rebuilt_.append("\r\n");
  entab_line(rebuilt_, written);
}

void add_line_numbers(Run& run) {
  LinePass pass{kHeading,
                format("Reading %s, adding line numbers, and writing %s\n",
                       run.input_name.c_str(), run.output_name.c_str())};
  LineNumberer numberer;
  std::string written;
  run_line_pass(run, pass, [&](std::string_view line) {
    numberer.number(line, written);
    run.write_output(written);
    return true;
  });
}

}  // namespace tarvelin
