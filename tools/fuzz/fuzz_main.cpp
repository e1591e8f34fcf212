// One libFuzzer program per target, chosen when it is built (-DIH_FUZZ_TARGET_NAME="...").
// A problem the target returns is printed and aborts, so libFuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"

namespace {

const ih::fuzz::FuzzTarget& Target() {
  static const ih::fuzz::FuzzTarget* target = ih::fuzz::FindFuzzTarget(IH_FUZZ_TARGET_NAME);
  if (!target) std::abort();
  return *target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = Target().run(ih::fuzz::FuzzInput(data, size));
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", IH_FUZZ_TARGET_NAME, problem.c_str());
    std::abort();
  }
  return 0;
}
