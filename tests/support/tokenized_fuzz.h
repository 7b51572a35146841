// The tokenized fuzz target's view of its data: a tokenized file whose first
// byte, in place of the 0xFF, picks the job variant (of every family) that
// runs on it. Shared by the fuzz target and the replay of its findings.
#ifndef TARVELIN_TESTS_SUPPORT_TOKENIZED_FUZZ_H_
#define TARVELIN_TESTS_SUPPORT_TOKENIZED_FUZZ_H_

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/in_process_run.h"
#include "tests/support/job_families.h"

namespace tarvelin::testing {

// What every listing of a tokenized file must be: the same twice over; CR LF
// lines and then one Ctrl-Z, no longer than 16 bytes for each byte of the
// file; or, for a damaged file, no text, a named damage and an offset within
// the file. Returns the first property that does not hold, or "".
std::string check_tokenized_listing(std::string_view file);

class TokenizedFuzzer {
 public:
  TokenizedFuzzer();
  // The variant the data's first byte picks.
  const JobVariant& variant_for(std::string_view data) const;
  // The first broken property of the listing and of the run, "" when all hold.
  std::string check(std::string_view data);

 private:
  InProcessRunner runner_;
  std::vector<const JobVariant*> variants_;
};

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_TOKENIZED_FUZZ_H_
