#include <gtest/gtest.h>

#include "sensor_scene.h"

namespace ih::test {
namespace {

constexpr glm::vec3 kBeside{0.5f, 0.0f, 0.0f};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

bool CollidesAndMoves(const Object& item) {
  return item.Get<BoxCollider>()->Enabled() && !item.Get<Rigidbody>()->isKinematic;
}

TEST(Carrying, PickingUpABagFixesItToTheAnchorAndPointsToTheContainer) {
  Object *bag = nullptr, *other = nullptr;
  SensorScene scene([&](World& w) {
    bag = &SensorScene::TrashBag(w, "Bag", kBeside);
    other = &SensorScene::StockBox(w, "OtherBox", 0);
  });
  ASSERT_TRUE(scene.Shown("PickUpBtn"));
  ASSERT_EQ(scene.gm->PickUpObject, bag);
  scene.gm->PickUp();

  EXPECT_TRUE(scene.gm->IsPickup);
  EXPECT_EQ(scene.ShownButtons(), "DropBtn");
  EXPECT_FALSE(bag->Get<Highlight>()->on);
  EXPECT_FALSE(bag->Get<BoxCollider>()->Enabled());
  EXPECT_TRUE(bag->Get<Rigidbody>()->isKinematic);
  EXPECT_EQ(bag->Parent(), scene.anchor);
  ExpectNear(bag->Position(), scene.anchor->Position());
  EXPECT_TRUE(scene.containerMarker->ActiveSelf());

  // A second press while carrying changes nothing, whatever is named meanwhile.
  scene.gm->PickUpObject = other;
  scene.gm->PickUp();
  EXPECT_EQ(other->Parent(), nullptr);
  EXPECT_EQ(bag->Parent(), scene.anchor);
  // The carried bag, its collider off, no longer reaches the sensor.
  scene.Step(2);
  EXPECT_EQ(scene.ShownButtons(), "DropBtn");
}

TEST(Carrying, ABagPickedUpAtTheContainerGoesInAndCountsOnePoint) {
  Object *bag = nullptr, *container = nullptr;
  SensorScene scene([&](World& w) {
    bag = &SensorScene::TrashBag(w, "Bag", kBeside);
    container = &SensorScene::Near(w, "TrushBin", "Trigger", {-0.5f, 0.0f, 0.0f});
    container->Add<Identifier>().ObjectName = "TrushBin";
    container->Add<Highlight>();
  });
  EXPECT_FALSE(scene.Shown("TrushBinBtn"));
  EXPECT_FALSE(container->Get<Highlight>()->on);
  scene.gm->PickUp();
  // The player has not moved: the next step's stay report offers the container at once.
  scene.Step();
  EXPECT_EQ(scene.ShownButtons(), "DropBtn TrushBinBtn");
  EXPECT_TRUE(container->Get<Highlight>()->on);

  const Ref<Object> carried = bag;
  scene.gm->GarbageRemoveButton();
  EXPECT_FALSE(scene.gm->IsPickup);
  EXPECT_EQ(scene.ShownButtons(), "");
  EXPECT_FALSE(scene.containerMarker->ActiveSelf());
  EXPECT_EQ(scene.gm->Point, 1);
  EXPECT_EQ(scene.store.GetInt("Points", 0), 1);
  scene.Step();
  EXPECT_FALSE(carried) << "the bag is gone at the end of the frame";
  EXPECT_FALSE(scene.Shown("TrushBinBtn"));
  // A second press finds nothing carried.
  scene.gm->GarbageRemoveButton();
  EXPECT_EQ(scene.gm->Point, 1);
}

TEST(Carrying, TheBinTakesNothingButACarriedBag) {
  Object *box = nullptr, *bag = nullptr;
  SensorScene scene([&](World& w) {
    box = &SensorScene::StockBox(w, "Box", 1, kBeside);
    bag = &SensorScene::TrashBag(w, "Bag");
  });
  // A stock box stays in the player's hands.
  scene.gm->PickUp();
  scene.gm->GarbageRemoveButton();
  EXPECT_TRUE(scene.gm->IsPickup);
  EXPECT_EQ(box->Parent(), scene.anchor);
  EXPECT_TRUE(scene.Shown("DropBtn"));
  scene.gm->DropObject();

  // A bag only lying next to the player, though named for pick-up, is not carried: the bin
  // button left over from carrying must not take it from where it lies.
  scene.gm->PickUpObject = bag;
  scene.gm->GarbageRemoveButton();
  scene.Step();
  EXPECT_TRUE(Ref<Object>(bag));
  EXPECT_EQ(scene.gm->Point, 0);
}

TEST(Carrying, ABoxShowsItsProductsShelfPreviewAndTheShelfMarker) {
  Object* box = nullptr;
  SensorScene scene([&](World& w) { box = &SensorScene::StockBox(w, "Box", 1, kBeside); });
  scene.gm->PickUp();
  EXPECT_TRUE(scene.preview->ActiveSelf());
  EXPECT_FALSE(scene.shop->PurchasedItem[0].DummyObject->ActiveSelf());
  EXPECT_TRUE(scene.shop->ShopIndication->ActiveSelf());
  EXPECT_FALSE(scene.shop->Indication->ActiveSelf());
  EXPECT_FALSE(scene.containerMarker->ActiveSelf());
  EXPECT_EQ(box->Parent(), scene.anchor);
}

TEST(Carrying, DropThrowsWithOneImpulseForwardAndOneUpFromTheCamera) {
  Object* box = nullptr;
  SensorScene scene([&](World& w) { box = &SensorScene::StockBox(w, "Box", 1, kBeside); });
  box->Get<Rigidbody>()->mass = 2.0f;
  scene.gm->throwForce = 3;
  // Turned to face +x and tilted down: forward and up are no longer the world's axes.
  scene.player->transform.rotation = EulerDegrees({0.0f, 90.0f, 0.0f});
  scene.camera->transform.rotation = EulerDegrees({30.0f, 0.0f, 0.0f});
  scene.gm->PickUp();
  const glm::vec3 heldAt = box->Position();
  const glm::vec3 forward = scene.camera->Forward();
  const glm::vec3 up = scene.camera->Up();
  scene.gm->DropObject();

  ExpectNear(box->Get<Rigidbody>()->velocity, (forward + up) * 3.0f / 2.0f);
  EXPECT_FALSE(scene.gm->IsPickup);
  EXPECT_FALSE(scene.gm->PickUpObject);
  EXPECT_EQ(box->Parent(), nullptr);
  ExpectNear(box->Position(), heldAt);
  EXPECT_TRUE(CollidesAndMoves(*box));
  EXPECT_EQ(scene.ShownButtons(), "");
  // The preview goes, the shelf marker stays: the box still belongs on the shelf.
  EXPECT_FALSE(scene.preview->ActiveSelf());
  EXPECT_TRUE(scene.shop->ShopIndication->ActiveSelf());
}

TEST(Carrying, ADroppedBoxFallsStraightWithoutForceAndIsOfferedAgainOnTheFloor) {
  Object* box = nullptr;
  SensorScene scene([&](World& w) {
    Object& floor = w.Create("Floor");
    floor.transform.position = {0.0f, -0.5f, 0.0f};
    floor.Add<BoxCollider>().size = {20.0f, 1.0f, 20.0f};
    box = &SensorScene::StockBox(w, "Box", 1, {0.5f, 0.25f, 0.0f});
    box->transform.scale = glm::vec3(0.5f);
    // Solid, so that it rests on the floor; the sensor still hears it.
    box->Get<BoxCollider>()->isTrigger = false;
  });
  scene.gm->throwForce = 0;
  scene.gm->PickUp();
  const glm::vec3 heldAt = box->Position();
  scene.gm->DropObject();
  scene.Step(60);
  EXPECT_NEAR(box->Position().x, heldAt.x, 1e-4f);
  EXPECT_NEAR(box->Position().z, heldAt.z, 1e-4f);
  EXPECT_LT(box->Position().y, heldAt.y);
  EXPECT_TRUE(scene.Shown("PickUpBtn"));
  EXPECT_EQ(scene.gm->PickUpObject, box);
  EXPECT_FALSE(scene.preview->ActiveSelf());
  scene.gm->PickUp();
  EXPECT_EQ(box->Parent(), scene.anchor);
  EXPECT_TRUE(scene.preview->ActiveSelf());
}

TEST(Carrying, DroppingABagTakesTheContainerMarkerDown) {
  Object* bag = nullptr;
  SensorScene scene([&](World& w) { bag = &SensorScene::TrashBag(w, "Bag", kBeside); });
  scene.gm->PickUp();
  ASSERT_TRUE(scene.containerMarker->ActiveSelf());
  scene.gm->DropObject();
  EXPECT_FALSE(scene.containerMarker->ActiveSelf());
  EXPECT_TRUE(CollidesAndMoves(*bag));
}

TEST(Carrying, PlacingOnTheShelfHandsTheBoxOverStillKinematic) {
  Object* box = nullptr;
  SensorScene scene([&](World& w) { box = &SensorScene::StockBox(w, "Box", 1, kBeside); });
  scene.gm->PickUp();
  scene.gm->PlaceShopItem();
  EXPECT_FALSE(scene.gm->IsPickup);
  EXPECT_FALSE(scene.Shown("DropBtn"));
  EXPECT_EQ(box->Parent(), nullptr);
  EXPECT_TRUE(box->Get<BoxCollider>()->Enabled());
  EXPECT_TRUE(box->Get<Rigidbody>()->isKinematic);
  EXPECT_EQ(scene.gm->PickUpObject, box) << "the protein shop destroys it next";
}

TEST(Carrying, WithNothingToCarryTheOperationsChangeNothing) {
  SensorScene scene;
  scene.gm->PickUp();
  EXPECT_FALSE(scene.gm->IsPickup);
  scene.gm->DropObject();
  scene.gm->GarbageRemoveButton();
  EXPECT_FALSE(scene.gm->IsPickup);
  EXPECT_EQ(scene.ShownButtons(), "");
  EXPECT_FALSE(scene.containerMarker->ActiveSelf());
}

// The anchor reaches 0.9 ahead, further than a player pressed against a wall stands from it; a
// bag let go there must come down on the player's side, beside them, and never inside their body.
TEST(Carrying, ABagDroppedFacingAWallComesDownOnThePlayersSide) {
  struct Case {
    const char* what;
    float wallAhead;  // metres from the player's centre to the wall's face, straight ahead (+z)
  };
  for (const Case& c : {Case{"nose on the wall", 0.36f}, Case{"half a step off", 0.6f}}) {
    SCOPED_TRACE(c.what);
    Object* bag = nullptr;
    SensorScene scene([&](World& w) {
      bag = &SensorScene::TrashBag(w, "Bag", kBeside);
      Object& floor = w.Create("Floor");
      floor.transform.position = {0.0f, -0.5f, 0.0f};
      floor.Add<BoxCollider>().size = {40.0f, 1.0f, 40.0f};
      Object& wall = w.Create("Wall");
      wall.transform.position = {0.0f, 2.0f, c.wallAhead + 0.15f};
      wall.Add<BoxCollider>().size = {20.0f, 4.0f, 0.3f};
      // The player's own solid body, which a bag let go inside it would land on top of.
      auto& body = w.Find("FPSPlayer")->Add<CapsuleCollider>();
      body.radius = 0.35f;
      body.height = 1.8f;
      body.center = {0.0f, 0.9f, 0.0f};
      // A bag as the bin releases it: solid, half a metre a side.
      auto& box = *bag->Get<BoxCollider>();
      box.isTrigger = false;
      box.size = glm::vec3(0.5f);
    });
    scene.gm->throwForce = 4;
    scene.gm->PickUp();
    scene.gm->DropObject();
    scene.Step(150);
    EXPECT_LT(bag->Position().z, c.wallAhead) << "the bag went through the wall";
    EXPECT_LT(bag->Position().y, 0.5f) << "the bag lies on the floor";
  }
}

TEST(Carrying, InTheOpenABagIsLetGoAtTheAnchor) {
  Object* bag = nullptr;
  SensorScene scene([&](World& w) { bag = &SensorScene::TrashBag(w, "Bag", kBeside); });
  scene.gm->PickUp();
  const glm::vec3 anchor = scene.anchor->Position();
  scene.gm->DropObject();
  ExpectNear(bag->Position(), anchor);
}

}  // namespace
}  // namespace ih::test
