// Pass 1 of /r: checks the program's line numbers and builds the translate table.
#ifndef TARVELIN_RENUMBER_RENUMBER_PLAN_H_
#define TARVELIN_RENUMBER_RENUMBER_PLAN_H_

#include <cstdint>
#include <string_view>

#include "renumber/translate_table.h"
#include "run/console.h"
#include "run/run.h"

namespace tarvelin {

// Why a program cannot be renumbered with the parameters given.
struct PlanFailure {
  enum class Kind {
    none,
    too_large,        // the new numbering would pass 65529
    out_of_sequence,  // a line number not above the one before
    below_new_start,  // a line kept below the old start meets the new numbers
  };
  Kind kind = Kind::none;
  std::uint16_t last_line = 0;  // the numbered line before the failing one
  std::uint16_t number = 0;     // the failing line's own number
  std::int32_t next_new = 0;    // the number the failing line would get
  std::uint16_t new_start = 0;  // the first new number, its default applied
};

// Walks the lines of one program, in order, and gives every numbered line its
// new number. A line without a number gets no entry but uses up one step of
// the new numbering. Lines numbered below the old start keep their numbers.
class RenumberPlanner {
 public:
  // 0 for a parameter means it was not given: the new numbers start at 10,
  // renumbering begins at the first line, and the step is 10.
  RenumberPlanner(std::uint16_t new_start, std::uint16_t old_start, std::uint16_t increment);

  enum class Step { next_line, end, failed };

  // Takes the next line read, the Ctrl-Z line included: next_line when the
  // plan goes on, end at the Ctrl-Z line, failed when the program cannot be
  // renumbered (failure() says why; the failing line gets no entry). Once
  // ended or failed, the plan takes no more lines.
  Step take_line(std::string_view line);

  const TranslateTable& table() const { return table_; }
  // Hands the table over; the planner takes no more lines after it.
  // REQUIRES: no line has failed the plan.
  TranslateTable take_table();
  const PlanFailure& failure() const { return failure_; }

 private:
  Step fail(PlanFailure::Kind kind, std::uint16_t number);

  std::uint16_t new_start_;
  std::uint16_t old_start_;
  std::uint16_t increment_;
  std::int32_t next_new_;
  std::uint16_t last_line_ = 0;
  std::uint16_t previous_number_ = 0;  // the number of the line read before, 0 for none
  bool awaiting_start_;
  bool first_line_ = true;
  bool done_ = false;
  PlanFailure failure_;
  TranslateTable table_;
};

// Writes the explanation of a failure, each text on its own stream and none
// ending with a line end.
void report_plan_failure(Console& console, const PlanFailure& failure);

// Pass 1 of /r: reads the whole input to check its line numbers and returns
// the table of their new numbers. A failed check reports itself and aborts
// with "Illegal function call"; the output is not touched.
TranslateTable plan_renumbering(Run& run, const RunParameters& parameters);

}  // namespace tarvelin

#endif  // TARVELIN_RENUMBER_RENUMBER_PLAN_H_
