#include "indent/indent_writer.h"

#include "driver/line_pass.h"
#include "driver/text.h"
#include "driver/whitespace.h"
#include "indent/statement_classifier.h"

namespace tarvelin {

namespace {

// Where the digits of a line's number stand, without leading zeros.
struct NumberText {
  std::size_t begin = 0;
  std::size_t end = 0;  // just past everything the number parse consumed
  // A number of zeros only, or no digits at all, is no line number.
  bool numbered(std::string_view line) const { return begin < end && line[begin] != '0'; }
};

NumberText find_number(std::string_view line) {
  NumberText n;
  n.end = parse_leading_number(line).end;
  n.begin = n.end;
  while (n.begin > 0 && is_digit(line[n.begin - 1])) --n.begin;
  while (n.begin + 1 < n.end && line[n.begin] == '0') ++n.begin;
  return n;
}

}  // namespace

int clamp_indent_spaces(std::int16_t indent_spaces) {
  if (indent_spaces < 0) return 3;
  if (indent_spaces > 10) return 10;
  return indent_spaces;
}

void IndentWriter::indent(std::string_view line, std::string& written) {
  detab_line(line, expanded_);
  std::string_view work(expanded_);
  rebuilt_.clear();

  // The number is written from its own digits, so a number that does not fit
  // 16 bits is kept as it stands rather than wrapped.
  NumberText number = find_number(work);
  std::size_t cursor = 0;
  if (number.numbered(work)) {
    cursor = number.end;  // blanks or a sign before the digits go with the number
    number_width_ = number.end - number.begin;
    rebuilt_.append(work.substr(number.begin, number_width_));
    rebuilt_.push_back(' ');
  } else {
    cursor = skip_digits(work, 0);
    if (number_width_ > 0) rebuilt_.append(number_width_ + 1, ' ');
  }

  int before = indent_level_;
  int depth =
      before + classify_statement(work.substr(cursor), indent_level_, x_option_, cursor > 0);
  if (depth > 0) rebuilt_.append(static_cast<std::size_t>(depth) * indent_spaces_, ' ');

  rebuilt_.append(trim_right(work.substr(skip_spaces(work, cursor))));
  rebuilt_.append("\r\n");
  entab_line(rebuilt_, written);
}

void indent_lines(Run& run, std::int16_t indent_spaces, bool x_option) {
  LinePass pass{kHeadingAfterPass, format("Reading %s, indenting lines, and writing %s\n",
                                          run.input_name.c_str(), run.output_name.c_str())};
  IndentWriter writer(clamp_indent_spaces(indent_spaces), x_option);
  std::string written;
  run_line_pass(run, pass, [&](std::string_view line) {
    writer.indent(line, written);
    run.write_output(written);
    return true;
  });
}

}  // namespace tarvelin
