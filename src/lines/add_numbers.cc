#include "lines/add_numbers.h"

#include "driver/line_pass.h"
#include "driver/text.h"
#include "driver/whitespace.h"

namespace tarvelin {

void LineNumberer::number(std::string_view line, std::string& written) {
  line_counter_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(line_counter_) + 1u);
  std::string_view rest = line;
  if (line.find('\t') != std::string_view::npos) {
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
  rebuilt_.clear();
  append_decimal(rebuilt_, static_cast<std::uint16_t>(line_counter_));
  if (pos >= rest.size() || rest[pos] != ' ') rebuilt_.push_back(' ');
  // The line's own indentation after the number, up to the line end.
  while (pos < rest.size() && is_space(rest[pos]) && rest[pos] != '\r' && rest[pos] != '\n') {
    rebuilt_.push_back(rest[pos++]);
  }
  std::string_view statement = trim_right(rest.substr(pos));
  if (statement.empty()) rebuilt_.push_back('\'');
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
