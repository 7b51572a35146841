// The console missing: the help pauses with standard input closed or at its
// end, and every job with its console streams closed. Nothing hangs, the status
// is as usual, and no console byte lands in a file.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/help_text.h"
#include "tests/support/process_runner.h"
#include "tests/support/tool_runner.h"
#include "tests/support/writing_jobs.h"

namespace tarvelin::testing {
namespace {

constexpr std::string_view kPrompt = "\n\tPress RETURN or ENTER when ready. . . ";

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::size_t count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

TEST(HelpPauses, EndAtOnceWithoutAKeyboard) {
  // The help and the bare usage with input at its end are the driver's tests.
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::size_t pauses;
    bool also_at_end;
  };
  const Row rows[] = {
      {"no arguments", {}, 0, 1, false},
      {"the long help", {"?"}, 0, kHelpPages.size() + 1, false},
      {"help and one more word", {"help", "me"}, 0, kHelpPages.size() + 1, false},
      {"not enough arguments", {"/a"}, 1, 1, true},
      {"names that must differ", {"/a", "IN.BAS", "in.bas"}, 1, 1, true},
      {"no option, with the input open", {"/z", "IN.BAS", "OUT.BAS"}, 1, 1, true},
  };
  for (bool closed : {true, false}) {
    for (const Row& row : rows) {
      if (!closed && !row.also_at_end) continue;
      if (closed && testing_windows_program()) continue;  // a closed descriptor is POSIX's
      std::string name = std::string(row.name) + (closed ? ", input closed" : ", input at end");
      ScratchDir dir;
      dir.write("IN.BAS", "10 PRINT\r\n");
      ProcessRun p(dir.path(), row.args);
      p.close_stdin = closed;
      p.time_limit_seconds = 20;
      ProcessResult r = run_process(p);
      EXPECT_FALSE(r.timed_out) << name;
      EXPECT_EQ(r.status, row.status) << name;
      // Each pause shows its prompt and ends with its line feed at once.
      EXPECT_EQ(count(r.err, kPrompt), row.pauses) << name;
      EXPECT_EQ(count(r.err, std::string(kPrompt) + "\n"), row.pauses) << name;
      if (row.status == 0) {
        EXPECT_TRUE(ends_with(r.err, std::string(kUsageScreen) + std::string(kTrademarkNotice)))
            << name;
      } else {
        EXPECT_TRUE(ends_with(r.out, "\n  Aborting . . .\a\n")) << name;
      }
      EXPECT_EQ(dir.read("IN.BAS"), "10 PRINT\r\n") << name;
      EXPECT_FALSE(dir.exists("OUT.BAS")) << name;
    }
  }
}

class ClosedConsole : public ::testing::TestWithParam<WritingJob> {};

// With a console stream closed, the system hands its number to the next file
// opened; the console must still never write into the program files.
TEST_P(ClosedConsole, LeavesTheFilesAsAnOpenConsoleDoes) {
  TARVELIN_SKIP_ON_WINDOWS("the standard streams are closed as POSIX closes them");
  ScratchDir dir;
  dir.write("IN.BAS", kSoundProgram);
  ProcessResult open_console = run_process({dir.path(), GetParam().args("IN.BAS", "OUT.BAS")});
  ASSERT_EQ(open_console.status, 0) << open_console.out;
  std::string expected = mask_times(dir.read("OUT.BAS"));
  struct Row {
    const char* name;
    bool in, out, err;
  };
  const Row rows[] = {
      {"standard input", true, false, false},   {"standard output", false, true, false},
      {"the error stream", false, false, true}, {"output and error", false, true, true},
      {"all three", true, true, true},
  };
  for (const Row& row : rows) {
    std::filesystem::remove(dir.file("OUT.BAS"));
    ProcessRun p(dir.path(), GetParam().args("IN.BAS", "OUT.BAS"));
    p.close_stdin = row.in;
    p.close_stdout = row.out;
    p.close_stderr = row.err;
    p.time_limit_seconds = 20;
    ProcessResult r = run_process(p);
    EXPECT_EQ(r.status, 0) << row.name << " closed";
    EXPECT_EQ(mask_times(dir.read("OUT.BAS")), expected) << row.name << " closed";
    EXPECT_EQ(dir.read("IN.BAS"), kSoundProgram) << row.name << " closed";
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, ClosedConsole, ::testing::ValuesIn(writing_jobs()),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace tarvelin::testing
