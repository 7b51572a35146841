/*
 * Holds the table of option words to test and routes each finished run to the checks that fit its
 * kind of job. A fuzzer input is split in two: its first byte picks a variant from the family and
 * the rest is the program, which passes through the runner to the record check. That check can
 * also be called directly with a record made elsewhere.
 */
#include "tests/support/job_families.h"

#include <stdexcept>

#include "driver/jobs.h"
#include "run/tokenized_program.h"

namespace tarvelin::testing {

namespace {

// The name is the words joined by single spaces, such as "/r 100,,5".
JobVariant variant(std::vector<std::string> words) {
  std::string name;
  for (const std::string& word : words) name += (name.empty() ? "" : " ") + word;
  return JobVariant{name, std::move(words)};
}

// /d keeps each line's own line end; the other line jobs end every line with CR LF.
LineEnds line_ends(char letter) { return letter == 'D' ? LineEnds::kept : LineEnds::crlf; }

bool is_cross_reference(char letter) {
  const Job* job = find_job(letter);
  return job != nullptr && job->writes_report();
}

}  // namespace

const std::vector<JobFamily>& job_families() {
  // Built on the first call and kept until the process ends, so references to a family stay valid.
  static const std::vector<JobFamily> families = {
      {"a", {variant({"/a"}), variant({"-A"}), variant({"ADD"})}},
      {"d", {variant({"/d"}), variant({"D"})}},
      {"s", {variant({"/s"}), variant({"-S"})}},
      {"r",
       {variant({"/r"}), variant({"/r", "100,,5"}), variant({"/r", "1,,1"}),
        variant({"/r", "65000,,100"}), variant({"/r", "10,100,10"}),
        variant({"/r", "100,", "20,", "10"}), variant({"/r", "65529,,1"}),
        variant({"/r", "-1,,-1"})}},
      {"i",
       {variant({"/i"}), variant({"/i", "25,X"}), variant({"/i", "0"}), variant({"/i", "10,X"}),
        variant({"/i", "-1"}), variant({"/i", "4,x"}), variant({"/i", "1"})}},
      {"xref", {variant({"/k"}), variant({"/v"}), variant({"/x"}), variant({"/l"})}},
  };
  return families;
}

const JobFamily& find_job_family(std::string_view name) {
  for (const JobFamily& family : job_families()) {
    if (family.name == name) return family;
  }
  throw std::invalid_argument("no job family " + std::string(name));
}

std::string check_job_run(InProcessRunner& runner, const JobVariant& variant,
                          std::string_view input) {
  return check_run_record(runner.run(variant.words, input), input);
}

std::string check_run_record(const RunRecord& run, std::string_view input) {
  // A tokenized program is read as its listing: the properties hold for that.
  TokenizedListing listing;
  // The first byte alone decides the form, so an empty input is ruled out before it is read.
  if (!input.empty() &&
      program_form(static_cast<unsigned char>(input[0])) == ProgramForm::tokenized) {
    listing = list_tokenized_program(input);
    // From here input views the text inside listing, which is therefore declared outside this
    // block. If listing fails, the checks get the original bytes.
    if (listing.ok) input = listing.text;
  }
  if (is_cross_reference(run.letter)) return check_cross_reference_run(run, input);
  return check_program_run(run, input, line_ends(run.letter));
}

FamilyFuzzer::FamilyFuzzer(std::string_view family) : family_(find_job_family(family)) {}

const JobVariant& FamilyFuzzer::variant_for(std::string_view data) const {
  std::size_t pick = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
  // The remainder keeps any byte in range: with the eight variants of "r", byte 9 picks index 1,
  // "/r 100,,5". Empty data picks the first variant.
  return family_.variants[pick % family_.variants.size()];
}

std::string FamilyFuzzer::check(std::string_view data) {
  const JobVariant& variant = variant_for(data);
  // The byte that picked the variant is not part of the program; empty data has none to remove and
  // runs as an empty program.
  if (!data.empty()) data.remove_prefix(1);
  return check_job_run(runner_, variant, data);
}

}  // namespace tarvelin::testing
