// The ad manager's life across scenes and the routing of rewarded-video events.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "ads/ads_scene.h"
#include "ads/store_manager.h"

namespace ih::test {
namespace {

// Both scenes build their own manager, so the two later loads each bring a newcomer that has to
// give way to the first.
TEST(AdsManagerLife, TheFirstManagerSurvivesSceneLoadsAndALaterOneRemovesItself) {
  World world;
  SimulatedAdNetwork ads(AdSimulationConfig{}, world.GetLog());
  WireAds(world, ads);
  const auto withManager = [](World& w, std::string&) {
    w.Create("AdsManager").Add<AdsManager>();
    return true;
  };
  world.RegisterScene("MainMenu", withManager);
  world.RegisterScene("GamePlay", withManager);
  std::string error;
  ASSERT_TRUE(world.LoadSceneNow("MainMenu", error));
  Frames(world, 1);
  AdsManager* first = AdsManager::adsManager.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ads.IsInitialized());
  for (const char* scene : {"GamePlay", "MainMenu"}) {
    world.LoadScene(scene);
    // Leaves time for the requested load to happen and for the newcomer to remove itself before
    // the managers are counted.
    Frames(world, 2);
    EXPECT_EQ(AdsManager::adsManager.Get(), first) << scene;
    int managers = 0;
    for (const auto& object : world.Objects()) managers += object->Has<AdsManager>();
    EXPECT_EQ(managers, 1) << scene;
  }
  // One subscription per event, however many managers came and went.
  EXPECT_EQ(ads.RewardedCompleted().SubscriberCount(), 1u);
  // Three managers have existed by now, so subscriptions left behind by the removed ones would
  // push these counts above 1.
  EXPECT_EQ(ads.InterstitialCompleted().SubscriberCount(), 1u);
}

// The game asks for its ads through core's requests: the surviving manager answers them, a copy
// that removed itself does not, and once the manager is gone nobody does.
TEST(AdsManagerLife, TheSurvivingManagerAnswersTheGamesAdRequestsWhileItLives) {
  // Held by pointer so that the test can end the world with reset() and still ask who answers
  // afterwards.
  auto world = std::make_unique<World>();
  SimulatedAdNetwork ads(AdSimulationConfig{}, world->GetLog());
  WireAds(*world, ads);
  AdsManager* first = nullptr;
  world->Build([&](World& w) {
    first = &w.Create("AdsManager").Add<AdsManager>();
    w.Create("SecondAdsManager").Add<AdsManager>();
  });
  Frames(*world, 1);
  // The copy was created second, so this fails if a later manager replaces the one already
  // answering.
  EXPECT_EQ(AdRequests::Current(), static_cast<AdRequests*>(first));
  world.reset();
  EXPECT_EQ(AdRequests::Current(), nullptr);
}

// There is no SetUp here, so a test must call Build() before it touches the scene's pointers.
struct RewardRouting : ::testing::Test, AdsScene {};

// Runs the whole path: the button's request puts a video on screen, Finish closes it and runs the
// frame that delivers the event, and the reward turns 4000 into 4100, both live and in the store.
TEST_F(RewardRouting, InTheGameACompletedVideoPaysTheLiveCash) {
  Build();
  reward->ShowRewardedAd();
  ASSERT_TRUE(ads->IsShowing());
  Finish();
  EXPECT_TRUE(Logged("Reward Given"));
  EXPECT_EQ(gm->YourCash, 4100);
  EXPECT_EQ(store.GetInt("cash"), 4100);
  EXPECT_TRUE(rewardButton->interactable);
  EXPECT_FALSE(reward->IsRoutineRunning("CheckAdNotFailed"));
}

// Both receivers are present and the handler is called directly, with no video. The stored 50
// becomes 150 while the live 4000 stays, which shows that only the menu's receiver paid.
TEST_F(RewardRouting, TheMenusReceiverIsTriedFirst) {
  Build();
  Object& menuStore = world->Create("StoreManager");
  StoreManager& storeManager = menuStore.Add<StoreManager>();
  storeManager.DoubleRewardButton = rewardButton;
  Frames(*world, 1);
  store.SetInt("cash", 50);
  manager->RewardedAdCompletedHandler(AdNetwork::AppLovin, kDefaultPlacement);
  EXPECT_EQ(store.GetInt("cash"), 150);
  EXPECT_EQ(gm->YourCash, 4000);
}

// Takes the receivers away in two steps: first the game manager loses its reward object, then the
// game manager itself is destroyed. The interstitial's completion is still logged, but with no
// game left there is no reset to log.
TEST_F(RewardRouting, EventsWithNoLiveReceiverChangeNothing) {
  Build();
  gm->rewardedAdObj = nullptr;
  manager->RewardedAdCompletedHandler(AdNetwork::AppLovin, kDefaultPlacement);
  manager->RewardedAdSkippedHandler(AdNetwork::AppLovin, kDefaultPlacement);
  EXPECT_EQ(gm->YourCash, 4000);
  world->Destroy(gm->GetObject());
  Frames(*world, 1);
  manager->RewardedAdCompletedHandler(AdNetwork::AppLovin, kDefaultPlacement);
  manager->ISAdCompleted(AdNetwork::Default, kDefaultPlacement);
  EXPECT_TRUE(Logged("IS Ad Completed"));
  EXPECT_FALSE(Logged("Reseting Ads"));
}

// The skip must still release the button, since it is the next press that hides the panel.
TEST_F(RewardRouting, ASkipShowsTheSkippedPanelPaysNothingAndAPressHidesItAgain) {
  Build();
  reward->ShowRewardedAd();
  Skip();
  EXPECT_TRUE(Logged("Rewarded ad was skipped. The user should NOT be rewarded."));
  EXPECT_EQ(gm->YourCash, 4000);
  EXPECT_TRUE(skipped->ActiveSelf());
  EXPECT_TRUE(rewardButton->interactable);
  reward->ShowRewardedAd();
  EXPECT_FALSE(skipped->ActiveSelf());
}

// The reward is 100 and only 10 are left below INT_MAX, so a plain addition would overflow; the
// sum has to stop at the limit.
TEST_F(RewardRouting, ARewardAtTheTopOfTheCashRangeStaysThere) {
  Build();
  gm->YourCash = INT_MAX - 10;
  reward->GiveReward();
  EXPECT_EQ(gm->YourCash, INT_MAX);
}

}  // namespace
}  // namespace ih::test
