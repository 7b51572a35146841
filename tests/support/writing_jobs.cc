/*
 * Makes a row for each entry of the driver's job table, once, on first use, and turns a row into
 * command line words. It also holds a small BASIC program for the jobs to work on.
 */
#include "tests/support/writing_jobs.h"

#include "driver/jobs.h"

namespace tarvelin::testing {

const std::string_view kSoundProgram =
    "10 REM count to three\r\n"
    "20 FOR I = 1 TO 3\r\n"
    "30   PRINT \"I =\"; I\r\n"
    "40 NEXT I\r\n"
    "50 IF I > 2 THEN 70\r\n"
    "60 GOTO 20\r\n"
    "70 END\r\n";

std::vector<std::string> WritingJob::args(const std::string& input,
                                          const std::string& output) const {
  std::vector<std::string> all{words[0], input, output};
  // The words must not be empty: the first is the option, and the rest follow the file names.
  all.insert(all.end(), words.begin() + 1, words.end());
  return all;
}

const std::vector<WritingJob>& writing_jobs() {
  static const std::vector<WritingJob> rows = [] {
    std::vector<WritingJob> made;
    for (const Job& job : jobs()) {
      // The letter must be upper case: 'D' - 'A' + 'a' is 'd', which gives the option word /d.
      std::string name(1, static_cast<char>(job.letter - 'A' + 'a'));
      WritingJob row{name, {"/" + name}, std::string(job.report_title), job.letter};
      // /i with both of its parameters, the X option included.
      if (job.letter == 'I') row.words.push_back("4,X");
      made.push_back(std::move(row));
    }
    return made;
  }();
  return rows;
}

}  // namespace tarvelin::testing
