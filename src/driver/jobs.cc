#include "driver/jobs.h"

#include <array>

#include "indent/indent_writer.h"
#include "lines/add_numbers.h"
#include "lines/delete_numbers.h"
#include "lines/label_scan.h"
#include "lines/strip_remarks.h"
#include "renumber/renumber_plan.h"
#include "xref/cross_reference.h"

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

// Pass 1 goes on to the rewrite, which creates the output once every check has passed.
void renumber_job(Run& run) { build_translate_table(run, run.parameters); }

void strip_job(Run& run) {
  run.open_output('S');
  strip_remarks(run);
}

void keyword_xref_job(Run& run) { cross_reference(run, 'K', nullptr); }
void variable_xref_job(Run& run) { cross_reference(run, 'V', nullptr); }
void name_xref_job(Run& run) { cross_reference(run, 'X', nullptr); }

void label_xref_job(Run& run) {
  LabelSet labels = make_scanned_label_set(run);
  cross_reference(run, 'L', &labels);
}

constexpr std::array<Job, 9> kJobs = {{
    {'A', add_job},
    {'D', delete_job},
    {'I', indent_job},
    {'K', keyword_xref_job},
    {'L', label_xref_job},
    {'R', renumber_job},
    {'S', strip_job},
    {'V', variable_xref_job},
    {'X', name_xref_job},
}};

}  // namespace

const Job* find_job(char letter) {
  for (const Job& job : kJobs) {
    if (job.letter == letter) return &job;
  }
  return nullptr;
}

}  // namespace tarvelin
