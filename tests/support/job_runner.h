// Whole runs on given input bytes, seen from outside as a RunRecord (run_checks.h): on the core
// inside this process, or through the program under test when that is the Windows executable,
// whose own reading and writing of the files' bytes is then what the checks see.
#ifndef TARVELIN_TESTS_SUPPORT_JOB_RUNNER_H_
#define TARVELIN_TESTS_SUPPORT_JOB_RUNNER_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/in_process_run.h"
#include "tests/support/run_checks.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {

// One run of the program under test (tool_runner.h: program_words) in folder, on input written
// to IN.BAS there, with the option word words[0], IN.BAS, OUT.BAS and the parameter words
// words[1...], no keys, and a time limit of two minutes (a run past it is status -1). The clock
// fields are read back from the run's banners on the error stream: the start from the input banner,
// the end from the end banner, or the start again when there is none. Any earlier OUT.BAS is
// removed. `program`, when not empty, names another executable to run in place of the one under
// test.
RunRecord run_executable(const ScratchDir& folder, const std::vector<std::string>& words,
                         std::string_view input, const std::vector<std::string>& program = {});

class JobRunner {
 public:
  // In this process (with a scratch folder of `room` bytes, as InProcessRunner), unless the
  // Windows executable is under test.
  explicit JobRunner(std::size_t room = std::size_t{64} << 20);
  RunRecord run(const std::vector<std::string>& words, std::string_view input);
  bool through_executable() const { return in_process_ == nullptr; }

 private:
  std::unique_ptr<InProcessRunner> in_process_;
  std::unique_ptr<ScratchDir> folder_;
};

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_JOB_RUNNER_H_
