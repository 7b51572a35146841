// The nine jobs as the fault tests run them: one row for each job of the job
// table, with the title of the report for the cross-reference jobs.
#ifndef TARVELIN_TESTS_SUPPORT_WRITING_JOBS_H_
#define TARVELIN_TESTS_SUPPORT_WRITING_JOBS_H_

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin::testing {

struct WritingJob {
  std::string name;                // "a", "d", ..., also the test name
  std::vector<std::string> words;  // the option word, then parameter words
  std::string report_title;        // the job's; empty for the jobs that write a program
  char letter = ' ';               // the job's option letter, upper case

  bool writes_report() const { return !report_title.empty(); }
  // The command line words: option, input, output, parameters.
  std::vector<std::string> args(const std::string& input, const std::string& output) const;
};

inline std::ostream& operator<<(std::ostream& os, const WritingJob& job) { return os << job.name; }

const std::vector<WritingJob>& writing_jobs();

// A numbered program that every job completes, /r with its defaults included.
extern const std::string_view kSoundProgram;

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_WRITING_JOBS_H_
