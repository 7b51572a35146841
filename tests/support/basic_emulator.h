// Runs BASIC programs under the PC-BASIC emulator, headless, so that tests can
// check what a program does and not only its bytes.
#ifndef TARVELIN_TESTS_SUPPORT_BASIC_EMULATOR_H_
#define TARVELIN_TESTS_SUPPORT_BASIC_EMULATOR_H_

#include <chrono>
#include <string>
#include <vector>

namespace tarvelin::testing {

// The emulator's path, found on PATH; empty when it is not installed.
std::string emulator_path();

// True when the environment variable CI is set: a missing emulator is then a
// failure, not a reason to skip.
bool running_under_ci();

// One program for the emulator, with the keys typed while it runs. The
// emulator reads a key press as a carriage return and ignores a bare line
// feed, so each answer to INPUT must end with "\r".
struct EmulatorJob {
  std::string program;  // path of the program file
  std::string keys;
};

struct EmulatorRun {
  bool finished = false;  // ended by itself within the time limit
  int status = -1;        // exit status, -1 when it did not exit normally
  std::string out;        // what the program printed
  std::string err;        // the emulator's notices, without its session notice
};

// Runs every job at once, each as `pcbasic PROGRAM -n -q` with the keys on a
// pipe as its standard input, in a folder and with a HOME of its own; a run
// still going after `limit` is killed (finished stays false). The results
// come back in the order of the jobs.
std::vector<EmulatorRun> run_in_emulator(
    const std::vector<EmulatorJob>& jobs,
    std::chrono::milliseconds limit = std::chrono::seconds(30));

// For a test body: when the emulator is missing, fails the test under CI and
// skips it elsewhere.
#define TARVELIN_REQUIRE_EMULATOR()                                                         \
  if (!::tarvelin::testing::emulator_path().empty()) {                                      \
  } else if (::tarvelin::testing::running_under_ci())                                       \
    FAIL() << "the PC-BASIC emulator (pcbasic, Debian package python3-pcbasic) is missing"; \
  else                                                                                      \
    GTEST_SKIP() << "the PC-BASIC emulator (pcbasic) is not installed"

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_BASIC_EMULATOR_H_
