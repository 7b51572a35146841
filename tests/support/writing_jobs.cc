#include "tests/support/writing_jobs.h"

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
  all.insert(all.end(), words.begin() + 1, words.end());
  return all;
}

const std::vector<WritingJob>& writing_jobs() {
  static const std::vector<WritingJob> jobs = {
      {"a", {"/a"}, ""},
      {"d", {"/d"}, ""},
      {"s", {"/s"}, ""},
      {"r", {"/r"}, ""},
      {"i", {"/i", "4,X"}, ""},
      {"k", {"/k"}, "Keywords"},
      {"v", {"/v"}, "Variables"},
      {"x", {"/x"}, "Keywords and Variables"},
      {"l", {"/l"}, "Line Number Labels"},
  };
  return jobs;
}

}  // namespace tarvelin::testing
