// The elapsed time of a run, from the start and end times of day.
#ifndef TARVELIN_RUN_ELAPSED_H_
#define TARVELIN_RUN_ELAPSED_H_

#include "run/environment.h"

namespace tarvelin {

struct Elapsed {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

// End time of day minus start time of day, field by field with borrows; the
// dates and hundredths play no part, so a run that passes midnight is measured
// right as long as it lasts less than 24 hours.
Elapsed elapsed_time(const ClockReading& start, const ClockReading& end);

}  // namespace tarvelin

#endif  // TARVELIN_RUN_ELAPSED_H_
