// The table of the nine jobs, one row per option letter.
#ifndef TARVELIN_DRIVER_JOBS_H_
#define TARVELIN_DRIVER_JOBS_H_

#include "driver/run.h"

namespace tarvelin {

struct Job {
  char letter;
  // Runs the job on the open input; opens the output itself, when the job's
  // turn to do so comes.
  void (*run)(Run& run);
};

// The job of an option letter, or nullptr for none of the nine.
const Job* find_job(char letter);

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_JOBS_H_
