// Programs saved by the PC-BASIC emulator both ways, tokenized (SAVE) and as
// text (SAVE ,A): the listing of the tokenized save is the text save byte for
// byte, and /r, /d and /i give the same from both.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run/tokenized_program.h"
#include "tests/support/basic_emulator.h"
#include "tests/support/tokenized_runs.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

const std::vector<std::vector<std::string>> kJobs = {{"/r"}, {"/d"}, {"/i"}};

// NAME.TOK listed must be NAME.ASC; the jobs, when asked for, must agree on both.
void expect_same_from_both_saves(const ScratchDir& dir, const std::string& name,
                                 const std::string& shown, bool run_jobs = true) {
  for (const char* extension : {".TOK", ".ASC"}) {
    if (dir.exists(name + extension)) continue;
    std::string logs;
    for (int session = 0; session < 4; ++session) {
      std::string log = "home-" + std::to_string(session) + "/emulator.log";
      if (dir.exists(log)) logs += dir.read(log);
    }
    FAIL() << shown << ": the emulator saved no " << name << extension << "; it said:\n" << logs;
  }
  std::string tokenized = dir.read(name + ".TOK");
  std::string text = dir.read(name + ".ASC");
  ASSERT_EQ(static_cast<unsigned char>(tokenized[0]), 0xFF) << shown;
  TokenizedListing listing = list_tokenized_program(tokenized);
  ASSERT_TRUE(listing.ok) << shown << ": " << listing.damage << " at " << listing.offset;
  EXPECT_EQ(listing.text, text) << shown;
  if (!run_jobs) return;
  for (const auto& job : kJobs) {
    EXPECT_EQ(compare_job_runs(job, tokenized, text), "") << shown << " " << job[0];
  }
}

TEST(TokenizedInEmulator, FixturesListAsTheirTextSaves) {
  TARVELIN_REQUIRE_EMULATOR();
  ScratchDir dir;
  const std::pair<const char*, const char*> fixtures[] = {{"tokenized_keywords", "K"},
                                                          {"tokenized_numbers", "N"},
                                                          {"tokenized_text", "T"},
                                                          {"tokenized_tight", "G"}};
  std::vector<std::string> names;
  for (const auto& [fixture, name] : fixtures) {
    dir.write(std::string(name) + ".BAS", read_fixture(std::string(fixture) + ".bas"));
    names.emplace_back(name);
  }
  save_both_ways(dir.path(), names);
  for (const auto& [fixture, name] : fixtures) expect_same_from_both_saves(dir, name, fixture);
}

// Numbered programs of the benchmark generator, each under 64 KB.
TEST(TokenizedInEmulator, GeneratedProgramsListAsTheirTextSaves) {
  TARVELIN_REQUIRE_EMULATOR();
  constexpr int kPrograms = 300;
  ScratchDir dir;
  std::string command = "python3 " + std::string(TARVELIN_SOURCE_DIR) + "/bench/gen_programs.py '" +
                        dir.path() + "' --small " + std::to_string(kPrograms);
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> names;
  for (int i = 1; i <= kPrograms; ++i) {
    char generated[32], name[16];
    std::snprintf(generated, sizeof generated, "small-%03d.bas", i);
    std::snprintf(name, sizeof name, "P%03d", i);
    std::filesystem::rename(dir.file(generated), dir.file(std::string(name) + ".BAS"));
    names.emplace_back(name);
  }
  save_both_ways(dir.path(), names, 4);
  // Under Wine each run of the tool takes a good part of a second: the jobs
  // run on every tenth program there.
  const std::size_t job_step = testing_windows_program() ? 10 : 1;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    expect_same_from_both_saves(dir, name, "generated program " + name, i % job_step == 0);
    if (::testing::Test::HasFailure()) break;  // one program's report is enough
  }
}

// A tokenized program of count lines, each PRINT and one seeded random number
// of the given token (0x1D single, 0x1F double) whose mantissa bytes are
// random and whose exponent byte exponent() draws from the same state.
std::string program_of_random_numbers(char token, int mantissa_bytes, std::uint64_t seed,
                                      unsigned (*exponent)(std::uint64_t state)) {
  constexpr int kNumbers = 2000;
  std::string program = "\xFF";
  unsigned address = 0x126E;  // where the interpreter keeps a program's first line
  std::uint64_t state = seed;
  for (int line = 1; line <= kNumbers; ++line) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    std::string body{static_cast<char>(line & 0xFF), static_cast<char>(line >> 8), '\x91', ' ',
                     token};
    for (int i = 0; i < mantissa_bytes; ++i) body += static_cast<char>(state >> (8 * i + 8));
    body += static_cast<char>(exponent(state));
    body += '\0';
    address += static_cast<unsigned>(body.size()) + 2;
    program += static_cast<char>(address & 0xFF);
    program += static_cast<char>(address >> 8);
    program += body;
  }
  program += std::string("\0\0\x1A", 3);
  return program;
}

// Numbers too large for their digits (seven for a single, sixteen for a
// double), each alone on a line of a tokenized program: the digits of the
// listing are the interpreter's.
TEST(TokenizedInEmulator, LargeNumbersListAsTheirTextSaves) {
  TARVELIN_REQUIRE_EMULATOR();
  struct Row {
    const char* name;
    const char* file;
    char token;
    int mantissa_bytes;
    std::uint64_t seed;
    unsigned (*exponent)(std::uint64_t state);
  };
  const Row rows[] = {
      // 2^56 and up: past sixteen digits
      {"large doubles", "D", '\x1F', 7, 20261225,
       [](std::uint64_t state) { return static_cast<unsigned>(184 + (state >> 58)); }},
      // 2^24 and up: past seven digits
      {"large singles", "S", '\x1D', 3, 20261226,
       [](std::uint64_t state) { return static_cast<unsigned>(153 + (state >> 40) % 103); }},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write(std::string(row.file) + ".BAS",
              program_of_random_numbers(row.token, row.mantissa_bytes, row.seed, row.exponent));
    save_both_ways(dir.path(), {row.file});
    expect_same_from_both_saves(dir, row.file, row.name, false);
  }
}

}  // namespace
}  // namespace tarvelin::testing
