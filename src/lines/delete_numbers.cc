#include "lines/delete_numbers.h"

#include "driver/line_pass.h"
#include "driver/text.h"
#include "driver/whitespace.h"
#include "lines/number_text.h"

namespace tarvelin {

void NumberDeleter::rebuild(std::string_view line, std::string& written) {
  LeadingNumber n = parse_leading_number(line);
  if (n.low16() == 0) {  // nothing to change but the blanks
    first_line_ = false;
    entab_line(line, written);
    return;
  }
  rebuild_numbered(line, n, written);
}

namespace {

constexpr auto kCell = static_cast<std::size_t>(kTabWidth);


}  // namespace

NumberDeleter::Pieces NumberDeleter::rebuild_parts(std::string_view line, std::string& written) {
  LeadingNumber n = parse_leading_number(line);
  if (n.low16() != 0) {
    // The blanks after the number text, then the rest: unless the rest holds
    // a tab or two blanks side by side, only that run can change, so the
    // number and the run are written converted and the rest from the line.
    std::size_t tail = n.end;
    while (tail < line.size() && line[tail] == ' ') ++tail;
    std::string_view rest = line.substr(tail);
    if (only_indentation_changes(rest) != 0) {
      rebuild_numbered(line, n, written);
      return {written, {}};
    }
    const bool keep = first_line_ || label_set_test(n.low16(), labels_) != 0;
    first_line_ = false;
    // A number that goes leaves its blanks and the run as one indentation.
    if (!keep && tail <= kMostIndentation) return {entabbed_indentation(tail), rest};
    // (Past that, the blanks in place of the number join the run.)
    const std::size_t run = keep ? tail - n.end : tail;
    if (!keep) {
      written.clear();
    } else if (written_as_plain_decimal(line, n)) {
      // The run stays as it is when it ends before the first tab stop.
      if (run <= kCell - 1 - n.end % kCell) return {line, {}};
      written.assign(line.data(), n.end);
    } else {
      written.clear();
      append_decimal(written, n.low16());
    }
    // The converted run is never longer than the blanks.
    const std::size_t column = written.size();
    written.resize(column + run);
    char* const start = written.data();
    char* out = put_blank_run(start + column, column, run);
    written.resize(static_cast<std::size_t>(out - start));
    return {written, rest};
  }
  first_line_ = false;
  // The usual unnumbered line changes in its indentation only, so the rest
  // is written from the line itself.
  std::size_t head = only_indentation_changes(line);
  if (head == std::string_view::npos || head > kMostIndentation) {
    entab_line(line, written);
    return {written, {}};
  }
  return {entabbed_indentation(head), line.substr(head)};
}

void NumberDeleter::rebuild_numbered(std::string_view line, const LeadingNumber& n,
                                     std::string& written) {
  const bool first = first_line_;
  first_line_ = false;
  rebuilt_.clear();
  if (first || label_set_test(n.low16(), labels_) != 0) {
    append_decimal(rebuilt_, n.low16());
  } else {
    rebuilt_.append(n.end, ' ');  // the rest of the line keeps its columns
  }
  rebuilt_.append(line.substr(n.end));
  entab_line(rebuilt_, written);
}

void delete_line_numbers(Run& run, const LabelSet& labels) {
  LinePass pass{kHeading,
                format("Reading %s, deleting line numbers, and writing %s\n",
                       run.input_name.c_str(), run.output_name.c_str()),
                /*stop_at_ctrl_z=*/true};
  NumberDeleter deleter(labels);
  std::string written;
  run_line_pass(run, pass, [&](std::string_view line) {
    NumberDeleter::Pieces pieces = deleter.rebuild_parts(line, written);
    run.write_output(pieces.first, pieces.rest);
    return true;
  });
}

}  // namespace tarvelin
