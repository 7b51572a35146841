// Runs the built executable in a scratch folder and captures what it did.
#ifndef TARVELIN_TESTS_SUPPORT_TOOL_RUNNER_H_
#define TARVELIN_TESTS_SUPPORT_TOOL_RUNNER_H_

#include <string>
#include <string_view>
#include <vector>

namespace tarvelin::testing {

struct ToolResult {
  int status = -1;       // exit status, or -1 when the process did not exit normally
  std::string out;       // standard output
  std::string err;       // error stream
  std::string combined;  // both streams as one terminal would show them
};

// True when the program under test is a Windows executable (run through a
// wrapper such as Wine), chosen by the environment of the test binary:
// TARVELIN_TEST_EXE names the program (the built tarvelin by default) and
// TARVELIN_TEST_WRAPPER, if set, the words that start it ("wine").
bool testing_windows_program();

// The words that start the program under test: the wrapper's words, if any,
// then the program's absolute path.
std::vector<std::string> program_words();

// Skips the rest of the test when the Windows executable is under test, for
// behaviour that Windows cannot show; the reason is printed with the skip.
// For use in a test body (gtest's GTEST_SKIP).
#define TARVELIN_SKIP_ON_WINDOWS(reason)                 \
  if (!::tarvelin::testing::testing_windows_program()) { \
  } else                                                 \
    GTEST_SKIP() << "not on Windows: " << (reason)

// A fresh folder under the system's temporary folder, removed with its contents.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;
  bool exists(std::string_view name) const;

  // Runs the executable with args (not counting the program name) in this
  // folder, with keys as standard input. Runs it twice, once with the streams
  // apart and once with both on one pipe, so that `combined` shows their order.
  ToolResult run(const std::vector<std::string>& args, std::string_view keys = "") const;

 private:
  std::string path_;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, std::string_view bytes);

// The fixture folder of the end-to-end tests.
std::string fixture_path(std::string_view name);
std::string read_fixture(std::string_view name);

// Replaces the date and time of the run banners and the elapsed time by fixed
// marks ("run D/D/D HH:MM:SS." and "HH:MM:SS"), so streams and files compare exactly.
std::string mask_times(std::string text);

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_TOOL_RUNNER_H_
