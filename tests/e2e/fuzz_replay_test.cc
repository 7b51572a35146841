// The fuzz targets' properties on every fixture, example and seed program, and
// every input a fuzz target has ever failed on (tests/e2e/fixtures/fuzz/<family>/).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/job_families.h"
#include "tests/support/tokenized_fuzz.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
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
  TARVELIN_SKIP_ON_WINDOWS("the runs are in this process, on the core built for this system");
  InProcessRunner runner;
  const JobFamily& family = find_job_family(GetParam());
  std::vector<fs::path> programs = sample_programs();
  ASSERT_FALSE(programs.empty());
  int built = 0;
  for (const JobVariant& variant : family.variants) {
    if (!job_is_built(runner, variant)) continue;
    ++built;
    for (const fs::path& program : programs) {
      EXPECT_EQ(check_job_run(runner, variant, read_file(program.string())), "")
          << variant.name << " on " << program.filename().string();
    }
  }
  if (built == 0) GTEST_SKIP() << "the job is not built yet";
}

TEST_P(JobProperties, HoldOnEveryFuzzFinding) {
  TARVELIN_SKIP_ON_WINDOWS("the runs are in this process, on the core built for this system");
  FamilyFuzzer fuzzer(GetParam());
  if (!fuzzer.any_built()) GTEST_SKIP() << "the job is not built yet";
  fs::path folder = fs::path(TARVELIN_SOURCE_DIR) / "tests/e2e/fixtures/fuzz" / GetParam();
  for (const fs::path& finding : files_in(folder)) {
    std::string data = read_file(finding.string());
    EXPECT_EQ(fuzzer.check(data), "")
        << fuzzer.variant_for(data).name << " on " << finding.filename().string();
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
