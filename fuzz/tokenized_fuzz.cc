// A libFuzzer target: the listing of tokenized programs, and whole runs of
// every job on them. The data is a tokenized file without its first byte
// 0xFF; that byte's place is taken by the one that picks the job variant.
// Aborts when a listing or a run breaks a property.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "driver/tokenized_program.h"
#include "tests/support/job_families.h"

namespace {

std::unique_ptr<tarvelin::testing::InProcessRunner> runner;
std::vector<const tarvelin::testing::JobVariant*> variants;

[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "\nfuzz_tokenized: %s\n", what.c_str());
  std::abort();
}

// What every listing must be: the same twice over; a text that ends its lines
// with CR LF and then one Ctrl-Z, no longer than 16 bytes a byte of the file;
// or, for a damaged file, no text and an offset within the file.
void check_listing(std::string_view file) {
  using tarvelin::TokenizedListing;
  TokenizedListing first = tarvelin::list_tokenized_program(file);
  TokenizedListing again = tarvelin::list_tokenized_program(file);
  if (first.ok != again.ok || first.text != again.text || first.offset != again.offset) {
    broken("two listings of the same file differ");
  }
  if (!first.ok) {
    if (!first.text.empty()) broken("a damaged file gave a listing");
    if (first.offset >= file.size()) broken("the damage is placed past the end of the file");
    if (first.damage.empty()) broken("the damage is not named");
    return;
  }
  const std::string& text = first.text;
  if (text.size() > 16 * file.size() + 16) broken("the listing is out of all proportion");
  if (text.empty() || text.back() != '\x1a') broken("the listing does not end with Ctrl-Z");
  if (text.size() > 1 && !text.ends_with("\r\n\x1a")) broken("the last line does not end in CR LF");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runner = std::make_unique<tarvelin::testing::InProcessRunner>();
  for (const auto& family : tarvelin::testing::job_families()) {
    for (const auto& v : family.variants) variants.push_back(&v);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string file(reinterpret_cast<const char*>(data), size);
  const auto& variant = *variants[static_cast<unsigned char>(file[0]) % variants.size()];
  file[0] = '\xff';
  check_listing(file);
  std::string problem = tarvelin::testing::check_job_run(*runner, variant, file);
  if (!problem.empty()) broken(variant.name + " broke a property: " + problem);
  return 0;
}
