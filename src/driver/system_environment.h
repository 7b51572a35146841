// The environment of a real run: the system clock, the keyboard and the console.
#ifndef TARVELIN_DRIVER_SYSTEM_ENVIRONMENT_H_
#define TARVELIN_DRIVER_SYSTEM_ENVIRONMENT_H_

#include "driver/environment.h"

namespace tarvelin {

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

#endif  // TARVELIN_DRIVER_SYSTEM_ENVIRONMENT_H_
