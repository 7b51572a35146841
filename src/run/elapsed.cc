/*
 * Subtracts two times of day from seconds up to hours, a negative field borrowing one from the
 * next.
 */
#include "run/elapsed.h"

namespace tarvelin {

Elapsed elapsed_time(const ClockReading& start, const ClockReading& end) {
  Elapsed e;
  int borrow = 0;
  e.seconds = end.seconds - start.seconds;
  if (e.seconds < 0) {
    e.seconds += 60;
    borrow = 1;
  }
  e.minutes = end.minutes - start.minutes - borrow;
  borrow = 0;
  if (e.minutes < 0) {
    e.minutes += 60;
    borrow = 1;
  }
  e.hours = end.hours - start.hours - borrow;
  // From 22:15 to 1:45 gives -21, hence 3.
  if (e.hours < 0) e.hours += 24;
  return e;
}

}  // namespace tarvelin
