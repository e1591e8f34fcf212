#pragma once
// Whole-number steps that stop at the ends of the range instead of wrapping. Counters and scores
// come back from the settings store, a file outside the game's hands: a value stored at the top
// of the range must not wrap to the bottom on the next gain.

#include <cstdint>
#include <limits>

namespace ih {

inline int SaturatingAdd(int value, int change) {
  const std::int64_t sum = std::int64_t(value) + std::int64_t(change);
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace ih
