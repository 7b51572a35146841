// The environment of a real run: the system clock, the keyboard and the console.
#ifndef TARVELIN_RUN_SYSTEM_ENVIRONMENT_H_
#define TARVELIN_RUN_SYSTEM_ENVIRONMENT_H_

#include "run/environment.h"

namespace tarvelin {

// Readies the process for a run: a standard stream that is closed is pointed
// at the null device, so that no file opened later takes its number and
// receives console text; a console that goes away (a closed pipe) loses the
// console text, never the run; and a write past the file-size limit fails as
// a write to a full disk does instead of ending the process. The executable's
// main calls it before anything else; runs inside another program (the tests,
// the fuzzers) go without it.
void prepare_process();

// One implementation per system (system_environment_posix.cc, ...).
class SystemEnvironment : public Environment {
 public:
  ClockReading now() override;
  // On a terminal: one key, without echo and without line editing. Otherwise
  // the next byte of standard input. -1 at the end of standard input.
  int read_key() override;
  void write(Stream stream, std::string_view bytes) override;
};

}  // namespace tarvelin

#endif  // TARVELIN_RUN_SYSTEM_ENVIRONMENT_H_
