// ih_fuzz_seeds DIR [CORPUS]: writes each fuzz target's seed inputs to DIR/<target>/, for the
// fuzzers' runs (scripts/fuzz.sh and the fuzz tests of the IH_FUZZ build), and makes an empty
// corpus folder CORPUS/<target>/ for each, where a run keeps what it finds.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "fuzz/fuzz_seeds.h"
#include "fuzz/fuzz_targets.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: ih_fuzz_seeds DIR [CORPUS]\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  for (const ih::fuzz::FuzzTarget& target : ih::fuzz::FuzzTargets()) {
    if (argc == 3) std::filesystem::create_directories(std::filesystem::path(argv[2]) / target.name);
    const std::filesystem::path folder = dir / target.name;
    std::filesystem::create_directories(folder);
    for (const ih::fuzz::SeedInput& seed : ih::fuzz::SeedInputs(target.name, IH_SOURCE_DIR)) {
      std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
      out.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
      if (!out) {
        std::cerr << "ih_fuzz_seeds: cannot write " << (folder / seed.name).string() << "\n";
        return 1;
      }
    }
  }
  return 0;
}
