// The usage screen and the paged long help, on the error stream.
#ifndef TARVELIN_DRIVER_HELP_H_
#define TARVELIN_DRIVER_HELP_H_

#include "run/run.h"

namespace tarvelin {

// Pause, the usage screen, the trademark notice.
void show_usage(Run& run);
// The ten help pages, each after a pause, then show_usage; ends the run with status 0.
[[noreturn]] void show_help(Run& run);

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_HELP_H_
