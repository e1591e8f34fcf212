#pragma once
// The settings keys of the equipment store. Each text is named here once; keys built at run
// time are a fixed word followed by decimal indices with no separator, as saved games hold them.

#include <string>
#include <string_view>

namespace ih::keys {

// How many equipment positions, and how many mat positions, are filled.
inline constexpr std::string_view kEquipmentTotalBuy = "EquipmentTotalBuy";
inline constexpr std::string_view kMateTotalBuy = "MateTotalBuy";
// Seconds between the store's customer requests; read once per start of the game scene.
inline constexpr std::string_view kCustomerSpwnTimer = "CustomerSpwnTimer";
inline constexpr std::string_view kEquipmentPositionIndexWord = "EquipmentPositionIndex";

// 1 while catalogue entry `entry` stands at `position` (the mat's positions for entry 2, the
// equipment positions for every other entry). There is no separator between the two numbers,
// so entry 1 position 10 and entry 11 position 0 are the same key; the scene check refuses a
// catalogue and position count for which that happens.
inline std::string EquipmentPositionIndex(int entry, int position) {
  return std::string(kEquipmentPositionIndexWord) + std::to_string(entry) + std::to_string(position);
}

}  // namespace ih::keys
