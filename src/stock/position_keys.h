#pragma once
// Which catalogue sizes and position counts the store's saved keys can hold. A position's key
// is a word followed by the catalogue index and the position index with no separator, so two
// different places can spell the same key (entry 1 position 10 and entry 11 position 0 are
// both EquipmentPositionIndex110): the second purchase would then be restored as the first.
// Saved games use that format, so it stays; a scene whose numbers make two keys meet is refused.

#include <optional>
#include <string>

namespace ih {

struct PositionPlace {
  int entry = 0;
  int position = 0;
  friend bool operator==(const PositionPlace&, const PositionPlace&) = default;
};

struct SharedPositionKey {
  std::string key;
  PositionPlace first;   // the earlier place, in catalogue and then position order
  PositionPlace second;  // the later place that spells the same key
};

// The first key that two places of this catalogue would share, or nothing when every place
// has a key of its own. The mat (entry 2) uses the mat positions, every other entry the
// equipment positions.
std::optional<SharedPositionKey> FindSharedPositionKey(int entries, int equipmentPositions, int matPositions);

}  // namespace ih
