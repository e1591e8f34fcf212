/*
 * Walks two pair lists side by side in a single pass, which works only if both are sorted by
 * ComesBefore and hold no pair twice.
 */
#include "platform/physics/trigger_pairs.h"

#include <algorithm>

namespace ih {

void DiffPairs(const std::vector<TriggerPair>& previous, const std::vector<TriggerPair>& current,
               std::vector<unsigned char>& isNew, std::vector<TriggerPair>& ended) {
  isNew.assign(current.size(), 1);
  ended.clear();
  std::size_t p = 0;
  for (std::size_t c = 0; c < current.size(); ++c) {
    while (p < previous.size() && ComesBefore(previous[p], current[c])) ended.push_back(previous[p++]);
    if (p < previous.size() && previous[p].SameColliders(current[c])) {
      if (previous[p].SameGenerations(current[c])) {
        isNew[c] = 0;
      } else {
        // Same colliders, new generation: the pair counts as ended and as new.
        ended.push_back(previous[p]);
      }
      ++p;
    }
  }
  while (p < previous.size()) ended.push_back(previous[p++]);
}

}  // namespace ih
