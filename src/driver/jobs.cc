#include "driver/jobs.h"

#include <array>

#include "indent/indent_writer.h"
#include "lines/add_numbers.h"
#include "lines/delete_numbers.h"
#include "lines/label_scan.h"
#include "lines/strip_remarks.h"

namespace tarvelin {

namespace {

void add_job(Run& run) {
  run.open_output('A');
  add_line_numbers(run);
}

void indent_job(Run& run) {
  run.open_output('I');
  indent_lines(run, run.parameters.indent_spaces, run.parameters.x_option);
}

void delete_job(Run& run) {
  LabelSet labels = make_scanned_label_set(run);
  run.open_output('D');
  delete_line_numbers(run, labels);
}

void strip_job(Run& run) {
  run.open_output('S');
  strip_remarks(run);
}

[[noreturn]] void not_built(Run& run) { run.abort("This option is not built yet."); }

constexpr std::array<Job, 9> kJobs = {{
    {'A', add_job},
    {'D', delete_job},
    {'I', indent_job},
    {'K', not_built},
    {'L', not_built},
    {'R', not_built},
    {'S', strip_job},
    {'V', not_built},
    {'X', not_built},
}};

}  // namespace

const Job* find_job(char letter) {
  for (const Job& job : kJobs) {
    if (job.letter == letter) return &job;
  }
  return nullptr;
}

}  // namespace tarvelin
