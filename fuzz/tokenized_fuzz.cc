// A libFuzzer target: the listing of tokenized programs, and whole runs of
// every job on them (tests/support/tokenized_fuzz.h). The data is a tokenized
// file whose first byte, in place of its 0xFF, picks the job variant.
// Aborts when a listing or a run breaks a property.
#include "tests/support/tokenized_fuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
std::unique_ptr<tarvelin::testing::TokenizedFuzzer> fuzzer;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzer = std::make_unique<tarvelin::testing::TokenizedFuzzer>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string problem = fuzzer->check(bytes);
  if (!problem.empty()) {
    std::fprintf(stderr, "\nfuzz_tokenized: %s broke a property: %s\n",
                 fuzzer->variant_for(bytes).name.c_str(), problem.c_str());
    std::abort();
  }
  return 0;
}
