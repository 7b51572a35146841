// The loop frame of every line job: read, star, Ctrl-Z stop, the job's own work.
#ifndef TARVELIN_RUN_LINE_PASS_H_
#define TARVELIN_RUN_LINE_PASS_H_

#include <string>
#include <string_view>

#include "run/run.h"
#include "text/text.h"

namespace tarvelin {

struct LinePass {
  std::string_view heading;  // to standard output, a line feed follows
  std::string progress;      // to the error stream, as it stands
  bool stop_at_ctrl_z = true;
};

inline constexpr std::string_view kHeading = "Each * represents one line of code.";
inline constexpr std::string_view kHeadingAfterPass = "\nEach * represents one line of code.";

// Reads the input line by line (at most 257 bytes each), writes one progress
// star per line read, ends at a line whose first byte is Ctrl-Z when the pass
// says so (that line gets its star but is not handed on), and calls
// work(line) for every other line. The work returns false to end the pass.
template <typename Work>
void run_line_pass(Run& run, const LinePass& pass, Work&& work) {
  run.console().out(pass.heading);
  run.console().out("\n");
  run.console().err(pass.progress);
  std::string_view line;  // valid until the next read: the work must not keep it
  while (run.input().next_line(line)) {
    run.console().star();
    if (pass.stop_at_ctrl_z && line[0] == kCtrlZ) break;
    if (!work(line)) break;
  }
}

}  // namespace tarvelin

#endif  // TARVELIN_RUN_LINE_PASS_H_
