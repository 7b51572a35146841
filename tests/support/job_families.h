// The jobs as the fuzz targets drive them: families of command-line variants,
// each run on arbitrary input bytes and checked for the properties every run
// must have.
#ifndef TARVELIN_TESTS_SUPPORT_JOB_FAMILIES_H_
#define TARVELIN_TESTS_SUPPORT_JOB_FAMILIES_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/in_process_run.h"

namespace tarvelin::testing {

// One way to call a job: the option word and the parameter words.
struct JobVariant {
  std::string name;                // as shown in reports, e.g. "/r 100,,5"
  std::vector<std::string> words;  // the option word first
};

// The families: "a", "d", "s", "r", "i" (the line jobs) and "xref" (/k /v /x /l).
struct JobFamily {
  std::string_view name;
  std::vector<JobVariant> variants;
};
const std::vector<JobFamily>& job_families();
// The family of that name; throws std::invalid_argument for none.
const JobFamily& find_job_family(std::string_view name);

// The first property that a finished run on input breaks, or "" when all hold.
std::string check_run_record(const RunRecord& run, std::string_view input);

// Runs one variant on input and returns the first property its run breaks,
// or "" when all hold.
std::string check_job_run(InProcessRunner& runner, const JobVariant& variant,
                          std::string_view input);

// The fuzz targets' view of a family: the first byte of the data picks the
// variant, the rest is the input program.
class FamilyFuzzer {
 public:
  explicit FamilyFuzzer(std::string_view family);
  const JobFamily& family() const { return family_; }
  // The first broken property of the run the data asks for, "" when all hold.
  std::string check(std::string_view data);
  // The variant the data's first byte picks.
  const JobVariant& variant_for(std::string_view data) const;

 private:
  const JobFamily& family_;
  InProcessRunner runner_;
};

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_JOB_FAMILIES_H_
