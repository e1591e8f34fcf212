/*
 * Hashes whole-number grid corners and blends the results into noise that tiles. FractalNoise adds
 * up octaves of ValueNoise, which wraps the four corners around a point into the period before
 * CellRandom hashes them. Nothing is kept between calls.
 */
#include "desktop/render/textures/value_noise.h"

#include <cmath>

namespace ih::desktop {

namespace {

// The % operator keeps the dividend's sign: -1 with period 8 gives -1, lifted here to 7.
int Wrap(int v, int period) {
  const int m = v % period;
  return m < 0 ? m + period : m;
}

float Smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float CellRandom(int x, int y, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return float(h & 0xffffffu) / float(0xffffff);
}

float ValueNoise(glm::vec2 p, int period, std::uint32_t seed) {
  const int x0 = int(std::floor(p.x)), y0 = int(std::floor(p.y));
  const float fx = Smooth(p.x - float(x0)), fy = Smooth(p.y - float(y0));
  auto at = [&](int dx, int dy) { return CellRandom(Wrap(x0 + dx, period), Wrap(y0 + dy, period), seed); };
  const float top = glm::mix(at(0, 0), at(1, 0), fx);
  const float bottom = glm::mix(at(0, 1), at(1, 1), fx);
  return glm::mix(top, bottom, fy);
}

float FractalNoise(glm::vec2 p, int period, int octaves, std::uint32_t seed) {
  float sum = 0.0f, weight = 0.5f, total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(p, period, seed + std::uint32_t(i) * 101u) * weight;
    total += weight;
    p *= 2.0f;
    period *= 2;
    weight *= 0.5f;
  }
  // Three octaves weigh 0.875 together; dividing by that restores 0..1.
  return sum / total;
}

}  // namespace ih::desktop
