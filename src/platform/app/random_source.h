#pragma once
// The run's one random source, seeded once (`--seed`), so a run repeats exactly.

#include <cstdint>
#include <random>

namespace ih {

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // A uniform integer from min up to but not including max; min itself when the range is empty.
  int Range(int min, int maxExclusive);
  float Range(float min, float max);

 private:
  std::uint32_t Draw();

  std::mt19937 engine_;
};

}  // namespace ih
