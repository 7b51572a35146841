// Renumbered programs run under a GW-BASIC emulator: they must do exactly what
// the programs they came from do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/basic_emulator.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

using Args = std::vector<std::string>;

// Each program prints what it went through; the transcript beside it is what
// the original prints under the emulator.
//  jumps:  GOTO, GOSUB, an ON ... GOTO list without blanks and with one, ON ...
//          GOSUB, IF ... THEN ... ELSE, a loop by THEN, RETURN to a line, RUN to a line
//  errors: RESTORE to two lines, ON ERROR GOTO, ERL tests with = and <>,
//          RESUME NEXT, RESUME to a line, ON ERROR GOTO 0
//  menu:   answers to INPUT choosing the branches of an ON ... GOSUB list
//  data:   DATA items holding an apostrophe, REM and jump words, RESTORE to a
//          DATA line, GO TO, GO SUB and ON ... GO TO / GO SUB lists
TEST(RenumberInEmulator, RenumberedProgramsPrintWhatTheOriginalsPrint) {
  TARVELIN_REQUIRE_EMULATOR();
  struct Program {
    const char* name;
    std::string keys;
  } programs[] = {
      {"emulator_jumps", ""},
      {"emulator_errors", ""},
      {"emulator_menu", "2\r3\r1\r0\rZED\r"},
      {"emulator_data", ""},
  };
  // The defaults; a new start and increment; and an old start, below which
  // the numbers stay.
  const Args parameter_sets[] = {{}, {"1000,,5"}, {"300,100,7"}};

  ScratchDir dir;
  std::vector<EmulatorJob> jobs;
  std::vector<std::string> names, transcripts;
  for (const Program& program : programs) {
    std::string source = read_fixture(std::string(program.name) + ".bas");
    std::string transcript = read_fixture(std::string(program.name) + ".txt");
    std::string original = std::string(program.name) + ".bas";
    dir.write(original, source);
    jobs.push_back({dir.file(original), program.keys});
    names.push_back(std::string(program.name) + " as written");
    transcripts.push_back(transcript);
    int n = 0;
    for (const Args& parameters : parameter_sets) {
      std::string renumbered = std::string(program.name) + "_" + std::to_string(++n) + ".bas";
      std::string name = std::string(program.name) + " renumbered with '" +
                         (parameters.empty() ? std::string() : parameters[0]) + "'";
      Args args{"/r", original, renumbered};
      args.insert(args.end(), parameters.begin(), parameters.end());
      ToolResult r = dir.run(args);
      ASSERT_EQ(r.status, 0) << name << "\n"
                             << r.out << r.err << "\n(run again, both streams:)\n"
                             << r.combined;
      ASSERT_NE(dir.read(renumbered), source + "\x1a") << name << ": nothing was renumbered";
      jobs.push_back({dir.file(renumbered), program.keys});
      names.push_back(name);
      transcripts.push_back(transcript);
    }
  }

  std::vector<EmulatorRun> runs = run_in_emulator(jobs);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_TRUE(runs[i].finished) << names[i] << ": still running at the time limit";
    EXPECT_EQ(runs[i].status, 0) << names[i];
    EXPECT_EQ(runs[i].out, transcripts[i]) << names[i];
    EXPECT_EQ(runs[i].err, "") << names[i];
  }
}

// A program that never ends is stopped at the limit and reported as such.
TEST(RenumberInEmulator, ARunPastItsTimeLimitIsStopped) {
  TARVELIN_REQUIRE_EMULATOR();
  ScratchDir dir;
  dir.write("LOOP.BAS", "10 PRINT \"ONCE\"\r\n20 GOTO 20\r\n");
  std::vector<EmulatorRun> runs =
      run_in_emulator({{dir.file("LOOP.BAS"), ""}}, std::chrono::milliseconds(1500));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].finished);
  EXPECT_EQ(runs[0].out, "ONCE\r\n");
}

}  // namespace
}  // namespace tarvelin::testing
