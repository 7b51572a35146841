/*
 * Runs a job on given input bytes and turns what it left behind into a RunRecord, either inside
 * this process or by starting an executable in a scratch folder. The choice is made once, when a
 * JobRunner is built, and run follows whichever runner exists. For an executable, the input goes
 * to a file, the process is run to its end, and status, streams, output and clock are then
 * gathered from outside.
 */
#include "tests/support/job_runner.h"

#include <cstdio>

#include "driver/command_line.h"
#include "tests/support/process_runner.h"
#include "text/text.h"

namespace tarvelin::testing {

namespace {

// The clock of the first banner after `lead` (" run M/D/Y HH:MM:SS." and then lead); false
// when there is none.
bool banner_clock(const std::string& err, std::string_view lead, ClockReading& clock) {
  // Going from the lead back to the nearest " run " picks this banner's own clock; a forward
  // search for " run " would give the end banner the start time.
  std::size_t name = err.find(lead);
  if (name == std::string::npos) return false;
  std::size_t run = err.rfind(" run ", name);
  if (run == std::string::npos) return false;
  int month = 0, day = 0, year = 0, hours = 0, minutes = 0, seconds = 0;
  if (std::sscanf(err.c_str() + run, " run %d/%d/%d %d:%d:%d.", &month, &day, &year, &hours,
                  &minutes, &seconds) != 6) {
    return false;
  }
  // The year stays as the banner prints it: 88 is kept as 88, which the checks' year % 100 prints
  // the same as 1988.
  clock.year = static_cast<std::uint16_t>(year);
  clock.month = static_cast<std::uint8_t>(month);
  clock.day = static_cast<std::uint8_t>(day);
  clock.hours = static_cast<std::uint8_t>(hours);
  clock.minutes = static_cast<std::uint8_t>(minutes);
  clock.seconds = static_cast<std::uint8_t>(seconds);
  return true;
}

std::string upper_cased(std::string text) {
  for (char& c : text) c = to_upper(c);
  return text;
}

}  // namespace

RunRecord run_executable(const ScratchDir& folder, const std::vector<std::string>& words,
                         std::string_view input, const std::vector<std::string>& program) {
  folder.write("IN.BAS", input);
  // Without this, a run that writes nothing could be credited with an earlier run's output.
  std::remove(folder.file("OUT.BAS").c_str());
  ProcessRun process(folder.path(), {words.at(0), "IN.BAS", "OUT.BAS"});
  process.args.insert(process.args.end(), words.begin() + 1, words.end());
  process.program = program;
  process.time_limit_seconds = 120;
  ProcessResult result = run_process(process);

  RunRecord record;
  record.letter = mode_letter(upper_cased(words[0]));
  record.status = result.status;
  record.out = std::move(result.out);
  record.err = std::move(result.err);
  record.output_exists = folder.exists("OUT.BAS");
  if (record.output_exists) record.output = folder.read("OUT.BAS");
  record.input_unchanged = folder.read("IN.BAS") == input;
  record.input_name = "IN.BAS";
  record.output_name = "OUT.BAS";
  banner_clock(record.err, ".  Input File: IN.BAS\r\n", record.start);
  if (!banner_clock(record.err, ".  Output File:  OUT.BAS\r\n", record.end)) {
    record.end = record.start;
  }
  return record;
}

JobRunner::JobRunner(std::size_t room) {
  if (testing_windows_program()) {
    folder_ = std::make_unique<ScratchDir>();
  } else {
    in_process_ = std::make_unique<InProcessRunner>(room);
  }
}

RunRecord JobRunner::run(const std::vector<std::string>& words, std::string_view input) {
  if (in_process_ != nullptr) return in_process_->run(words, input);
  return run_executable(*folder_, words, input);
}

}  // namespace tarvelin::testing
