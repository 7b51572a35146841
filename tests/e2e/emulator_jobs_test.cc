// Programs transformed by the jobs that write programs run under the PC-BASIC
// emulator: stripped of remarks (/s), indented (/i), and stripped of unused
// line numbers then numbered again (/d followed by /a), each must print
// exactly what the original prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/basic_emulator.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

using Args = std::vector<std::string>;

// The renumber test's programs (data: remarks after DATA statements, which
// hold an apostrophe and REM as data), and blocks: remarks of every form (a
// remark line that a GOTO and a GOSUB land on among them), nested FOR, WHILE,
// IF ... THEN ... ELSE on one line.
TEST(JobsInEmulator, TransformedProgramsPrintWhatTheOriginalsPrint) {
  TARVELIN_REQUIRE_EMULATOR();
  struct Program {
    const char* name;
    std::string keys;
  } programs[] = {
      {"emulator_jumps", ""},  {"emulator_errors", ""}, {"emulator_menu", "2\r3\r1\r0\rZED\r"},
      {"emulator_blocks", ""}, {"emulator_data", ""},
  };
  struct Transformation {
    const char* name;
    std::vector<Args> steps;  // option and parameter words of each run, in turn
  } transformations[] = {
      {"s", {{"/s"}}},          {"i", {{"/i"}}},           {"i_4x", {{"/i", "4,X"}}},
      {"i_10", {{"/i", "10"}}}, {"d_a", {{"/d"}, {"/a"}}},
  };

  ScratchDir dir;
  std::vector<EmulatorJob> jobs;
  std::vector<std::string> names, transcripts;
  for (const Transformation& t : transformations) {
    bool changed_any = false;
    for (const Program& program : programs) {
      std::string source = read_fixture(std::string(program.name) + ".bas");
      std::string input = std::string(program.name) + ".bas";
      dir.write(input, source);
      std::string name = std::string(program.name) + " after " + t.name;
      int step = 0;
      for (const Args& words : t.steps) {
        std::string output =
            std::string(program.name) + "_" + t.name + "_" + std::to_string(++step) + ".bas";
        Args args{words[0], input, output};
        args.insert(args.end(), words.begin() + 1, words.end());
        ToolResult r = dir.run(args);
        // The status is that of the run with the streams apart; the combined
        // transcript comes from a second run.
        ASSERT_EQ(r.status, 0) << name << ", step " << step << "\n"
                               << r.out << r.err << "\n(run again, both streams:)\n"
                               << r.combined;
        input = output;
      }
      changed_any = changed_any || dir.read(input) != source + "\x1a";
      jobs.push_back({dir.file(input), program.keys});
      names.push_back(name);
      transcripts.push_back(read_fixture(std::string(program.name) + ".txt"));
    }
    EXPECT_TRUE(changed_any) << t.name << " changed none of the programs";
  }

  std::vector<EmulatorRun> runs = run_in_emulator(jobs);
  ASSERT_EQ(runs.size(), jobs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_TRUE(runs[i].finished) << names[i] << ": still running at the time limit";
    EXPECT_EQ(runs[i].status, 0) << names[i];
    EXPECT_EQ(runs[i].out, transcripts[i]) << names[i];
    EXPECT_EQ(runs[i].err, "") << names[i];
  }
}

}  // namespace
}  // namespace tarvelin::testing
