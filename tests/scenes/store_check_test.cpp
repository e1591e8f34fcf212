// The equipment store's data is checked at load for what no single field's rule can say.
#include <gtest/gtest.h>

#include "platform/settings/memory_settings_store.h"
#include "scenes/store_check.h"
#include "stock/shop_system.h"

namespace ih::test {
namespace {

// One store to build: entries sizes OtherItem, equipment sizes SpwanPosition and mats sizes
// MatePosition.
struct StoreShape {
  const char* name;
  int entries, equipment, mats;
  const char* fault;  // a part of the message; empty for a sound store
};

class StoreCheck : public ::testing::TestWithParam<StoreShape> {};

TEST_P(StoreCheck, RefusesAStoreWhoseKeysOrPathsCannotHoldIt) {
  const StoreShape& shape = GetParam();
  World world;
  MemorySettingsStore store;
  world.SetSettings(&store);
  world.Build([&](World& w) {
    auto& shop = w.Create("EquipmentStore").Add<ShopSystem>();
    Object& model = w.MakeTemplate("Model");
    Object& place = w.Create("Place");
    // The entries are identical copies, as are the places, so the list sizes are all that differs
    // between cases.
    shop.OtherItem.assign(static_cast<std::size_t>(shape.entries), OtherItems{"Machine", 100, &model, 1});
    shop.SpwanPosition.assign(static_cast<std::size_t>(shape.equipment), Ref<Object>(&place));
    shop.MatePosition.assign(static_cast<std::size_t>(shape.mats), Ref<Object>(&place));
  });
  const std::string fault = CheckEquipmentStores(world);
  if (std::string(shape.fault).empty()) {
    EXPECT_EQ(fault, "");
  } else {
    // The message must first lead to the object and component, then name the fault, so both parts
    // are checked.
    EXPECT_NE(fault.find("object 'EquipmentStore' > ShopSystem > "), std::string::npos) << fault;
    EXPECT_NE(fault.find(shape.fault), std::string::npos) << fault;
  }
}

// Entries count from 0, so two entries stop at entry 1 and there is no entry 2 for the mat. 32
// places pass and 33 fail, which pins the limit from both sides. Keys join entry and position
// without a separator: entry 1 with position 10 and entry 11 with position 0 both end in 110. That
// clash needs at least 12 entries and 11 places, the sizes given; with ten entries, 0 to 9, the
// entry is one digit and the split stays clear.
INSTANTIATE_TEST_SUITE_P(
    Shapes, StoreCheck,
    ::testing::Values(StoreShape{"FiveEntriesEightPlacesTenMats", 5, 8, 10, ""},
                      StoreShape{"TenEntriesThirtyTwoPlaces", 10, 32, 10, ""},
                      StoreShape{"NoMatEntry", 2, 8, 10, "OtherItem: the mat is entry 2"},
                      StoreShape{"PlacesIntoTheMatsPaths", 5, 33, 10,
                                 "SpwanPosition: 33 equipment positions"},
                      StoreShape{"TwoPlacesShareAKey", 12, 11, 10,
                                 "entry 1 position 10 and entry 11 position 0 would both be saved under the "
                                 "key EquipmentPositionIndex110"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::test
