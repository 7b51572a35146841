#include "indent/indent_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "indent/statement_classifier.h"
#include "run/line_pass.h"
#include "text/byte_search.h"
#include "text/text.h"
#include "text/whitespace.h"

namespace tarvelin {

namespace {

// Where the digits of a line's number stand, without leading zeros.
struct NumberText {
  std::size_t begin = 0;
  std::size_t end = 0;  // just past everything the number parse consumed
  // A number of zeros only, or no digits at all, is no line number.
  bool numbered(std::string_view line) const { return begin < end && line[begin] != '0'; }
};

// text_start: where the line's leading whitespace ends.
NumberText find_number(std::string_view line, std::size_t text_start) {
  NumberText n;
  n.end = parse_leading_number(line, text_start).end;
  // The digits follow the leading whitespace and the sign, if any.
  bool sign = text_start < line.size() && (line[text_start] == '+' || line[text_start] == '-');
  n.begin = std::min(n.end, text_start + (sign ? 1 : 0));
  while (n.begin + 1 < n.end && line[n.begin] == '0') ++n.begin;
  return n;
}

}  // namespace

int clamp_indent_spaces(std::int16_t indent_spaces) {
  if (indent_spaces < 0) return 3;
  if (indent_spaces > 10) return 10;
  return indent_spaces;
}

// The rebuilt line is the number field and the indentation, one run of
// blanks after the number's digits, then the statement, which holds no tab
// (tabs are expanded) and begins and ends with no whitespace; it is built in
// the writer's buffer and converted there.
std::string_view IndentWriter::indent(std::string_view line) {
  std::string_view work = line;
  if (find_byte(line, 0, '\t') != line.size()) {
    detab_line(line, expanded_);
    work = expanded_;
  }

  // The number is written from its own digits, so a number that does not fit
  // 16 bits is kept as it stands rather than wrapped.
  const std::size_t text_start = skip_indentation(work, 0);
  NumberText number = find_number(work, text_start);
  std::size_t cursor = 0;
  std::string_view digits;
  std::size_t blanks = 0;  // the run after the digits, indentation included
  if (number.numbered(work)) {
    cursor = number.end;  // blanks or a sign before the digits go with the number
    number_width_ = number.end - number.begin;
    digits = work.substr(number.begin, number_width_);
    blanks = 1;
  } else {
    cursor = skip_digits(work, 0);
    if (number_width_ > 0) blanks = number_width_ + 1;
  }

  int before = indent_level_;
  int depth =
      before + classify_statement(work.substr(cursor), indent_level_, x_option_, cursor > 0);
  if (depth > 0) blanks += static_cast<std::size_t>(depth) * indent_spaces_;

  std::size_t statement_start = cursor == 0 ? text_start : skip_indentation(work, cursor);
  std::size_t statement_end = work.size();  // trailing whitespace and the line end go
  while (statement_end > statement_start && is_space(work[statement_end - 1])) --statement_end;
  std::string_view statement = work.substr(statement_start, statement_end - statement_start);
  const std::size_t room = digits.size() + blanks + statement.size() + 2;
  if (written_.size() < room) written_.resize(room);
  char* const first = written_.data();
  char* out = first;
  out = std::copy(digits.begin(), digits.end(), out);  // no digits: no number field
  std::memset(out, ' ', blanks);
  out += blanks;
  std::memcpy(out, statement.data(), statement.size());
  out += statement.size();
  *out++ = '\r';
  *out++ = '\n';
  out = entab_into(std::string_view(first, static_cast<std::size_t>(out - first)), first);
  return {first, static_cast<std::size_t>(out - first)};
}

void indent_lines(Run& run, std::int16_t indent_spaces, bool x_option) {
  LinePass pass{kHeadingAfterPass, format("Reading %s, indenting lines, and writing %s\n",
                                          run.input_name.c_str(), run.output_name.c_str())};
  IndentWriter writer(clamp_indent_spaces(indent_spaces), x_option);
  run_line_pass(run, pass, [&](std::string_view line) {
    run.write_output(writer.indent(line));
    return true;
  });
}

}  // namespace tarvelin
