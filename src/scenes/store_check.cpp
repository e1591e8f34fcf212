/*
 * Looks through a world for equipment stores and reports the first one whose list sizes do not fit
 * together. CheckEquipmentStores picks out the stores, CheckStore measures the three lists of
 * each, and FindSharedPositionKey looks for clashing saved keys. A fault travels up as plain text,
 * with an empty string for none, and the world is only read.
 */
#include "scenes/store_check.h"

#include <string>

#include "customers/customer_manager.h"
#include "stock/position_keys.h"
#include "stock/shop_system.h"

namespace ih {

namespace {

std::string Describe(const PositionPlace& place) {
  return "entry " + std::to_string(place.entry) + " position " + std::to_string(place.position);
}

std::string CheckStore(const ShopSystem& store) {
  const std::string where = "object '" + store.GetObject().name + "' > ShopSystem > ";
  const int entries = static_cast<int>(store.OtherItem.size());
  const int equipment = static_cast<int>(store.SpwanPosition.size());
  const int mats = static_cast<int>(store.MatePosition.size());
  // Entries count from 0, so a catalogue of 2 ends at index 1 and has no mat; 3 is the smallest
  // size that passes.
  if (entries <= ShopSystem::kMatEntry)
    return where + "OtherItem: the mat is entry " + std::to_string(ShopSystem::kMatEntry) +
           ", so the catalogue needs at least " + std::to_string(ShopSystem::kMatEntry + 1) + " entries";
  // Equipment position i is served by customer path i, and the paths from 32 on are the mats'.
  if (equipment > CustomerManager::kFirstMatPath)
    return where + "SpwanPosition: " + std::to_string(equipment) + " equipment positions, but at most " +
           std::to_string(CustomerManager::kFirstMatPath) + " fit below the mats' customer paths";
  if (auto shared = FindSharedPositionKey(entries, equipment, mats))
    return where + "OtherItem: " + Describe(shared->first) + " and " + Describe(shared->second) +
           " would both be saved under the key " + shared->key +
           "; use fewer catalogue entries or fewer positions";
  return {};
}

}  // namespace

std::string CheckEquipmentStores(const World& world) {
  for (const auto& object : world.Objects()) {
    // A template is a pattern to spawn from, not a store in play, so its lists are not judged.
    if (object->IsTemplate()) continue;
    if (const ShopSystem* store = object->Get<ShopSystem>())
      if (std::string fault = CheckStore(*store); !fault.empty()) return fault;
  }
  return {};
}

}  // namespace ih
