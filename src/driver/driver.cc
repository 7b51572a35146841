/*
 * Takes a run from its argument words to an exit status. drive prints the banner, checks the
 * words, opens the input and hands over to the job; an early end arrives as a thrown RunEnded,
 * whose status run_program returns. The upper-cased words serve for checks and display, the words
 * as typed for opening files.
 */
#include "driver/driver.h"

#include <cassert>
#include <new>

#include "driver/command_line.h"
#include "driver/help.h"
#include "driver/jobs.h"
#include "run/platform.h"
#include "run/run.h"
#include "text/text.h"

namespace tarvelin {

namespace {

std::string upper_cased(std::string word) {
  for (char& c : word) c = to_upper(c);
  return word;
}

void drive(Run& run, const std::vector<std::string>& args) {
  run.start_time = run.environment().now();
  std::vector<std::string> upper;
  for (const std::string& word : args) upper.push_back(upper_cased(word));
  std::string param_text = join_parameters(upper);

  Console& console = run.console();
  console.out(format("\t\t%s Version %s dated %s\n", kProgramName.data(), kVersion.data(),
                     kVersionDate.data()));
  console.err("\n\tTARVELIN, from the TARVELIN project; see its README for contact.\n\n");

  std::size_t count = upper.empty() ? 0 : upper.size() - 1;
  std::string_view first = count >= 1 ? std::string_view(upper[1]) : std::string_view();
  char mode = mode_letter(first);
  // Only go_on reaches the code below: finish, show_help and abort end the run by throwing, so
  // their cases need no break.
  switch (check_arguments(count, mode, first)) {
    case ArgumentCheck::usage_only:
      show_usage(run);
      run.finish(0);
    case ArgumentCheck::help:
      show_help(run);
    case ArgumentCheck::not_enough:
      show_usage(run);
      run.abort("Not enough arguments on command line.");
    case ArgumentCheck::too_many:
      show_usage(run);
      run.abort("Too many arguments on command line.");
    case ArgumentCheck::go_on:
      break;
  }
  // At least three words follow the program name from here on, so upper[3] and args[3] exist.
  run.parameters = parse_parameters(mode, param_text);

  // Files are opened by their names as typed; the upper-cased names are shown.
  if (upper[2] == upper[3] || same_existing_file(args[2], args[3])) {
    // in.bas and IN.BAS clash too, since the upper-cased names are compared.
    show_usage(run);
    run.abort("Input and Output filenames must differ.");
  }
  run.input_name = upper[2];
  run.output_name = upper[3];
  run.input_path = args[2];
  run.output_path = args[3];
  run.open_input();

  const Job* job = find_job(mode);
  if (job == nullptr) {
    show_usage(run);
    run.abort("Improper option selected on command line.");
  }
  run.writes_report = job->writes_report();
  // A job with any other setting has to open the output itself before it returns.
  if (job->output_opens == OutputOpens::after_input) run.open_output();
  job->run(run, *job);
  assert(run.output_open());  // every job has opened it by its end
  run.complete();
}

}  // namespace

int run_program(const std::vector<std::string>& args, Environment& environment) {
  Run run(environment);
  int status = 0;
  // The abort in the inner handler throws RunEnded in turn, which only an enclosing try can catch.
  try {
    try {
      drive(run, args);
    } catch (const std::bad_alloc&) {
      // The one place where running out of memory, anywhere in the run,
      // becomes a message.
      run.abort("Out of memory.");
    }
  } catch (const RunEnded& ended) {
    status = ended.status;
  }
  // Completed and aborted runs both pass through here.
  run.abandon_files();
  run.console().flush();
  return status;
}

}  // namespace tarvelin
