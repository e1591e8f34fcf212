#include "platform/app/random_source.h"

#include <cmath>

namespace ih {

// The standard distributions are each library's own choice, so one seed would give a different
// game on another platform. The engine's 32 bits are mapped to a range here instead: an integer by
// multiplying into 64 bits and keeping the high word, drawing again only for the few low words
// that would favour some values (Lemire's method, which is also what this game drew before).
int RandomSource::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint32_t span =
      static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(min));
  std::uint64_t product = std::uint64_t{Draw()} * span;
  std::uint32_t low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = std::uint64_t{Draw()} * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

// A float in [min, max) from one draw.
float RandomSource::Range(float min, float max) {
  if (max <= min) return min;
  float unit = static_cast<float>(Draw()) / 4294967296.0f;
  if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
  return unit * (max - min) + min;
}

std::uint32_t RandomSource::Draw() {
  return static_cast<std::uint32_t>(engine_());
}

}  // namespace ih
