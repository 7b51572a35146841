// The run driver: one whole run from the argument words to the exit status.
#ifndef TARVELIN_DRIVER_DRIVER_H_
#define TARVELIN_DRIVER_DRIVER_H_

#include <string>
#include <vector>

#include "run/environment.h"

namespace tarvelin {

// Runs the program on args (word 0 is the program's own name) and returns the
// exit status: 0 for a completed run, the usage screen of an empty command line
// and the long help; 1 for every abort. Nothing escapes: any ending of the run,
// an abort included, comes back here as the status; running out of memory
// aborts with "Out of memory.".
int run_program(const std::vector<std::string>& args, Environment& environment);

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_DRIVER_H_
