/*
 * Finds a clash by spelling the key of each place in turn and stopping at the first key already
 * seen.
 */
#include "stock/position_keys.h"

#include <unordered_map>

#include "stock/shop_system.h"
#include "stock/stock_keys.h"

namespace ih {

std::optional<SharedPositionKey> FindSharedPositionKey(int entries, int equipmentPositions,
                                                       int matPositions) {
  std::unordered_map<std::string, PositionPlace> seen;
  for (int entry = 0; entry < entries; ++entry) {
    const int positions = entry == ShopSystem::kMatEntry ? matPositions : equipmentPositions;
    for (int position = 0; position < positions; ++position) {
      std::string key = keys::EquipmentPositionIndex(entry, position);
      const PositionPlace place{entry, position};
      // When the key is already there, emplace keeps the earlier place, so found->second is its
      // first holder. The map gets a copy of key, which leaves the string whole for the result
      // below.
      auto [found, added] = seen.emplace(key, place);
      if (!added) return SharedPositionKey{std::move(key), found->second, place};
    }
  }
  return std::nullopt;
}

}  // namespace ih
