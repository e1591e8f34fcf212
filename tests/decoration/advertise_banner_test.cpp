// The advertising boards inside the gym: the image bought at a board, its refusals, the
// shorter customer interval it buys and its floor, and the image shown again after a restart.
#include <gtest/gtest.h>

#include "decoration/decoration_scene.h"

namespace ih::test {
namespace {

using AdvertisingBoard = DecorationScene;

TEST_F(AdvertisingBoard, FifteenPutsTheImageOnBothFacesAndTakesASecondOffTheInterval) {
  store.SetFloat("CustomerSpwnTimer", 15.0f);
  Start();
  StandAtBoard();
  SetCash(PaintInventery::kAdvertPrice);
  paint->ApplyAdvertiseImage();
  EXPECT_EQ(gm->YourCash, 0);
  EXPECT_TRUE(Shown(&boardFront->GetObject()));
  EXPECT_TRUE(Shown(&boardBack->GetObject()));
  EXPECT_EQ(boardFront->sprite, "advert");
  EXPECT_EQ(boardBack->sprite, "advert");
  EXPECT_EQ(store.GetInt("AdvertiseBanner4", 0), 1);
  EXPECT_FLOAT_EQ(shop->CustomerSpwnTimer, 14.0f);
  EXPECT_FLOAT_EQ(store.GetFloat("CustomerSpwnTimer", 0.0f), 14.0f);

  // The store reads the shorter interval at the next start.
  Start();
  EXPECT_FLOAT_EQ(shop->CustomerSpwnTimer, 14.0f);
}

TEST_F(AdvertisingBoard, FourteenShowsNotEnoughCashAndChangesNothing) {
  store.SetFloat("CustomerSpwnTimer", 15.0f);
  Start();
  StandAtBoard();
  SetCash(14);
  paint->ApplyAdvertiseImage();
  EXPECT_TRUE(Shown(notCash));
  EXPECT_EQ(gm->YourCash, 14);
  EXPECT_FALSE(Shown(&boardFront->GetObject()));
  EXPECT_FALSE(store.HasKey("AdvertiseBanner4"));
  EXPECT_FLOAT_EQ(store.GetFloat("CustomerSpwnTimer", 0.0f), 15.0f);
}

TEST_F(AdvertisingBoard, APressAwayFromAnyBoardDoesNothing) {
  Start();
  SetCash(100);
  paint->ApplyAdvertiseImage();
  paint->AdvertiseBoard = walls[0];  // an object that is no board
  paint->ApplyAdvertiseImage();
  EXPECT_EQ(gm->YourCash, 100);
  EXPECT_FALSE(Shown(notCash));
}

struct FloorCase {
  const char* name;
  float stored, after;
};

class IntervalFloor : public DecorationScene, public ::testing::WithParamInterface<FloorCase> {};

// Every press takes a second off; customers arrive at that period, so it stays at the store's
// floor however many boards are bought.
TEST_P(IntervalFloor, NoNumberOfBoardsTakesTheIntervalBelowTheFloor) {
  store.SetFloat("CustomerSpwnTimer", GetParam().stored);
  Start();
  StandAtBoard();
  SetCash(1000);
  paint->ApplyAdvertiseImage();
  EXPECT_FLOAT_EQ(shop->CustomerSpwnTimer, GetParam().after);
  EXPECT_FLOAT_EQ(store.GetFloat("CustomerSpwnTimer", 0.0f), GetParam().after);
  EXPECT_GE(store.GetFloat("CustomerSpwnTimer", 0.0f), ShopSystem::kMinCustomerInterval);
}

INSTANTIATE_TEST_SUITE_P(Intervals, IntervalFloor,
                         ::testing::Values(FloorCase{"WellAbove", 15.0f, 14.0f},
                                           FloorCase{"OneAbove", 2.0f, 1.0f},
                                           FloorCase{"HalfAbove", 1.5f, 1.0f},
                                           FloorCase{"AtTheFloor", 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisingBoard, EveryPressCostsAgainAndTakesAnotherSecond) {
  store.SetFloat("CustomerSpwnTimer", 15.0f);
  Start();
  StandAtBoard();
  SetCash(45);
  for (int i = 0; i < 3; ++i) paint->ApplyAdvertiseImage();
  EXPECT_EQ(gm->YourCash, 0);
  EXPECT_FLOAT_EQ(store.GetFloat("CustomerSpwnTimer", 0.0f), 12.0f);
}

TEST_F(AdvertisingBoard, ABoughtImageIsShownAgainAFifthOfASecondAfterTheStart) {
  store.SetInt("AdvertiseBanner4", 1);
  Start();
  EXPECT_FALSE(Shown(&boardFront->GetObject()));
  Seconds(0.15f);
  EXPECT_FALSE(Shown(&boardFront->GetObject()));
  Seconds(0.1f);
  EXPECT_TRUE(Shown(&boardFront->GetObject()));
  EXPECT_TRUE(Shown(&boardBack->GetObject()));
  EXPECT_EQ(boardBack->sprite, "advert");
}

TEST_F(AdvertisingBoard, AnotherBoardsImageIsNotThisOnes) {
  store.SetInt("AdvertiseBanner0", 1);
  Start();
  Seconds(0.3f);
  EXPECT_FALSE(Shown(&boardFront->GetObject()));
}

}  // namespace
}  // namespace ih::test
