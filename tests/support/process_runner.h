// Runs the program under test (tool_runner.h: program_words) once, with standard streams of the
// test's choosing (keys, closed, or captured), optionally as an unprivileged user, and with a time
// limit so that a hang fails the test instead of stopping it.
#ifndef TARVELIN_TESTS_SUPPORT_PROCESS_RUNNER_H_
#define TARVELIN_TESTS_SUPPORT_PROCESS_RUNNER_H_

#include <string>
#include <utility>
#include <vector>

namespace tarvelin::testing {

struct ProcessRun {
  ProcessRun(std::string in_folder, std::vector<std::string> words)
      : folder(std::move(in_folder)), args(std::move(words)) {}
  std::string folder;             // the working folder
  std::vector<std::string> args;  // not counting the program name
  std::string keys;               // standard input, unless closed
  bool close_stdin = false;
  bool close_stdout = false;
  bool close_stderr = false;
  bool unprivileged = false;  // as user nobody, group nogroup (needs setpriv when root)
  long file_size_limit = 0;   // bytes any file the run writes may reach; 0 for none
  int time_limit_seconds = 60;

  // The words that start another program than the one under test; empty for program_words().
  std::vector<std::string> program;
};

struct ProcessResult {
  int status = -1;  // exit status; -1 when killed at the time limit or by a signal
  bool timed_out = false;
  std::string out, err;  // empty for a closed stream
};

ProcessResult run_process(const ProcessRun& run);

// Whether run_process can run as an unprivileged user here: without root the
// test runs as itself; as root it needs a working setpriv. When it cannot,
// why not is put in reason.
bool can_run_unprivileged(std::string& reason);

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_PROCESS_RUNNER_H_
