// What a run should write to the console, piece by piece in the order written,
// and the program's fixed console texts with their times masked.
#ifndef TARVELIN_TESTS_SUPPORT_EXPECTED_RUN_H_
#define TARVELIN_TESTS_SUPPORT_EXPECTED_RUN_H_

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/tool_runner.h"

namespace tarvelin::testing {

inline constexpr std::string_view kVersionLine = "\t\tTARVELIN Version 0.0ET dated 12/22/88\n";
inline constexpr std::string_view kNoticeLines =
    "\n\tTARVELIN, from the TARVELIN project; see its README for contact.\n\n";
inline constexpr std::string_view kHeadingLine = "Each * represents one line of code.\n";
// The pause prompt with the line feed written once the key came.
inline constexpr std::string_view kPause = "\n\tPress RETURN or ENTER when ready. . . \n";
inline constexpr std::string_view kElapsedLine = "\tElapsed time for run was:  HH:MM:SS\r\n";

// The pause, the usage screen and the trademark notice.
std::string usage_screen();
// The ten help pages, each after its pause, then usage_screen().
std::string long_help();
// "\a\nError: %s\n" and the aborting line.
std::string abort_lines(std::string_view message);
// "\a\nCan't open '%s' for input.\n" and the abort lines.
std::string cant_open_input(std::string_view name);
// "\a\nCan't open '%s' for output." and the abort lines.
std::string cant_open_output(std::string_view name);
// The input banner and the end banner, with masked date and time.
std::string input_banner(std::string_view name);
std::string end_banner(std::string_view name);

// The system's words for a full disk, as the run reported them after
// "Output file error: ": the C library's on this system, whatever Windows says
// for a Windows program. Empty, with a failure, when the run reported none.
std::string full_disk_reason(const ToolResult& result);

// The console of a run as a list of pieces, each on standard output or the
// error stream, in the order the run writes them.
class ExpectedConsole {
 public:
  ExpectedConsole& out(std::string_view text);
  ExpectedConsole& err(std::string_view text);
  // The start of every run: the version line and the notice lines.
  ExpectedConsole& start();

  std::string out_text() const;
  std::string err_text() const;
  std::string combined_text() const;

 private:
  struct Piece {
    bool on_out;
    std::string text;
  };
  std::vector<Piece> pieces_;
};

// Checks the exit status and the bytes of each stream, apart and together,
// with the banner times masked; `name` goes into every failure message.
void expect_run(const ToolResult& result, int status, const ExpectedConsole& console,
                std::string_view name);

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_EXPECTED_RUN_H_
