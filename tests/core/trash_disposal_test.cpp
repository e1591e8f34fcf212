// Putting a carried trash bag into the trash container.
#include <gtest/gtest.h>

#include "sensor_scene.h"

namespace ih::test {
namespace {

constexpr glm::vec3 kBeside{0.5f, 0.0f, 0.0f};

TEST(TrashDisposal, TheBagGoesInAndThePlayerCarriesNothing) {
  Object* bag = nullptr;
  SensorScene scene([&](World& w) { bag = &SensorScene::TrashBag(w, "Bag", kBeside); });
  scene.Step();
  scene.gm->PickUp();
  scene.gm->GarbageRemoveButton();
  EXPECT_FALSE(scene.gm->IsPickup);
  EXPECT_FALSE(scene.gm->PickUpObject);
  EXPECT_EQ(bag->Parent(), nullptr);
  EXPECT_TRUE(bag->IsDestroyed());
  // Nothing is left for the drop button to throw.
  scene.gm->DropObject();
  EXPECT_FALSE(scene.Shown("DropBtn"));
}

TEST(TrashDisposal, ASavedBagNeverMarksAStartingItemCleaned) {
  // A bag that is not rough is counted, but its Index names no starting garbage place.
  for (int index : {0, 3}) {
    SCOPED_TRACE(index);
    Object* bag = nullptr;
    SensorScene scene([&](World& w) { bag = &SensorScene::TrashBag(w, "Bag", kBeside); });
    Garbage& garbage = *bag->Get<Garbage>();
    garbage.IsRough = false;
    garbage.Index = index;
    scene.Step();
    scene.gm->PickUp();
    scene.gm->GarbageRemoveButton();
    EXPECT_FALSE(scene.store.HasKey("GarbageIndex" + std::to_string(index)));
    EXPECT_EQ(scene.cleaning->Gcounter, 1);
    EXPECT_EQ(scene.gm->Point, 1);
  }
}

TEST(TrashDisposal, AStockBoxAtTheContainerStaysCarriedAndNothingChanges) {
  Object* box = nullptr;
  SensorScene scene([&](World& w) { box = &SensorScene::StockBox(w, "Box", 1, kBeside); });
  scene.Step();
  scene.gm->PickUp();
  scene.gm->GarbageRemoveButton();
  EXPECT_TRUE(scene.gm->IsPickup);
  EXPECT_EQ(scene.gm->PickUpObject.Get(), box);
  EXPECT_EQ(box->Parent(), scene.anchor);
  EXPECT_FALSE(box->IsDestroyed());
  EXPECT_EQ(scene.gm->Point, 0);
  EXPECT_FALSE(scene.store.HasKey("Points"));
}

}  // namespace
}  // namespace ih::test
