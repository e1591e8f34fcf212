// Paint, floor and frames: the purchases, their refusals, the fills, what a restart restores,
// and stored values that name nothing in the catalogue.
#include <gtest/gtest.h>

#include "decoration/decoration_scene.h"

namespace ih::test {
namespace {

using PaintAndFloor = DecorationScene;

// ---- A fresh game ----------------------------------------------------------------------------

TEST_F(PaintAndFloor, AFreshGameShowsUnpaintedWallsTheScenesFloorAndNoFrames) {
  Start();
  for (MeshRenderer* wall : wallLooks) wall->SetMaterial(world->Materials().Get("scene_look"));
  Seconds(0.05f);
  EXPECT_EQ(WallColour(0), "scene_look");  // walls take their colour a tenth of a second in
  Seconds(0.1f);
  for (int wall = 0; wall < kWalls; ++wall) EXPECT_EQ(WallColour(wall), "wall") << wall;
  EXPECT_EQ(Floor(), "tiles");
  for (SpriteRenderer* slot : slots) EXPECT_FALSE(Shown(&slot->GetObject()));
  EXPECT_EQ(paint->frameCounter, 0);
  EXPECT_EQ(paint->paintIndex, 0);
}

// The decoration page reads its prices from the catalogue, so a price changed in the scene data
// is the price the player reads.
TEST_F(PaintAndFloor, ThePageShowsThePricesTheCatalogueCharges) {
  Start();
  EXPECT_EQ(paintPrice->values, (std::vector<std::string>{"70"}));
  EXPECT_EQ(floorPrice->values, (std::vector<std::string>{"300"}));
  for (std::size_t i = 0; i < kFramePrices.size(); ++i)
    EXPECT_EQ(framePrices[i]->text, std::to_string(kFramePrices[i])) << i;
}

// ---- Buying paint ----------------------------------------------------------------------------

struct PurchaseCase {
  const char* name;
  int cash;
  bool buys;
};

class PaintPurchase : public DecorationScene, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PaintPurchase, SeventyBuysAnyColourAndLessShowsNotEnoughCash) {
  Start();
  SetCash(GetParam().cash);
  paint->PaintBtn(2);
  if (GetParam().buys) {
    EXPECT_EQ(gm->YourCash, GetParam().cash - PaintInventery::kPaintPrice);
    EXPECT_EQ(store.GetInt("cash", -1), gm->YourCash);
    EXPECT_EQ(paint->paintIndex, 2);
    EXPECT_EQ(store.GetInt("IspurchasedPaint", 0), 1);
    EXPECT_EQ(store.GetInt("PaintIndex", 0), 2);
    EXPECT_TRUE(Shown(bought));
    EXPECT_TRUE(Shown(notification));
    EXPECT_EQ(notificationText->Term(), "Now go near walls for paint");
    EXPECT_FALSE(Shown(notCash));
    EXPECT_EQ(gm->Point, 0);  // paint earns no points
  } else {
    EXPECT_TRUE(Shown(notCash));
    EXPECT_EQ(gm->YourCash, GetParam().cash);
    EXPECT_FALSE(store.HasKey("IspurchasedPaint"));
    EXPECT_FALSE(store.HasKey("PaintIndex"));
    EXPECT_EQ(paint->paintIndex, 0);
    EXPECT_FALSE(Shown(bought));
  }
}

INSTANTIATE_TEST_SUITE_P(Cash, PaintPurchase,
                         ::testing::Values(PurchaseCase{"Exactly70", 70, true},
                                           PurchaseCase{"Plenty", 500, true},
                                           PurchaseCase{"Only69", 69, false},
                                           PurchaseCase{"InDebt", -20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Painting --------------------------------------------------------------------------------

TEST_F(PaintAndFloor, PaintingBeforeAnyPaintIsBoughtOnlyWarns) {
  Start();
  StandAtWall(0);
  paint->PaintBtn();
  EXPECT_TRUE(Shown(warning));
  EXPECT_FALSE(paint->Isslider);
  EXPECT_FALSE(Shown(&slider->GetObject()));
  Seconds(3.0f);
  EXPECT_FALSE(store.HasKey("IsColorchange10"));
}

TEST_F(PaintAndFloor, AWallFillTakesTwoSecondsAndPaintsTheWallLastStoodAt) {
  Start();
  SetCash(1000);
  paint->PaintBtn(3);
  StandAtWall(0);
  paint->PaintBtn();
  EXPECT_TRUE(Shown(&slider->GetObject()));
  Seconds(1.0f);
  EXPECT_NEAR(slider->fillAmount, 0.5f, 0.02f);
  // The player walks on to another wall during the fill: that is the wall last stood at.
  StandAtWall(1);
  Seconds(0.9f);
  EXPECT_EQ(WallColour(1), "wall");
  Seconds(0.2f);
  EXPECT_FALSE(paint->Isslider);
  EXPECT_FALSE(Shown(&slider->GetObject()));
  EXPECT_EQ(WallColour(1), "paint_c");
  EXPECT_EQ(WallColour(0), "wall");
  EXPECT_EQ(store.GetInt("IsColorchange11", -1), 3);
  EXPECT_FALSE(store.HasKey("IsColorchange10"));
  EXPECT_EQ(gm->YourCash, 1000 - PaintInventery::kPaintPrice);  // painting itself is free
}

TEST_F(PaintAndFloor, PaintedWallsKeepTheirColoursAfterARestartAndTheOthersStayUnpainted) {
  Start();
  SetCash(1000);
  paint->PaintBtn(1);
  StandAtWall(0);
  paint->PaintBtn();
  Seconds(2.2f);
  paint->PaintBtn(2);
  StandAtWall(2);
  paint->PaintBtn();
  Seconds(2.2f);

  Start();
  Seconds(0.2f);
  EXPECT_EQ(WallColour(0), "paint_a");
  EXPECT_EQ(WallColour(1), "wall");
  EXPECT_EQ(WallColour(2), "paint_b");
  EXPECT_EQ(paint->paintIndex, 2);  // the paint last bought is still the one walls take
}

// ---- Floors ----------------------------------------------------------------------------------

class FloorPurchase : public DecorationScene, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(FloorPurchase, TheFloorPriceBuysAFillAndLessShowsNotEnoughCash) {
  Start();
  SetCash(GetParam().cash);
  computerScreen->SetActive(true);
  paint->Groundtexture(2);
  if (!GetParam().buys) {
    EXPECT_TRUE(Shown(notCash));
    EXPECT_EQ(gm->YourCash, GetParam().cash);
    EXPECT_FALSE(paint->Isslider);
    EXPECT_FALSE(store.HasKey("Gcounter"));
    EXPECT_TRUE(Shown(computerScreen));
    return;
  }
  EXPECT_EQ(gm->YourCash, GetParam().cash - kFloorPrice);
  EXPECT_EQ(gm->Point, PaintInventery::kFloorPoints);
  EXPECT_TRUE(Logged("working......"));
  EXPECT_TRUE(Shown(floorCamera));
  EXPECT_FALSE(Shown(player));
  EXPECT_FALSE(Shown(joystick));
  EXPECT_FALSE(Shown(computerScreen));
  Seconds(1.0f);
  EXPECT_EQ(Floor(), "tiles");  // laid only when the fill is full
  Seconds(1.1f);
  EXPECT_EQ(Floor(), "marble");
  EXPECT_FALSE(Shown(&slider->GetObject()));
  EXPECT_TRUE(Shown(bought));
  EXPECT_TRUE(Shown(joystick));
  EXPECT_EQ(store.GetInt("Gtexture", -1), 2);
  EXPECT_EQ(store.GetInt("Gcounter", -1), 1);
  // A second on, the computer screen and the player come back and the floor camera goes.
  EXPECT_TRUE(Shown(floorCamera));
  Seconds(1.05f);
  EXPECT_FALSE(Shown(floorCamera));
  EXPECT_TRUE(Shown(player));
  EXPECT_TRUE(Shown(computerScreen));
  EXPECT_FALSE(Shown(computerButton));
}

INSTANTIATE_TEST_SUITE_P(Cash, FloorPurchase,
                         ::testing::Values(PurchaseCase{"ExactlyThePrice", 300, true},
                                           PurchaseCase{"Plenty", 1000, true},
                                           PurchaseCase{"OneShort", 299, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The price is taken when the fill starts; a scene left before it ends must not take the money
// for nothing, so the floor paid for is the one the next start lays.
TEST_F(PaintAndFloor, AFloorPaidForAndLeftDuringItsFillIsLaidAtTheNextStart) {
  Start();
  SetCash(300);
  paint->Groundtexture(1);
  Seconds(0.5f);
  ASSERT_TRUE(paint->Isslider);

  Start();
  EXPECT_EQ(Floor(), "wood");
  EXPECT_EQ(gm->YourCash, 0);
  EXPECT_EQ(gm->Point, PaintInventery::kFloorPoints);
  EXPECT_FALSE(paint->Isslider);
}

TEST_F(PaintAndFloor, AFloorBoughtDuringAWallFillTakesItOverAndThatWallStaysUnpainted) {
  Start();
  SetCash(1000);
  paint->PaintBtn(1);
  StandAtWall(0);
  paint->PaintBtn();
  Seconds(1.5f);
  paint->Groundtexture(1);
  EXPECT_TRUE(paint->isGrounded);
  EXPECT_FLOAT_EQ(paint->targetValue, 0.0f);
  Seconds(2.2f);
  EXPECT_EQ(Floor(), "wood");
  EXPECT_EQ(WallColour(0), "wall");
  EXPECT_FALSE(store.HasKey("IsColorchange10"));
}

// ---- Frames ----------------------------------------------------------------------------------

TEST_F(PaintAndFloor, FramesFillTheSlotsInOrderAndHangThereAgainAfterARestart) {
  Start();
  SetCash(1000);
  for (const int picture : {3, 0, 3}) paint->decrationBTN(picture);
  EXPECT_EQ(gm->YourCash, 1000 - 200 - 120 - 200);
  EXPECT_EQ(gm->Point, 3 * PaintInventery::kFramePoints);
  EXPECT_TRUE(Shown(bought));

  Start();
  EXPECT_EQ(paint->frameCounter, 3);
  const char* hung[] = {"picture3", "picture0", "picture3"};
  for (int slot = 0; slot < kSlots; ++slot) {
    EXPECT_TRUE(Shown(&slots[static_cast<std::size_t>(slot)]->GetObject())) << slot;
    EXPECT_EQ(slots[static_cast<std::size_t>(slot)]->sprite, hung[slot]) << slot;
  }
}

TEST_F(PaintAndFloor, AFrameWithoutASlotLeftIsRefusedWithoutChargeOrMessage) {
  Start();
  SetCash(1000);
  for (int i = 0; i < kSlots; ++i) paint->decrationBTN(0);
  bought->SetActive(false);
  const int cash = gm->YourCash;
  paint->decrationBTN(1);
  EXPECT_EQ(gm->YourCash, cash);
  EXPECT_EQ(paint->frameCounter, kSlots);
  EXPECT_EQ(store.GetInt("frameCounter", -1), kSlots);
  EXPECT_FALSE(Shown(bought));
  EXPECT_FALSE(Shown(notCash));
  EXPECT_FALSE(Shown(noMoreSpace));
}

// Short of cash is said the same way for every purchase: "no more space" would send the player
// looking for a wall that is not full.
TEST_F(PaintAndFloor, AFrameWithoutEnoughCashShowsNotEnoughCashNotNoMoreSpace) {
  Start();
  SetCash(149);
  paint->decrationBTN(1);
  EXPECT_TRUE(Shown(notCash));
  EXPECT_FALSE(Shown(noMoreSpace));
  EXPECT_EQ(gm->YourCash, 149);
  EXPECT_EQ(paint->frameCounter, 0);
  EXPECT_FALSE(store.HasKey("frameCounter"));
  EXPECT_FALSE(Shown(&slots[0]->GetObject()));
  notCash->SetActive(false);
  SetCash(150);
  paint->decrationBTN(1);  // exactly the price
  EXPECT_EQ(gm->YourCash, 0);
  EXPECT_EQ(slots[0]->sprite, "picture1");
}

// ---- Stored values from outside the catalogue ------------------------------------------------

struct StoredCase {
  const char* name;
  const char* key;
  int stored;
};

class StoredIndex : public DecorationScene, public ::testing::WithParamInterface<StoredCase> {};

// The store is a file outside the game's hands: an index that names nothing is brought inside
// the catalogue and logged, never used as it stands.
TEST_P(StoredIndex, IsKeptInsideTheCatalogueAndLogged) {
  const StoredCase& c = GetParam();
  store.SetInt("frameCounter", 2);
  store.SetInt("frameIndex0", 1);
  store.SetInt("frameIndex1", 2);
  store.SetInt("Gcounter", 1);
  store.SetInt("Gtexture", 1);
  store.SetInt("PaintIndex", 1);
  store.SetInt(c.key, c.stored);
  Start();
  Seconds(0.2f);
  EXPECT_TRUE(Logged(std::string(c.key) + " " + std::to_string(c.stored) + " in the store is outside"))
      << world->GetLog().Lines().size();
  EXPECT_GE(paint->paintIndex, 0);
  EXPECT_LT(paint->paintIndex, static_cast<int>(kColours.size()));
  EXPECT_GE(paint->frameCounter, 0);
  EXPECT_LE(paint->frameCounter, kSlots);
  for (int slot = 0; slot < paint->frameCounter; ++slot)
    EXPECT_EQ(slots[static_cast<std::size_t>(slot)]->sprite.rfind("picture", 0), 0u) << slot;
  EXPECT_NE(Floor(), "");
  for (int wall = 0; wall < kWalls; ++wall) EXPECT_NE(WallColour(wall), "") << wall;
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredIndex,
                         ::testing::Values(StoredCase{"MoreFramesThanSlots", "frameCounter", 99},
                                           StoredCase{"NegativeFrameCount", "frameCounter", -3},
                                           StoredCase{"PictureBeyondTheCatalogue", "frameIndex1", 40},
                                           StoredCase{"NegativePicture", "frameIndex0", -1},
                                           StoredCase{"FloorBeyondTheTextures", "Gtexture", 7},
                                           StoredCase{"NegativeFloor", "Gtexture", -2},
                                           StoredCase{"PaintBeyondTheColours", "PaintIndex", 12},
                                           StoredCase{"WallColourBeyondTheColours", "IsColorchange11", 9},
                                           StoredCase{"NegativeWallColour", "IsColorchange12", -5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintAndFloor, ClampedValuesLandOnTheNearestEnd) {
  store.SetInt("frameCounter", 99);
  store.SetInt("Gcounter", 1);
  store.SetInt("Gtexture", 7);
  store.SetInt("PaintIndex", -4);
  store.SetInt("IsColorchange10", 9);
  Start();
  Seconds(0.2f);
  EXPECT_EQ(paint->frameCounter, kSlots);
  EXPECT_EQ(Floor(), kFloors.back());
  EXPECT_EQ(paint->paintIndex, 0);
  EXPECT_EQ(WallColour(0), "wall");  // a wall falls back to the unpainted look
}

}  // namespace
}  // namespace ih::test
