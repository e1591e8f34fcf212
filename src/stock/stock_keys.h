#pragma once
// The settings keys of the equipment store and the protein shop. The texts are what saved games hold and
// never change. The customer interval the store reads at start, "CustomerSpwnTimer", is the game core's key
// (core/core_keys.h).

#include <string>
#include <string_view>

#include "platform/settings/indexed_key.h"

namespace ih::keys {

// How many equipment positions, and how many mat positions, are filled.
inline constexpr std::string_view EquipmentTotalBuy = "EquipmentTotalBuy";
inline constexpr std::string_view MateTotalBuy = "MateTotalBuy";

// 1 while catalogue entry `entry` stands at `position` (the mat's positions for entry 2, the
// equipment positions for every other entry). There is no separator between the two numbers,
// so entry 1 position 10 and entry 11 position 0 are the same key; the scene check refuses a
// catalogue and position count for which that happens.
inline std::string EquipmentPositionIndex(int entry, int position) {
  return IndexedKey("EquipmentPositionIndex", entry, position);
}

// Units of protein shop product `product` on the shelf, 0 to 8; missing reads as 0.
inline std::string Quantity(int product) {
  return IndexedKey("Quantity", product);
}

// Boxes of protein shop product `product` that were paid for and not yet put on the shelf, so a
// restart delivers them again; missing reads as 0.
inline std::string DeliveredBox(int product) {
  return IndexedKey("DeliveredBox", product);
}

}  // namespace ih::keys
