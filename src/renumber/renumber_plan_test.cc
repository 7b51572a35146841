/*
 * Feeds small programs line by line to a RenumberPlanner and compares the table, or the refusal,
 * that it ends with. Both tests are lists of rows, one of programs that get a plan and one of
 * programs that are refused. Each row goes through plan(), which makes a fresh planner, so nothing
 * carries over from one row to the next. show() then turns the entries into text for the
 * comparison.
 */
#include "renumber/renumber_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvelin {
namespace {

using Kind = PlanFailure::Kind;

// Old and new number of one numbered line. An unnumbered line has no entry, though it can use up a
// new number.
struct Entry {
  unsigned old_line, new_line;
  bool operator==(const Entry&) const = default;
};

// What a planner leaves behind, held as copies, since the planner is local to plan() and gone when
// the row is checked.
struct Plan {
  std::vector<Entry> entries;
  PlanFailure failure;
  // Includes the line that stopped the planner, so after a refusal it is the position of the
  // failing line, counted from 1.
  std::size_t lines_taken = 0;
};

// Hands the lines to a planner as pass 1 reads them, up to the end of the
// plan or of the lines.
Plan plan(std::uint16_t new_start, std::uint16_t old_start, std::uint16_t increment,
          const std::vector<std::string>& lines) {
  RenumberPlanner planner(new_start, old_start, increment);
  Plan result;
  for (const std::string& line : lines) {
    // Counted before the line is taken; otherwise a refusal at the first line would give 0 instead
    // of 1.
    ++result.lines_taken;
    // Leaves the loop at a refusal as well as at the end of the plan; failure.kind tells the two
    // apart later.
    if (planner.take_line(line) != RenumberPlanner::Step::next_line) break;
  }
  // Read after a refusal too, because the second test also checks the entries made before the
  // failing line.
  for (const TranslateEntry& e : planner.table().entries())
    result.entries.push_back({e.old_line, e.new_line});
  result.failure = planner.failure();
  return result;
}

// One string per plan, such as (10,10)(20,20), so a failed comparison prints all pairs at once. No
// entries give an empty string.
std::string show(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& e : entries)
    text += "(" + std::to_string(e.old_line) + "," + std::to_string(e.new_line) + ")";
  return text;
}

TEST(RenumberPlanner, GivesEveryNumberedLineItsNewNumber) {
  const std::vector<std::string> gap = {"10 A\r\n", "20 B\r\n", "   C\r\n", "30 D\r\n", "40 E\r\n"};
  struct Row {
    const char* name;
    // A 0 asks for the default: 10 as new start, 10 as increment, and numbering from the first
    // line. So 500, 0, 0 gives 500 and 510.
    std::uint16_t new_start, old_start, increment;
    std::vector<std::string> lines;
    std::vector<Entry> expected;
  } rows[] = {
      {"renumbering begins at 30 with 100, step 5",
       100,
       30,
       5,
       gap,
       {{10, 10}, {20, 20}, {30, 100}, {40, 105}}},
      {"defaults: the unnumbered line takes 30",
       0,
       0,
       0,
       gap,
       {{10, 10}, {20, 20}, {30, 40}, {40, 50}}},
      {"defaults on 10, 20, 30",
       0,
       0,
       0,
       {"10 A\r\n", "20 B\r\n", "30 C\r\n"},
       {{10, 10}, {20, 20}, {30, 30}}},
      {"defaults on 5, 7, 1000",
       0,
       0,
       0,
       {"5 A\r\n", "7 B\r\n", "1000 C\r\n"},
       {{5, 10}, {7, 20}, {1000, 30}}},
      {"new start only", 500, 0, 0, {"1\r\n", "2\r\n"}, {{1, 500}, {2, 510}}},
      {"increment only", 0, 0, 5, {"1\r\n", "2\r\n"}, {{1, 10}, {2, 15}}},
      {"an unnumbered first line takes the first new number",
       0,
       0,
       0,
       {"PRINT\r\n", "100 A\r\n", "200 B\r\n"},
       {{100, 20}, {200, 30}}},
      {"no numbered lines", 0, 0, 0, {"PRINT\r\n", "END\r\n"}, {}},
      {"only a Ctrl-Z line", 0, 0, 0, {"\x1a"}, {}},
      {"no lines at all", 0, 0, 0, {}, {}},
      {"a number read as 0 is no number", 0, 0, 0, {"0 X\r\n", "10 Y\r\n"}, {{10, 20}}},
      {"70000 is entered as its low 16 bits", 0, 0, 0, {"70000 X\r\n"}, {{4464, 10}}},
      {"leading blanks, tab and sign before the number",
       0,
       0,
       0,
       {" \t+12 X\r\n", "0013 Y\r\n"},
       {{12, 10}, {13, 20}}},
      {"35,30,10: line 30 meets 35, above 20",
       35,
       30,
       10,
       {"10\r\n", "20\r\n", "30\r\n"},
       {{10, 10}, {20, 20}, {30, 35}}},
      {"an old start no line reaches keeps every number",
       100,
       500,
       10,
       {"10\r\n", "20\r\n", "30\r\n"},
       {{10, 10}, {20, 20}, {30, 30}}},
      {"an unnumbered first line with an old start: one step from 0",
       11,
       100,
       10,
       {"X\r\n", "100\r\n"},
       {{100, 11}}},
      {"the Ctrl-Z line ends the plan", 0, 0, 0, {"10\r\n", "\x1a\r\n", "5\r\n"}, {{10, 10}}},
      {"Ctrl-Z after a blank is an ordinary line", 0, 0, 0, {" \x1a\r\n", "5\r\n"}, {{5, 20}}},
      {"the last line may get 65529", 65519, 0, 10, {"1\r\n", "2\r\n"}, {{1, 65519}, {2, 65529}}},
      {"65535 as an old number", 0, 0, 0, {"65535 X\r\n"}, {{65535, 10}}},
      {"increment 40000 for two lines", 0, 0, 40000, {"1\r\n", "2\r\n"}, {{1, 10}, {2, 40010}}},
  };
  for (const Row& row : rows) {
    Plan p = plan(row.new_start, row.old_start, row.increment, row.lines);
    // The entries alone would not show a refusal, as a refused program can have entries as well.
    EXPECT_EQ(p.failure.kind, Kind::none) << row.name;
    EXPECT_EQ(show(p.entries), show(row.expected)) << row.name;
  }
}

