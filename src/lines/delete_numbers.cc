#include "lines/delete_numbers.h"

#include "driver/line_pass.h"
#include "driver/text.h"
#include "driver/whitespace.h"

namespace tarvelin {

void NumberDeleter::rebuild(std::string_view line, std::string& written) {
  LeadingNumber n = parse_leading_number(line);
  const bool first = first_line_;
  first_line_ = false;
  if (n.low16() == 0) {  // nothing to change but the blanks
    entab_line(line, written);
    return;
  }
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
    deleter.rebuild(line, written);
    run.write_output(written);
    return true;
  });
}

}  // namespace tarvelin
