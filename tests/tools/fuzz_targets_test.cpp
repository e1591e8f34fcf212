// Every fuzz target over its seeds (the files the game ships) and over every input a fuzzer once
// found a fault with (tests/fuzz_cases/<target>/, each named after what it broke): each must come
// through without a problem, and without a crash or a sanitizer report in the sanitizer build.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_seeds.h"
#include "fuzz/fuzz_targets.h"

namespace ih::fuzz {
namespace {

std::vector<SeedInput> FoundCases(std::string_view target) {
  std::vector<SeedInput> cases;
  const std::filesystem::path folder = std::filesystem::path(IH_SOURCE_DIR) / "tests" / "fuzz_cases" / target;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::ifstream in(entry.path(), std::ios::binary);
    cases.push_back({entry.path().filename().string(),
                     {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
  }
  return cases;
}

std::string RunOn(const FuzzTarget& target, const std::string& bytes) {
  return target.run(FuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

class FuzzTargetInputs : public ::testing::TestWithParam<std::string_view> {};

TEST_P(FuzzTargetInputs, TheShippedFilesAndEveryCaseFoundComeThrough) {
  const FuzzTarget* target = FindFuzzTarget(GetParam());
  ASSERT_TRUE(target);
  const std::vector<SeedInput> seeds = SeedInputs(GetParam(), IH_SOURCE_DIR);
  EXPECT_FALSE(seeds.empty()) << "no seeds were found";
  for (const std::vector<SeedInput>& inputs : {seeds, FoundCases(GetParam())})
    for (const SeedInput& input : inputs) EXPECT_EQ(RunOn(*target, input.bytes), "") << input.name;
  EXPECT_EQ(RunOn(*target, ""), "") << "the empty input";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTargetInputs,
                         ::testing::Values("script_reader", "scene_loader", "translation_loader",
                                           "command_line", "settings_store"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ih::fuzz
