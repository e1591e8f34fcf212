#pragma once
// The bookkeeping of trigger overlaps from one physics step to the next.
//
// A pair names its two colliders by registration order (the first registered first), which is
// also the order reports go out in, so runs repeat exactly. Each side carries the collider's
// generation: it changes whenever the collider stops taking part (disabled, hidden, destroyed),
// so an overlap broken that way is never continued by a later one, and never reports an exit.

#include <cstdint>
#include <vector>

namespace ih {

struct TriggerPair {
  std::uint64_t firstId = 0;
  std::uint64_t secondId = 0;
  std::uint32_t firstSlot = 0;
  std::uint32_t secondSlot = 0;
  std::uint32_t firstGeneration = 0;
  std::uint32_t secondGeneration = 0;

  bool SameColliders(const TriggerPair& other) const {
    return firstId == other.firstId && secondId == other.secondId;
  }
  bool SameGenerations(const TriggerPair& other) const {
    return firstGeneration == other.firstGeneration && secondGeneration == other.secondGeneration;
  }
};

// Registration order of the first collider, then of the second.
inline bool ComesBefore(const TriggerPair& a, const TriggerPair& b) {
  return a.firstId != b.firstId ? a.firstId < b.firstId : a.secondId < b.secondId;
}

// Compares two steps' sorted pairs. A current pair is new unless the previous step had it with the
// same generations; `ended` gets every previous pair that does not carry on into the current step.
void DiffPairs(const std::vector<TriggerPair>& previous, const std::vector<TriggerPair>& current,
               std::vector<unsigned char>& isNew, std::vector<TriggerPair>& ended);

}  // namespace ih
