/*
 * Reads a program's lines once, checks that their numbers rise and that the new ones fit, and
 * pairs each old number with its new one. plan_renumbering feeds the planner line by line, and the
 * planner carries a running new number from each line to the next. The first failure is stored,
 * reported and ends the run; otherwise the finished table is moved out to the caller.
 */
#include "renumber/renumber_plan.h"

#include <cassert>
#include <utility>

#include "run/line_pass.h"
#include "text/text.h"

namespace tarvelin {

namespace {

// Compared with a 32-bit sum, so a step past 65535 is caught and does not wrap: 65520 + 10 = 65530
// fails.
constexpr std::int32_t kHighestLine = 65529;

}  // namespace

// With an old start given, the running number begins at 0, since it follows the kept numbers until
// that start is reached.
RenumberPlanner::RenumberPlanner(std::uint16_t new_start, std::uint16_t old_start,
                                 std::uint16_t increment)
    : new_start_(new_start == 0 ? std::uint16_t{10} : new_start),
      old_start_(old_start),
      increment_(increment == 0 ? std::uint16_t{10} : increment),
      next_new_(old_start == 0 ? new_start_ : 0),
      awaiting_start_(old_start != 0) {}

RenumberPlanner::Step RenumberPlanner::take_line(std::string_view line) {
  if (done_) return failure_.kind == PlanFailure::Kind::none ? Step::end : Step::failed;
  // The step is taken, and the range checked, before the line's own number is
  // looked at: an unnumbered line and the Ctrl-Z line use up a number too.
  if (first_line_) {
    // The first line takes the starting number itself; with the defaults, a step here would make
    // it 20.
    first_line_ = false;
  } else {
    next_new_ += increment_;
  }
  // The line is not parsed yet, so 0 is passed as its number.
  if (next_new_ > kHighestLine) return fail(PlanFailure::Kind::too_large, 0);
  // Unnumbered lines leave last_line_ alone, so 20, a line without a number, then 20 again still
  // fails.
  if (previous_number_ != 0) last_line_ = previous_number_;

  std::uint16_t number = parse_leading_number(line).low16();
  previous_number_ = number;
  if (number == 0) {
    if (!line.empty() && line[0] == kCtrlZ) {
      done_ = true;
      return Step::end;
    }
    return Step::next_line;
  }
  if (number <= last_line_) return fail(PlanFailure::Kind::out_of_sequence, number);
  if (awaiting_start_) {
    if (new_start_ <= next_new_) return fail(PlanFailure::Kind::below_new_start, number);
    if (number >= old_start_) {
      next_new_ = new_start_;
      awaiting_start_ = false;
    } else {
      next_new_ = number;  // below the old start a line keeps its number
    }
  }
  // The cast loses nothing: next_new_ has passed the limit check or was just set from a 16-bit
  // value.
  table_.append({number, static_cast<std::uint16_t>(next_new_)});
  return Step::next_line;
}

// The table is moved out, so this can be called usefully only once.
TranslateTable RenumberPlanner::take_table() {
  assert(failure_.kind == PlanFailure::Kind::none);
  done_ = true;
  return std::move(table_);
}

RenumberPlanner::Step RenumberPlanner::fail(PlanFailure::Kind kind, std::uint16_t number) {
  done_ = true;
  failure_ = {kind, last_line_, number, next_new_, new_start_};
  return Step::failed;
}

void report_plan_failure(Console& console, const PlanFailure& failure) {
  switch (failure.kind) {
    case PlanFailure::Kind::none:
      return;
    case PlanFailure::Kind::too_large:
      console.err("\nLine number larger than 65529 required");
      return;
    case PlanFailure::Kind::out_of_sequence:
      console.err("\nCannot re-sequence lines when renumbering");
      console.out(format("\nLast line # = %u, Current line # = %u", unsigned{failure.last_line},
                         unsigned{failure.number}));
      if (failure.last_line == failure.number) console.err("\nLine numbers are the same.");
      return;
    case PlanFailure::Kind::below_new_start:
      console.err("\nCannot re-sequence lines when renumbering");
      console.out(format("\nFirst new line # = %u, Current new line # = %lu at Line %u",
                         unsigned{failure.new_start},
                         static_cast<unsigned long>(static_cast<std::uint32_t>(failure.next_new)),
                         unsigned{failure.number}));
      return;
  }
}

TranslateTable plan_renumbering(Run& run, const RunParameters& parameters) {
  RenumberPlanner planner(parameters.new_start, parameters.old_start, parameters.increment);
  // The Ctrl-Z line is handed to the planner, which counts it before it ends.
  LinePass pass{kHeading,
                format("Reading %s, reading line numbers, and making translate table\n",
                       run.input_name.c_str()),
                /*stop_at_ctrl_z=*/false};
  run_line_pass(run, pass, [&](std::string_view line) {
    RenumberPlanner::Step step = planner.take_line(line);
    if (step == RenumberPlanner::Step::failed) {
      report_plan_failure(run.console(), planner.failure());
      run.abort("Illegal function call");
    }
    // False on Step::end stops the pass at the Ctrl-Z line.
    return step == RenumberPlanner::Step::next_line;
  });
  return planner.take_table();
}

}  // namespace tarvelin