// The below_new_start rows share one condition: next_new has reached new_start, as with 20 against
// 10, 30 against 25, 20 against 20 and 10 against 10. The test above holds the accepted
// neighbours, such as new start 11 after a single step of 10.
TEST(RenumberPlanner, RefusesWhatCannotBeRenumbered) {
  struct Row {
    const char* name;
    std::uint16_t new_start, old_start, increment;
    std::vector<std::string> lines;
    PlanFailure expected;      // new_start is checked only where the report shows it
    // The failing line need not have a number: once 65529 is given out, an unnumbered line or even
    // the Ctrl-Z line is refused, as its turn would be 65539.
    std::size_t failing_line;  // 1 for the first
    std::vector<Entry> entries_before;
  } rows[] = {
      {"the same number twice",
       0,
       0,
       0,
       {"10\r\n", "20\r\n", "20\r\n"},
       {Kind::out_of_sequence, 20, 20, 30, 10},
       3,
       {{10, 10}, {20, 20}}},
      {"a number below the one before",
       0,
       0,
       0,
       {"10\r\n", "30\r\n", "20\r\n"},
       {Kind::out_of_sequence, 30, 20, 30, 10},
       3,
       {{10, 10}, {30, 20}}},
      {"an unnumbered line between keeps the last number",
       0,
       0,
       0,
       {"10\r\n", "30\r\n", "X\r\n", "25\r\n"},
       {Kind::out_of_sequence, 30, 25, 40, 10},
       4,
       {{10, 10}, {30, 20}}},
      {"65536 + 5 reads as 5, below 10",
       0,
       0,
       0,
       {"10\r\n", "65541\r\n"},
       {Kind::out_of_sequence, 10, 5, 20, 10},
       2,
       {{10, 10}}},
      {"10,30,10: line 20 meets next new 20",
       10,
       30,
       10,
       {"10\r\n", "20\r\n", "30\r\n"},
       {Kind::below_new_start, 10, 20, 20, 10},
       2,
       {{10, 10}}},
      {"25,30,10: line 30 meets next new 30",
       25,
       30,
       10,
       {"10\r\n", "20\r\n", "30\r\n"},
       {Kind::below_new_start, 20, 30, 30, 25},
       3,
       {{10, 10}, {20, 20}}},
      {"an old start no line reaches still checks the new start",
       20,
       500,
       10,
       {"10\r\n", "20\r\n", "30\r\n"},
       {Kind::below_new_start, 10, 20, 20, 20},
       2,
       {{10, 10}}},
      {"an unnumbered first line with an old start needs more than one step",
       10,
       100,
       10,
       {"X\r\n", "100\r\n"},
       {Kind::below_new_start, 0, 100, 10, 10},
       2,
       {}},
      {"65529 followed by the Ctrl-Z line",
       65519,
       0,
       10,
       {"1\r\n", "2\r\n", "\x1a"},
       {Kind::too_large, 1, 0, 65539, 65519},
       3,
       {{1, 65519}, {2, 65529}}},
      {"65529 followed by an unnumbered line",
       65519,
       0,
       10,
       {"1\r\n", "2\r\n", "\r\n"},
       {Kind::too_large, 1, 0, 65539, 65519},
       3,
       {{1, 65519}, {2, 65529}}},
      {"increment 40000 at the third line",
       0,
       0,
       40000,
       {"1\r\n", "2\r\n", "3\r\n"},
       {Kind::too_large, 1, 0, 80010, 10},
       3,
       {{1, 10}, {2, 40010}}},
      {"new start 65530 on the first line",
       65530,
       0,
       0,
       {"10\r\n"},
       {Kind::too_large, 0, 0, 65530, 65530},
       1,
       {}},
      {"the range comes before the order",
       0,
       0,
       40000,
       {"5\r\n", "6\r\n", "1\r\n"},
       {Kind::too_large, 5, 0, 80010, 10},
       3,
       {{5, 10}, {6, 40010}}},
  };
  for (const Row& row : rows) {
    Plan p = plan(row.new_start, row.old_start, row.increment, row.lines);
    // Field by field, so that a mismatch names the field as well as the row.
    EXPECT_EQ(p.failure.kind, row.expected.kind) << row.name;
    EXPECT_EQ(p.failure.last_line, row.expected.last_line) << row.name;
    EXPECT_EQ(p.failure.number, row.expected.number) << row.name;
    EXPECT_EQ(p.failure.next_new, row.expected.next_new) << row.name;
    EXPECT_EQ(p.failure.new_start, row.expected.new_start) << row.name;
    EXPECT_EQ(p.lines_taken, row.failing_line) << row.name;
    EXPECT_EQ(show(p.entries), show(row.entries_before)) << row.name;
  }
}

}  // namespace
}  // namespace tarvelin
