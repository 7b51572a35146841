#include "lines/add_numbers.h"

#include <cstring>

#include "run/line_pass.h"
#include "text/byte_search.h"
#include "text/text.h"
#include "text/whitespace.h"

namespace tarvelin {

void LineNumberer::number(std::string_view line, std::string& written) {
  written.resize(room_needed(line.size()));
  char* const first = written.data();
  written.resize(static_cast<std::size_t>(number(line, first) - first));
}

// The line is built where it is written, and converted there.
char* LineNumberer::number(std::string_view line, char* out) {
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
  char* put = put_decimal(out, static_cast<std::uint16_t>(line_counter_));
  if (pos >= rest.size() || rest[pos] != ' ') *put++ = ' ';
  // The line's own indentation after the number, up to the line end.
  std::size_t indent_end = skip_blanks(rest, pos);
  while (indent_end < rest.size() && is_space(rest[indent_end]) && rest[indent_end] != '\r' &&
         rest[indent_end] != '\n') {
    ++indent_end;
  }
  std::string_view statement = trim_right(rest.substr(indent_end));
  if (statement.empty()) statement = "'";
  std::memcpy(put, rest.data() + pos, indent_end - pos);
  put += indent_end - pos;
  std::memcpy(put, statement.data(), statement.size());
  put += statement.size();
  *put++ = '\r';
  *put++ = '\n';
  return entab_into(std::string_view(out, static_cast<std::size_t>(put - out)), out);
}

void add_line_numbers(Run& run) {
  LinePass pass{kHeading, format("Reading %s, adding line numbers, and writing %s\n",
                                 run.input_name.c_str(), run.output_name.c_str())};
  LineNumberer numberer;
  run_line_pass(run, pass, [&](std::string_view line) {
    char* room = run.output_room(LineNumberer::room_needed(line.size()));
    run.commit_output(static_cast<std::size_t>(numberer.number(line, room) - room));
    return true;
  });
}

}  // namespace tarvelin
