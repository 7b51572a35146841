// The /a job run whole: the output file and both console streams.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/expected_run.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

using namespace std::string_view_literals;

// The console of an /a run of IN.BAS into OUT.BAS that read `lines` lines.
ExpectedConsole add_console(std::size_t lines) {
  // Expects one star for each line read, where a piece of a long line counts as a line; with 0
  // lines the string of stars is empty.
  ExpectedConsole c;
  c.start()
      .err(input_banner("IN.BAS"))
      .out(kHeadingLine)
      .err("Reading IN.BAS, adding line numbers, and writing OUT.BAS\n")
      .err(std::string(lines, '*'))
      .err(end_banner("OUT.BAS"))
      .err("All done.")
      .err(kElapsedLine);
  return c;
}

TEST(AddNumbers, NumbersAProgramAndWritesExactlyTheExpectedStreams) {
  ScratchDir dir;
  dir.write("IN.BAS", read_fixture("add_cases.bas"));
  ToolResult r = dir.run({"/a", "IN.BAS", "OUT.BAS"});
  expect_run(r, 0, add_console(19), "add_cases");
  EXPECT_EQ(dir.read("OUT.BAS"), read_fixture("add_cases.expected"));
  // The job must leave its input as it was.
  EXPECT_EQ(dir.read("IN.BAS"), read_fixture("add_cases.bas"));
}

TEST(AddNumbers, HandlesTheEdgesOfTheInput) {
  std::string long_line = "10 PRINT " + std::string(600, 'A') + "\r\n";
  std::string_view piece(long_line);
  struct Row {
    const char* name;
    std::string input;
    std::size_t stars;
    std::string output;
  } rows[] = {
      {"empty input", "", 0, "\x1a"},
      {"one empty line", "\r\n", 1, "1 '\r\n\x1a"},
      {"Ctrl-Z line ends the pass", read_fixture("add_ctrl_z.bas"), 3,
       "10 A\r\n11 \x1a"
       "B\r\n\x1a"},
      {"Ctrl-Z as the last byte", "10 A\r\n\x1a", 2, "10 A\r\n\x1a"},
      {"NUL bytes are ordinary", std::string("10 A\0B  \r\n\0\r\n"sv), 2,
       std::string("10 A\0B\r\n11 \0\r\n\x1a"sv)},
      {"a long line arrives in pieces", long_line, 3,
       std::string(piece.substr(0, 257)) + "\r\n11 " + std::string(piece.substr(257, 257)) +
           "\r\n12 " + std::string(piece.substr(514, 95)) + "\r\n\x1a"},
      // 257 ones wrap in 32 bits to a number whose low 16 bits are 29127.
      {"a piece that is all digits", std::string(257, '1') + "5 X\r\n", 2,
       "29127 '\r\n5 X\r\n\x1a"},
  };
  for (const Row& row : rows) {
    // A new directory for each row, so an OUT.BAS left by an earlier row cannot satisfy the check.
    ScratchDir dir;
    dir.write("IN.BAS", row.input);
    ToolResult r = dir.run({"/a", "IN.BAS", "OUT.BAS"});
    expect_run(r, 0, add_console(row.stars), row.name);
    EXPECT_EQ(dir.read("OUT.BAS"), row.output) << row.name;
  }
}

TEST(AddNumbers, AFullDiskDuringThePassAbortsWithoutTheEndLines) {
  ScratchDir dir;
  std::string program;
  // 20000 lines of 31 bytes make 620000 bytes, far more than a usual output buffer holds, so a
  // write fails during the pass and not only at the close.
  const std::size_t lines = 20000;
  for (std::size_t i = 0; i < lines; ++i) program += "PRINT \"A LINE OF THE PROGRAM\"\r\n";
  dir.write("IN.BAS", program);
  // On Linux /dev/full opens normally and fails writes with the error of a full disk.
  ToolResult r = dir.run({"/a", "IN.BAS", "/dev/full"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string(kVersionLine) + std::string(kHeadingLine) +
                       abort_lines("Disk probably full - partial file saved."));
  std::string head = std::string(kNoticeLines) + input_banner("IN.BAS") +
                     "Reading IN.BAS, adding line numbers, and writing /DEV/FULL\n";
  std::string tail = "Output file error: " + full_disk_reason(r) + "\n";
  std::string err = mask_times(r.err);
  // Must stop the test on failure: with a shorter text the subtractions below would wrap and
  // substr would throw.
  ASSERT_GT(err.size(), head.size() + tail.size());
  EXPECT_EQ(err.substr(0, head.size()), head);
  EXPECT_EQ(err.substr(err.size() - tail.size()), tail);
  std::string stars = err.substr(head.size(), err.size() - head.size() - tail.size());
  EXPECT_EQ(stars.find_first_not_of('*'), std::string::npos) << "only stars before the error";
  EXPECT_GT(stars.size(), 0u);
  // The exact count depends on how much is buffered before the first write, so only its bounds are
  // checked.
  EXPECT_LT(stars.size(), lines) << "the pass ends at the failed write";
}

}  // namespace
}  // namespace tarvelin::testing
