// The fuzz targets' properties on every fixture, example and seed program, and
// on each family's replay folder (tests/e2e/fixtures/fuzz/<family>/): the seeds
// behind a variant byte, and every input a fuzz target has ever failed on. The
// Windows executable is run itself (tests/support/job_runner.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/job_families.h"
#include "tests/support/job_runner.h"
#include "tests/support/tokenized_fuzz.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

namespace fs = std::filesystem;

// The files of a folder, by name; a missing folder throws, so a test over it fails.
std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<fs::path> sample_programs() {
  fs::path source(TARVELIN_SOURCE_DIR);
  std::vector<fs::path> all;
  for (const char* folder : {"tests/e2e/fixtures", "examples", "fuzz/seeds"}) {
    for (const fs::path& file : files_in(source / folder)) {
      if (fs::file_size(file) < (1 << 16)) all.push_back(file);
    }
  }
  return all;
}

class JobProperties : public ::testing::TestWithParam<std::string_view> {};

TEST_P(JobProperties, HoldOnEverySampleProgram) {
  JobRunner runner;
  const JobFamily& family = find_job_family(GetParam());
  std::vector<fs::path> programs = sample_programs();
  ASSERT_FALSE(programs.empty());
  // Each start of the Windows executable under Wine costs some tens of milliseconds: there each
  // program runs with one variant of the family, taken in turn, so every variant still runs.
  const std::size_t variants = family.variants.size();
  for (std::size_t v = 0; v < variants; ++v) {
    const JobVariant& variant = family.variants[v];
    for (std::size_t p = 0; p < programs.size(); ++p) {
      if (runner.through_executable() && p % variants != v) continue;
      const fs::path& program = programs[p];
      std::string input = read_file(program.string());
      EXPECT_EQ(check_run_record(runner.run(variant.words, input), input), "")
          << variant.name << " on " << program.filename().string();
    }
  }
}

TEST_P(JobProperties, HoldOnEveryFuzzFinding) {
  FamilyFuzzer fuzzer(GetParam());
  JobRunner runner;
  fs::path folder = fs::path(TARVELIN_SOURCE_DIR) / "tests/e2e/fixtures/fuzz" / GetParam();
  ASSERT_TRUE(fs::is_directory(folder)) << folder.string() << " is missing";
  std::vector<fs::path> findings = files_in(folder);
  ASSERT_FALSE(findings.empty()) << folder.string() << " is empty";
  for (const fs::path& finding : findings) {
    // The fuzz target's reading of its data: the first byte picks the variant.
    std::string data = read_file(finding.string());
    const JobVariant& variant = fuzzer.variant_for(data);
    std::string_view input = std::string_view(data).substr(data.empty() ? 0 : 1);
    EXPECT_EQ(check_run_record(runner.run(variant.words, input), input), "")
        << variant.name << " on " << finding.filename().string();
  }
}

// The tokenized target's findings (tests/e2e/fixtures/fuzz/tokenized/): the
// first byte picks the job, in place of the file's 0xFF.
TEST(TokenizedProperties, HoldOnEveryFuzzFinding) {
  TARVELIN_SKIP_ON_WINDOWS("the runs are in this process, on the core built for this system");
  TokenizedFuzzer fuzzer;
  fs::path folder = fs::path(TARVELIN_SOURCE_DIR) / "tests/e2e/fixtures/fuzz/tokenized";
  for (const fs::path& finding : files_in(folder)) {
    std::string data = read_file(finding.string());
    EXPECT_EQ(fuzzer.check(data), "")
        << fuzzer.variant_for(data).name << " on " << finding.filename().string();
  }
}

INSTANTIATE_TEST_SUITE_P(Families, JobProperties,
                         ::testing::Values("a", "d", "s", "r", "i", "xref"),
                         [](const auto& param_info) { return std::string(param_info.param); });

}  // namespace
}  // namespace tarvelin::testing
