/*
 * Binds each option letter to the function that runs its job and to the facts the driver needs
 * before the call. The adapters give the jobs one signature, taking parameters from the run and
 * the title from the row. A caller looks up a row with find_job and calls its run pointer with
 * that same row.
 */
#include "driver/jobs.h"

#include <array>

#include "driver/command_line.h"
#include "indent/indent_writer.h"
#include "lines/add_numbers.h"
#include "lines/delete_numbers.h"
#include "lines/label_scan.h"
#include "lines/strip_remarks.h"
#include "renumber/renumber_plan.h"
#include "renumber/renumber_rewrite.h"
#include "xref/cross_reference.h"

namespace tarvelin {

namespace {

void add_job(Run& run, const Job&) { add_line_numbers(run); }

// The count goes on as the user gave it; indent_lines clamps it.
void indent_job(Run& run, const Job&) {
  indent_lines(run, run.parameters.indent_spaces, run.parameters.x_option);
}

void strip_job(Run& run, const Job&) { strip_remarks(run); }

// The scan comes before open_output, so the output is not created until the label set is complete.
void delete_job(Run& run, const Job&) {
  LabelSet labels = make_scanned_label_set(run);
  run.open_output();
  delete_line_numbers(run, labels);
}

// The table is finished before the rewrite starts, so no line is written from a half-built plan.
void renumber_job(Run& run, const Job&) {
  TranslateTable table = plan_renumbering(run, run.parameters);
  rewrite_renumbered(run, table);
}

void keyword_xref_job(Run& run, const Job& job) {
  cross_reference_names(run, job.report_title, NamesListed::keywords);
}

void variable_xref_job(Run& run, const Job& job) {
  cross_reference_names(run, job.report_title, NamesListed::variables);
}

void name_xref_job(Run& run, const Job& job) {
  cross_reference_names(run, job.report_title, NamesListed::all);
}

void label_xref_job(Run& run, const Job& job) {
  LabelSet labels = make_scanned_label_set(run);
  cross_reference_labels(run, job.report_title, labels);
}

using enum OutputOpens;

// Letter, parameter words, their reader, when the output opens, report title, run.
constexpr std::array<Job, 9> kJobs = {{
    {'A', 0, nullptr, after_input, "", add_job},
    {'D', 0, nullptr, after_label_scan, "", delete_job},
    {'I', 2, indent_parameters, after_input, "", indent_job},
    {'K', 0, nullptr, after_indexing, "Keywords", keyword_xref_job},
    {'L', 0, nullptr, after_indexing, "Line Number Labels", label_xref_job},
    {'R', 5, renumber_parameters, after_checks, "", renumber_job},
    {'S', 0, nullptr, after_input, "", strip_job},
    {'V', 0, nullptr, after_indexing, "Variables", variable_xref_job},
    {'X', 0, nullptr, after_indexing, "Keywords and Variables", name_xref_job},
}};

// A report is what the cross-references write, and they write it once the
// input is indexed; the letters ascend, so none stands twice.
constexpr bool rows_agree() {
  for (std::size_t i = 0; i < kJobs.size(); ++i) {
    // Both sides must be equal: K has a title and after_indexing, A has neither.
    if (kJobs[i].writes_report() != (kJobs[i].output_opens == after_indexing)) return false;
    if (i > 0 && kJobs[i - 1].letter >= kJobs[i].letter) return false;
  }
  return true;
}
// Checked at compile time, so a misplaced or inconsistent row stops the build.
static_assert(rows_agree());

}  // namespace

std::span<const Job> jobs() { return kJobs; }

// The match is exact, so 'a' gives nullptr. The pointer leads into the constant table and stays
// valid for the whole program.
const Job* find_job(char letter) {
  for (const Job& job : kJobs) {
    if (job.letter == letter) return &job;
  }
  return nullptr;
}

}  // namespace tarvelin
