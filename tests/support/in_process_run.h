// Whole runs inside the calling process on given input bytes, through files in
// a private scratch folder (on a memory file system where there is one).
#ifndef TARVELIN_TESTS_SUPPORT_IN_PROCESS_RUN_H_
#define TARVELIN_TESTS_SUPPORT_IN_PROCESS_RUN_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/run_checks.h"

namespace tarvelin::testing {

class InProcessRunner {
 public:
  // Creates the scratch folder, on /dev/shm when that has `room` bytes free.
  explicit InProcessRunner(std::size_t room = std::size_t{64} << 20);
  ~InProcessRunner();  // removes it with its contents
  InProcessRunner(const InProcessRunner&) = delete;
  InProcessRunner& operator=(const InProcessRunner&) = delete;

  // Writes input to the input file, removes any earlier output, and runs the
  // program with the option word words[0], the two file names and the
  // parameter words words[1...], with a fixed clock and no keys.
  RunRecord run(const std::vector<std::string>& words, std::string_view input);

 private:
  std::string folder_, input_path_, output_path_;
};

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_IN_PROCESS_RUN_H_
