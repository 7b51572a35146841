// The table of the nine jobs, one row per option letter: everything the
// command line, the driver and the run need to know about a job.
#ifndef TARVELIN_DRIVER_JOBS_H_
#define TARVELIN_DRIVER_JOBS_H_

#include <cstddef>
#include <span>
#include <string_view>

#include "run/run.h"

namespace tarvelin {

// When a job's output file is created.
enum class OutputOpens {
  after_input,       // by the driver, right after the input (/a, /i, /s)
  after_label_scan,  // by the job, once the labels are known (/d)
  after_checks,      // by pass 2, once pass 1 found nothing wrong (/r)
  after_indexing,    // by the job, once the whole input is indexed (the cross-references)
};

struct Job {
  char letter;  // upper case
  // The most parameter words the command line may give after the two file
  // names.
  std::size_t parameter_words;
  // Reads the job's parameters from the joined parameter words; null for a
  // job that takes none, whose run keeps the defaults.
  RunParameters (*read_parameters)(std::string_view text);
  OutputOpens output_opens;
  // The name of the cross-reference a job writes; empty for a job that writes
  // a program.
  std::string_view report_title;
  // Runs the job on the open input; the job opens the output itself when its
  // turn comes, unless output_opens is after_input. Returns with the output
  // open.
  // REQUIRES: job is this row; the input is open, the output open exactly
  // when output_opens is after_input, and run.writes_report set from the row.
  void (*run)(Run& run, const Job& job);

  constexpr bool writes_report() const { return !report_title.empty(); }
};

// Every row, in the order of the letters.
std::span<const Job> jobs();

// The job of an option letter, or nullptr for none of the nine.
const Job* find_job(char letter);

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_JOBS_H_
