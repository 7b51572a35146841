/*
 * Writes each line with its number either kept in plain decimal or blanked out, then turns blanks
 * into tabs in the same buffer. The label set must be filled before the pass starts, since each
 * number is judged as its line is read. Between lines the deleter remembers only whether the first
 * has gone by.
 */
#include "lines/delete_numbers.h"

#include <cstring>

#include "run/line_pass.h"
#include "text/text.h"
#include "text/whitespace.h"

namespace tarvelin {

void NumberDeleter::rebuild(std::string_view line, std::string& written) {
  written.resize(room_needed(line.size()));
  char* const first = written.data();
  written.resize(static_cast<std::size_t>(rebuild(line, first) - first));
}

// The line is built where it is written, and converted there.
char* NumberDeleter::rebuild(std::string_view line, char* out) {
  // Cleared before the number is looked at, so an unnumbered first line uses up the exception too.
  const bool first = first_line_;
  first_line_ = false;
  LeadingNumber n = parse_leading_number(line);
  char* put = out;
  std::size_t rest = 0;
  if (n.low16() != 0) {
    if (first || label_set_test(n.low16(), labels_) != 0) {
      put = put_decimal(put, n.low16());
    } else {
      std::memset(put, ' ', n.end);  // the rest of the line keeps its columns
      put += n.end;
    }
    rest = n.end;
  }
  std::memcpy(put, line.data() + rest, line.size() - rest);
  put += line.size() - rest;
  // Tabs come last because the columns are settled only once number and rest are in place.
  return entab_into(std::string_view(out, static_cast<std::size_t>(put - out)), out);
}

void delete_line_numbers(Run& run, const LabelSet& labels) {
  LinePass pass{kHeading,
                format("Reading %s, deleting line numbers, and writing %s\n",
                       run.input_name.c_str(), run.output_name.c_str()),
                /*stop_at_ctrl_z=*/true};
  NumberDeleter deleter(labels);
  run_line_pass(run, pass, [&](std::string_view line) {
    char* room = run.output_room(NumberDeleter::room_needed(line.size()));
    run.commit_output(static_cast<std::size_t>(deleter.rebuild(line, room) - room));
    return true;
  });
}

}  // namespace tarvelin
