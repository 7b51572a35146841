// Every job on inputs no program should hold: 100 MB with no line end at all,
// and NUL bytes and bytes 0x80 to 0xFF throughout. The run completes, its
// output is well formed (tests/support/run_checks.h) and no byte is lost. The
// Windows executable is run itself, as its C runtime reads and writes the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/support/job_families.h"
#include "tests/support/job_runner.h"
#include "tests/support/tool_runner.h"
#include "tests/support/writing_jobs.h"

namespace tarvelin::testing {
namespace {

class InputFaults : public ::testing::TestWithParam<WritingJob> {
 protected:
  JobRunner runner{std::size_t{1} << 30};  // the input and its output, twice over
};

TEST_P(InputFaults, HundredMegabytesWithoutALineEnd) {
  // No digits: no piece of the line can pass for a line number, so every job
  // has a program it must complete.
  const std::string_view pattern = "PRINT \"Q\"; A + B: X = Y * Z: ";
  std::string input;
  input.reserve(100'000'000 + pattern.size());
  while (input.size() < 100'000'000) input.append(pattern);
  input.resize(100'000'000);
  RunRecord run = runner.run(GetParam().words, input);
  EXPECT_EQ(check_run_record(run, input), "");
  if (GetParam().name == "r") {
    // Each piece of 257 bytes is a line that needs a new number of its own.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("\nLine number larger than 65529 required"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("\a\nError: Illegal function call\n  Aborting . . .\a\n"));
    EXPECT_FALSE(run.output_exists);
  } else {
    EXPECT_EQ(run.status, 0) << run.out;
  }
}

// The bytes of a literal, NUL bytes included.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// Counts of the NUL byte and of each byte from 0x80 up.
std::array<std::size_t, 129> unusual_bytes(std::string_view text) {
  std::array<std::size_t, 129> counts{};
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    if (b == 0) ++counts[128];
    if (b >= 0x80) ++counts[b - 0x80];
  }
  return counts;
}

TEST_P(InputFaults, NulAndHighBytesThroughout) {
  // In code and in string literals, never in a remark; 0xFF, which ends the
  // cross-reference's reading, only on the last line.
  std::string high;
  for (int b = 0x80; b < 0xff; ++b) high.push_back(static_cast<char>(b));
  const std::string program = bytes("10 PRINT \"\0\x80\xfe\": A\0B = 1\0: END\r\n") +
                              bytes(
                                  "20 C\x80"
                                  "D = 2: GOTO 10\r\n") +
                              bytes("\xe9T\xe9 = 3 \0\r\n") + "30 PRINT \"" + high + "\"\r\n" +
                              bytes("40 PRINT\0\"\xff\" \xff\r\n");
  RunRecord run = runner.run(GetParam().words, program);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(check_run_record(run, program), "");
  if (GetParam().writes_report()) {
    // A NUL is an ordinary byte: the name after it on the line is read.
    std::string_view listed = GetParam().name == "l" ? "10" : GetParam().name == "k" ? "END" : "B";
    std::string head = std::string(20 - listed.size(), ' ') + std::string(listed) + ":  \t";
    EXPECT_NE(run.output.find(head), std::string::npos) << run.output;
  } else {
    EXPECT_EQ(unusual_bytes(run.output), unusual_bytes(program));
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, InputFaults, ::testing::ValuesIn(writing_jobs()),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace tarvelin::testing
