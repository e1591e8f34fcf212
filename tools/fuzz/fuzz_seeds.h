#pragma once
// The seed inputs of each fuzz target, made from the files the game ships: the scenarios and
// example scripts for the script reader, the scene files for the loader, the translation tables
// (joined in the loader target's format), the command lines the tests and docs use, and the
// scenarios again as operation bytes for the store.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ih::fuzz {

struct SeedInput {
  std::string name;
  std::string bytes;
};

// sourceDir is the project's folder (assets/, tests/, examples/).
std::vector<SeedInput> SeedInputs(std::string_view target, const std::filesystem::path& sourceDir);

}  // namespace ih::fuzz
