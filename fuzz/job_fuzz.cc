// A libFuzzer target: whole runs of one job family on arbitrary input bytes,
// aborting on any run that breaks a property every run must have. The family
// comes from TARVELIN_FUZZ_FAMILY; the first byte of an input picks the
// command-line variant, the rest is the program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/job_families.h"

#ifndef TARVELIN_FUZZ_FAMILY
#error "TARVELIN_FUZZ_FAMILY names the job family to fuzz"
#endif

namespace {
std::unique_ptr<tarvelin::testing::FamilyFuzzer> fuzzer;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzer = std::make_unique<tarvelin::testing::FamilyFuzzer>(TARVELIN_FUZZ_FAMILY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string problem = fuzzer->check(bytes);
  if (!problem.empty()) {
    std::fprintf(stderr, "\nfuzz_%s: %s broke a property: %s\n", TARVELIN_FUZZ_FAMILY,
                 fuzzer->variant_for(bytes).name.c_str(), problem.c_str());
    std::abort();
  }
  return 0;
}
