// The state of one run: names, files, clock, parameters and the console, and the
// abort path that ends the run.
#ifndef TARVELIN_RUN_RUN_H_
#define TARVELIN_RUN_RUN_H_

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "run/console.h"
#include "run/environment.h"
#include "run/input_file.h"
#include "run/output_file.h"

namespace tarvelin {

inline constexpr std::string_view kProgramName = "TARVELIN";
inline constexpr std::string_view kVersion = "0.0ET";
inline constexpr std::string_view kVersionDate = "12/22/88";

// Thrown by Run::abort and Run::finish; caught only by run_program, which turns
// it into the exit status.
struct RunEnded {
  int status;
};

// The /r and /i parameters as the command line gives them.
struct RunParameters {
  std::uint16_t new_start = 0;  // 0: not given
  std::uint16_t old_start = 0;  // 0: not given
  std::uint16_t increment = 0;  // 0: not given
  std::int16_t indent_spaces = 3;
  bool x_option = false;
};

class Run {
 public:
  explicit Run(Environment& environment) : environment_(environment), console_(environment) {}

  Environment& environment() { return environment_; }
  Console& console() { return console_; }

  // The names as shown in messages and banners (upper-cased) and as opened.
  std::string input_name, output_name;
  std::string input_path, output_path;
  ClockReading start_time;
  RunParameters parameters;
  // The output is a cross-reference report: it begins with the input banner
  // and ends with the end banner and the elapsed line. Set before the output
  // is opened.
  bool writes_report = false;

  // Opens the input and writes its banner to the error stream; aborts when the
  // input cannot be opened or is not a regular file.
  // REQUIRES: the input is not open yet.
  void open_input();
  // Creates the output; for a report also writes the input banner into it.
  // Aborts when the output cannot be created.
  // REQUIRES: the output is not open yet.
  void open_output();
  // REQUIRES: open_input() has succeeded.
  InputFile& input() {
    assert(input_ != nullptr);
    return *input_;
  }
  bool output_open() const { return output_ != nullptr; }

  // Writes bytes to the output file. A failed write reports "Output file error"
  // with the system's reason and aborts with "Disk probably full - partial file saved.".
  // REQUIRES (for every output routine below): the output is open.
  void write_output(std::string_view bytes);
  // Writes first and then rest as one piece of bytes.
  void write_output(std::string_view first, std::string_view rest);
  // Room for at most size bytes of output, to be built in place and handed on
  // with commit_output; what is not committed is not written. Aborts as
  // write_output does when making the room fails.
  char* output_room(std::size_t size) {
    assert(output_ != nullptr);
    char* room = output_->room(size);
    if (room == nullptr) output_failed(output_->error_text());
    return room;
  }
  void commit_output(std::size_t size) {
    assert(output_ != nullptr);
    output_->commit(size);
  }

  // Writes the abort lines to standard output and ends the run with status 1.
  [[noreturn]] void abort(std::string_view message);
  // Ends the run at once with the given status (the long help ends with 0).
  [[noreturn]] void finish(int status);

  // The pause: prompt, wait for carriage return, line feed.
  void wait_for_enter();

  // "%s (v%s %s) run %d/%d/%d %02d:%02d:%02d.  Input File: %s\r\n"
  std::string input_banner() const;

  // The end of a completed run: closes the files, writes the end lines and the
  // final Ctrl-Z. Aborts when the output cannot be completed.
  // REQUIRES: the output is open.
  void complete();
  // Leaves the output as far as it was written (the abort path).
  void abandon_files();

 private:
  [[noreturn]] void output_failed(const std::string& reason);
  // Reads a tokenized program as its text listing; aborts on the binary
  // forms that cannot be read and on a damaged tokenized program.
  void read_binary_form();

  Environment& environment_;
  Console console_;
  std::unique_ptr<InputFile> input_;
  std::unique_ptr<OutputFile> output_;
  bool keys_exhausted_ = false;
};

}  // namespace tarvelin

#endif  // TARVELIN_RUN_RUN_H_
