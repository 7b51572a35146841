/*
 * Turns arbitrary bytes into a tokenized file, checks its listing and then runs one job on it. The
 * first byte has two uses: the original data keeps it to pick the variant, while the copy that is
 * listed and run has 0xFF in its place. The listing comes first, and a problem there is returned
 * before a job starts.
 */
#include "tests/support/tokenized_fuzz.h"

#include "run/tokenized_program.h"

namespace tarvelin::testing {

std::string check_tokenized_listing(std::string_view file) {
  TokenizedListing first = list_tokenized_program(file);
  TokenizedListing again = list_tokenized_program(file);
  if (first.ok != again.ok || first.text != again.text || first.offset != again.offset) {
    return "two listings of the same file differ";
  }
  if (!first.ok) {
    if (!first.text.empty()) return "a damaged file gave a listing";
    if (first.offset >= file.size()) return "the damage is placed past the end of the file";
    if (first.damage.empty()) return "the damage is not named";
    return "";
  }
  const std::string& text = first.text;
  if (text.size() > 16 * file.size() + 16) return "the listing is out of all proportion";
  if (text.empty() || text.back() != '\x1a') return "the listing does not end with Ctrl-Z";
  // A lone Ctrl-Z passes, since a listing without lines has no CR LF to end it.
  if (text.size() > 1 && !text.ends_with("\r\n\x1a")) return "the last line does not end in CR LF";
  return "";
}

TokenizedFuzzer::TokenizedFuzzer() {
  for (const JobFamily& family : job_families()) {
    // These are pointers into the table behind job_families(), which must outlive this object.
    for (const JobVariant& v : family.variants) variants_.push_back(&v);
  }
}

const JobVariant& TokenizedFuzzer::variant_for(std::string_view data) const {
  // The cast keeps the index within 0 to 255 where char is signed. With 40 variants, byte 0xC9
  // (201) picks 201 % 40 = 1. The table must not be empty, or the remainder divides by zero.
  const std::size_t pick = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
  return *variants_[pick % variants_.size()];
}

std::string TokenizedFuzzer::check(std::string_view data) {
  if (data.empty()) return "";
  std::string file(data);
  file[0] = '\xff';
  std::string problem = check_tokenized_listing(file);
  if (!problem.empty()) return "the listing: " + problem;
  return check_job_run(runner_, variant_for(data), file);
}

}  // namespace tarvelin::testing
