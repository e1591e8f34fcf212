/*
 * Both overloads draw from one engine, so the order of calls decides what a seed yields.
 */
#include "platform/app/random_source.h"

namespace ih {

int RandomSource::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Both ends are inclusive: Range(0, 3) picks from 0 to 2.
  std::uniform_int_distribution<int> pick(min, maxExclusive - 1);
  return pick(engine_);
}

float RandomSource::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> pick(min, max);
  return pick(engine_);
}

}  // namespace ih
