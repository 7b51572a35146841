// Every job on inputs whose bytes a text-mode stream would change: NUL, Ctrl-Z at
// the start and in the middle of a line, carriage returns without a line feed or
// doubled, bare line feeds, bytes 0x80 to 0xFF, carriage return and line feed on
// both sides of the read buffers' ends, a line of megabytes with no line end, an
// empty file and one of only Ctrl-Z. Each run must keep the properties of every
// run (tests/support/run_checks.h); the Windows executable's runs must also match
// this system's executable byte for byte: status, both streams and the output
// file, with the banners' times masked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/job_families.h"
#include "tests/support/job_runner.h"
#include "tests/support/tool_runner.h"
#include "tests/support/writing_jobs.h"

namespace tarvelin::testing {
namespace {

using namespace std::string_literals;

struct HostileInput {
  const char* name;
  std::string bytes;
};

std::string repeated(std::string_view piece, std::size_t size) {
  std::string text;
  text.reserve(size + piece.size());
  while (text.size() < size) text.append(piece);
  text.resize(size);
  return text;
}

// Numbered lines laid out so that the CR and the LF of one line stand on the two
// sides of every 512-byte boundary up to 320 KB, where a runtime's buffer may end.
std::string line_ends_across_buffer_ends() {
  std::string text;
  std::size_t number = 1;
  for (std::size_t boundary = 512; boundary <= 320 * 1024; boundary += 512) {
    text += std::to_string(number++) + " PRINT " + std::to_string(boundary) + "\r\n";
    std::string line = std::to_string(number++) + " REM ";
    line.append(boundary - 1 - text.size() - line.size(), 'x');
    text += line + "\r\n";
  }
  return text;
}

std::string every_byte_value() {
  std::string text;
  for (int round = 0; round < 3; ++round) {
    for (int b = 0; b < 256; ++b) text.push_back(static_cast<char>(b));
  }
  return text;
}

const std::vector<HostileInput>& hostile_inputs() {
  static const std::vector<HostileInput> inputs = {
      {"nul bytes", "10 PRINT \"A\0B\"\0: X\0 = 1\r\n\0\r\n20 GOTO 10\0\r\n"s},
      {"ctrl-z starting a line", "10 PRINT 1\r\n\x1a\r\n20 PRINT 2\r\n"},
      {"ctrl-z right after a line end",
       "10 PRINT 1\r\n\x1a"
       "20 PRINT 2\r\n"},
      {"ctrl-z within lines",
       "10 PRINT \"A\x1a"
       "B\"\r\n20 X\x1a = 2: GOTO 10\r\n \x1a\r\n"},
      {"ctrl-z ending the last line", "10 PRINT 1\r\n20 END\x1a"},
      {"lone carriage returns", "10 PRINT 1\r20 PRINT 2\r30 GOTO 10\r"},
      {"carriage return twice before the line feed", "10 PRINT 1\r\r\n20 GOTO 10\r\r\n\r\r\n"},
      {"line feeds alone", "10 PRINT 1\n20 GOTO 10\n\n30 END\n"},
      {"carriage return as the last byte", "10 PRINT 1\r\n20 END\r"},
      {"bytes 0x80 to 0xff",
       [] {
         std::string high;
         for (int b = 0x80; b <= 0xff; ++b) high.push_back(static_cast<char>(b));
         return "10 PRINT \"" + high + "\"\r\n20 A" + high.substr(0, 40) + " = 1: GOTO 10\r\n" +
                high.substr(64) + "\r\n";
       }()},
      {"every byte value in turn", every_byte_value()},
      {"line ends across buffer ends", line_ends_across_buffer_ends()},
      {"4 MB without a line end", repeated("PRINT \"Q\"; A + B: X = Y * Z: ", 4'000'000)},
      {"empty file", ""},
      {"only ctrl-z", "\x1a"},
  };
  return inputs;
}

// Where two byte strings first differ, with a few bytes of each from there.
std::string first_difference(const std::string& got, const std::string& want) {
  if (got == want) return "";
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  auto near = [at](const std::string& s) {
    return ::testing::PrintToString(s.substr(std::min(at, s.size()), 24));
  };
  return "differ at byte " + std::to_string(at) + " of " + std::to_string(got.size()) + "/" +
         std::to_string(want.size()) + ": " + near(got) + " against " + near(want);
}

class HostileBytes : public ::testing::TestWithParam<WritingJob> {};

TEST_P(HostileBytes, KeepEveryPropertyAndMatchThisSystemsExecutable) {
  const WritingJob& job = GetParam();
  ScratchDir under_test, native;
  for (const HostileInput& input : hostile_inputs()) {
    SCOPED_TRACE(std::string("/") + job.name + " on " + input.name);
    RunRecord got = run_executable(under_test, job.words, input.bytes);
    EXPECT_EQ(check_run_record(got, input.bytes), "");
    if (!testing_windows_program()) continue;
    RunRecord want = run_executable(native, job.words, input.bytes, {TARVELIN_EXE});
    EXPECT_EQ(got.status, want.status);
    EXPECT_EQ(first_difference(mask_times(got.out), mask_times(want.out)), "") << "standard output";
    EXPECT_EQ(first_difference(mask_times(got.err), mask_times(want.err)), "") << "error stream";
    EXPECT_EQ(got.output_exists, want.output_exists);
    EXPECT_EQ(first_difference(mask_times(got.output), mask_times(want.output)), "")
        << "output file";
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, HostileBytes, ::testing::ValuesIn(writing_jobs()),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace tarvelin::testing
