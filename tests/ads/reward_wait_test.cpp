// The rewarded-video buttons of both scenes: pending while a request runs, freed by its result or
// by the 4 s safety wait, and never locked for good.
#include <gtest/gtest.h>

#include "ads/ads_scene.h"
#include "ads/store_manager.h"

namespace ih::test {
namespace {

// The menu scene's offer: the ad manager, the store's reward part and its panels.
struct MenuOffer : ::testing::Test {
  MemorySettingsStore store;
  std::unique_ptr<SimulatedAdNetwork> ads;
  std::unique_ptr<World> world;
  StoreManager* offer = nullptr;
  Button* button = nullptr;
  Object *claimed = nullptr, *skipped = nullptr;

  void SetUp() override {
    world = std::make_unique<World>();
    ads = std::make_unique<SimulatedAdNetwork>(AdSimulationConfig{}, world->GetLog());
    world->SetSettings(&store);
    WireAds(*world, *ads);
    world->Build([&](World& w) {
      w.Create("AdsManager").Add<AdsManager>();
      button = &w.Create("DoubleRewardButton").Add<Button>();
      claimed = AdsScene::Hidden(w, "RewardClaimpnl");
      skipped = AdsScene::Hidden(w, "RewardedAdSkipPnl");
      offer = &w.Create("StoreManager").Add<StoreManager>();
      offer->DoubleRewardButton = button;
      offer->RewardClaimpnl = claimed;
      offer->RewardedAdSkipPnl = skipped;
    });
    Frames(*world, 1);
  }
  void Seconds(float seconds) { Frames(*world, static_cast<int>(seconds / kFrame + 0.5f)); }
};

TEST_F(MenuOffer, ACompletedVideoAddsAHundredToTheStoredCashAndShowsTheClaim) {
  offer->ShowRewardedAd();
  EXPECT_FALSE(button->interactable);
  ads->Finish();
  Frames(*world, 1);
  EXPECT_EQ(store.GetInt("cash", -1), 100) << "a missing cash reads 0";
  EXPECT_TRUE(claimed->ActiveSelf());
  EXPECT_TRUE(button->interactable);
  offer->ShowRewardedAd();
  ads->Finish();
  Frames(*world, 1);
  EXPECT_EQ(store.GetInt("cash"), 200);
}

TEST_F(MenuOffer, ASkippedVideoPaysNothingAndShowsTheSkippedPanel) {
  store.SetInt("cash", 5000);
  offer->ShowRewardedAd();
  ads->Skip();
  Frames(*world, 1);
  EXPECT_EQ(store.GetInt("cash"), 5000);
  EXPECT_TRUE(skipped->ActiveSelf());
  EXPECT_FALSE(claimed->ActiveSelf());
  EXPECT_TRUE(button->interactable);
}

TEST_F(MenuOffer, WithNoVideoTheButtonComesBackAfterFourSeconds) {
  ads->SetNext(AdType::Rewarded, AdBehaviour::Empty);
  offer->ShowRewardedAd();
  Seconds(3.9f);
  EXPECT_FALSE(button->interactable);
  Seconds(0.2f);
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(claimed->ActiveSelf());
  EXPECT_FALSE(skipped->ActiveSelf());
}

struct GameOffer : ::testing::Test, AdsScene {
  void SetUp() override { Build(); }
};

// No video to show (none ready, or one that fails to show): nothing is shown, the button is
// pending for 4 s, whether the game runs or is paused.
struct NoVideo {
  const char* name;
  AdBehaviour behaviour;
  float timeScale;
};

class NoVideoTest : public GameOffer, public ::testing::WithParamInterface<NoVideo> {};

TEST_P(NoVideoTest, TheButtonIsPendingForFourSecondsAndThenPressable) {
  ads->SetNext(AdType::Rewarded, GetParam().behaviour);
  world->GetTime().SetTimeScale(GetParam().timeScale);
  reward->ShowRewardedAd();
  EXPECT_FALSE(ads->IsShowing());
  Seconds(3.9f);
  EXPECT_FALSE(rewardButton->interactable);
  Seconds(0.2f);
  EXPECT_TRUE(rewardButton->interactable);
  EXPECT_FALSE(skipped->ActiveSelf());
  EXPECT_EQ(gm->YourCash, 4000);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoVideoTest,
                         ::testing::Values(NoVideo{"Empty", AdBehaviour::Empty, 1.0f},
                                           NoVideo{"Error", AdBehaviour::Error, 1.0f},
                                           NoVideo{"EmptyWhilePaused", AdBehaviour::Empty, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameOffer, APressAfterASkipIsNotFreedByTheEarlierWait) {
  reward->ShowRewardedAd();
  Skip();
  ASSERT_TRUE(rewardButton->interactable);
  Seconds(3.0f);  // the first press's wait has about a second left
  ads->SetNext(AdType::Rewarded, AdBehaviour::Empty);
  reward->ShowRewardedAd();
  Seconds(2.0f);
  EXPECT_FALSE(rewardButton->interactable) << "the first press's wait freed the second request";
  Seconds(2.1f);
  EXPECT_TRUE(rewardButton->interactable);
}

TEST_F(GameOffer, AWaitCutShortByHidingTheOfferGivesTheButtonBack) {
  ads->SetNext(AdType::Rewarded, AdBehaviour::Empty);
  reward->ShowRewardedAd();
  reward->GetObject().SetActive(false);
  Seconds(5.0f);
  reward->GetObject().SetActive(true);
  EXPECT_TRUE(rewardButton->interactable);
}

}  // namespace
}  // namespace ih::test
