/*
 * Takes a run from opening its input, through checked writes to its output, to the closing lines
 * and the final close. Names, paths, start_time and writes_report must be set before the files are
 * opened, because the opening steps use them. A failure is reported on the console and then leaves
 * by throwing RunEnded, so callers get no error code to check. complete() ends a good run;
 * abandon_files() closes what is open after a broken one.
 */
#include "run/run.h"

#include <cassert>
#include <filesystem>

#include "run/elapsed.h"
#include "run/tokenized_program.h"

namespace tarvelin {

namespace {

// fmt must take three strings, six integers and the name, in that order. The year keeps its last
// two digits without padding: 1988 prints as 88, 2005 as 5.
std::string banner(const char* fmt, const ClockReading& t, const std::string& name) {
  return format(fmt, kProgramName.data(), kVersion.data(), kVersionDate.data(), t.month, t.day,
                t.year % 100, t.hours, t.minutes, t.seconds, name.c_str());
}

}  // namespace

std::string Run::input_banner() const {
  return banner("%s (v%s %s) run %d/%d/%d %02d:%02d:%02d.  Input File: %s\r\n", start_time,
                input_name);
}

void Run::open_input() {
  assert(input_ == nullptr);
  std::error_code ec;
  // Anything but a regular file (a folder, say) would pass for an empty program.
  if (std::filesystem::is_regular_file(input_path, ec)) input_ = InputFile::open(input_path);
  // Both a path that is no regular file and a failed open end up here.
  if (input_ == nullptr) {
    console_.out(format("\a\nCan't open '%s' for input.\n", input_name.c_str()));
    abort("  File may not exist");
  }
  console_.err(input_banner());
  read_binary_form();
}

void Run::read_binary_form() {
  const ProgramForm form = program_form(input_->peek_first_byte());
  if (form == ProgramForm::text) return;
  if (form != ProgramForm::tokenized) abort(input_name + " " + std::string(refusal_reason(form)));
  TokenizedListing listing = list_tokenized_program(input_->read_all());
  if (!listing.ok) {
    abort(input_name + " is a damaged tokenized BASIC program: " + listing.damage + " (at byte " +
          std::to_string(listing.offset) + ")");
  }
  console_.err(
      format("Reading %s from its tokenized form, as its text listing\n", input_name.c_str()));
  // The listing takes the place of the file's own bytes, so it is handed over after the damage
  // check has passed.
  input_->read_text_instead(std::move(listing.text));
}

void Run::open_output() {
  assert(output_ == nullptr);
  output_ = OutputFile::create(output_path);
  if (output_ == nullptr) {
    console_.out(format("\a\nCan't open '%s' for output.", output_name.c_str()));
    abort("  The disk directory is probably full.\n");
  }
  if (writes_report) write_output(input_banner());
}

void Run::write_output(std::string_view bytes) {
  assert(output_ != nullptr);
  if (!output_->write(bytes)) output_failed(output_->error_text());
}

void Run::write_output(std::string_view first, std::string_view rest) {
  assert(output_ != nullptr);
  if (!output_->write(first, rest)) output_failed(output_->error_text());
}

void Run::output_failed(const std::string& reason) {
  console_.err("Output file error: " + reason + "\n");
  abort("Disk probably full - partial file saved.");
}

void Run::abort(std::string_view message) {
  console_.out("\a\nError: ");
  console_.out(message);
  console_.out("\n  Aborting . . .\a\n");
  throw RunEnded{1};
}

void Run::finish(int status) { throw RunEnded{status}; }

void Run::wait_for_enter() {
  console_.err("\n\tPress RETURN or ENTER when ready. . . ");
  console_.flush();
  while (!keys_exhausted_) {
    int key = environment_.read_key();
    // Other keys, a line feed among them, are read and dropped.
    if (key == '\r') break;
    if (key < 0) keys_exhausted_ = true;  // no keyboard: this and every later pause end at once
  }
  console_.err("\n");
}

void Run::complete() {
  assert(output_ != nullptr);
  if (input_ != nullptr) input_->close();
  // One clock reading serves both the end banner and the elapsed time, so the two agree.
  ClockReading end = environment_.now();
  std::string line = banner("\r\n%s (v%s %s) run %d/%d/%d %02d:%02d:%02d.  Output File:  %s\r\n",
                            end, output_name);
  console_.err(line);
  if (writes_report) write_output(line);
  Elapsed e = elapsed_time(start_time, end);
  line = format("\tElapsed time for run was:  %02d:%02d:%02d\r\n", e.hours, e.minutes, e.seconds);
  if (writes_report) write_output(line);
  write_output("\x1a");
  // Written bytes may still sit in the buffer, so success is announced after the close has passed.
  if (!output_->close()) output_failed(output_->error_text());
  output_.reset();
  console_.err("All done.");
  console_.err(line);
}

void Run::abandon_files() {
  if (input_ != nullptr) input_->close();
  if (output_ != nullptr) output_->abandon();
}

}  // namespace tarvelin
