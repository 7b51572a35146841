// The properties every finished run must have, checked on its exit status, its
// console streams and its output file; shared by the fuzz targets and the tests.
#ifndef TARVELIN_TESTS_SUPPORT_RUN_CHECKS_H_
#define TARVELIN_TESTS_SUPPORT_RUN_CHECKS_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "run/environment.h"

namespace tarvelin::testing {

// What one run did, as seen from outside.
struct RunRecord {
  char letter = ' ';  // the job's option letter
  int status = -1;
  std::string out, err;  // the two console streams
  bool output_exists = false;
  std::string output;  // the output file's bytes
  bool input_unchanged = true;
  std::string input_name, output_name;  // upper-cased, as banners show them
  ClockReading start, end;              // the clock the run read
};

// The number of lines a line pass hands on before it stops at a Ctrl-Z line:
// pieces of at most 257 bytes up to and including a line feed, ending at a
// piece whose first byte is Ctrl-Z.
std::size_t lines_before_ctrl_z(std::string_view input);

// How a line job ends the lines it writes.
enum class LineEnds {
  crlf,  // every line with CR LF (/a /s /r /i)
  kept,  // each line with the line end it was read with, or none (/d)
};

// For /a /d /s /r /i: status 0 or 1, input unchanged; a completed run ends
// with "All done." and an output of exactly one line for each line the pass
// reads before the Ctrl-Z line (for kept line ends: for each physical line),
// then one Ctrl-Z and nothing after it; an aborted run ends with the aborting
// line and leaves no more lines than that and no Ctrl-Z. Returns the first
// property that does not hold, or "" when all hold.
std::string check_program_run(const RunRecord& run, std::string_view input, LineEnds ends);

// For /k /v /x /l: status 0 or 1, input unchanged; a completed run's file is
// the input banner, the title line, the entries (names strictly ascending by
// unsigned bytes, labels by number, each line list strictly ascending, at most
// 7 numbers a row, every number a physical line of the input), the end banner,
// the elapsed line and one Ctrl-Z. Returns the first property that does not
// hold, or "" when all hold.
std::string check_cross_reference_run(const RunRecord& run, std::string_view input);

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_RUN_CHECKS_H_
