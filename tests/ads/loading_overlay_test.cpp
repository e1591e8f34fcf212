// The loading overlay before an interstitial: its timings, what it hides and gives back, and the
// direct requests.
#include <gtest/gtest.h>

#include "ads/ads_scene.h"

namespace ih::test {
namespace {

struct OverlayTest : ::testing::Test, AdsScene {
  void SetUp() override { Build(); }
  void PutUp() {
    gm->loadadNotification();
    Frames(*world, 1);
  }
};

TEST_F(OverlayTest, AReadyInterstitialIsAskedForOnceAt1_5sAndItsCompletionPutsThePlayerBack) {
  PutUp();
  EXPECT_TRUE(overlay->ActiveSelf());
  EXPECT_FALSE(player->ActiveSelf());
  EXPECT_TRUE(loadingCam->ActiveSelf());
  Seconds(1.4f);
  EXPECT_FALSE(ads->IsShowing());
  Seconds(0.2f);
  ASSERT_TRUE(ads->IsShowing());
  EXPECT_EQ(ads->OnScreen()->network, AdNetwork::Default);
  EXPECT_TRUE(gm->isadshown);
  Finish();
  EXPECT_TRUE(Logged("IS Ad Completed"));
  EXPECT_TRUE(Logged("Reseting Ads"));
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_TRUE(player->ActiveSelf());
  EXPECT_FALSE(loadingCam->ActiveSelf());
  EXPECT_FALSE(gm->isloadingAd);
  EXPECT_FALSE(gm->isadshown);
  EXPECT_EQ(gm->adTimer, 0.0f);
}

TEST_F(OverlayTest, TheDefaultNetworkWithNoAdFallsBackToAdMob) {
  ads->SetNext(AdType::Interstitial, AdBehaviour::Empty, AdNetwork::Default);
  PutUp();
  Seconds(1.6f);
  ASSERT_TRUE(ads->IsShowing());
  EXPECT_EQ(ads->OnScreen()->network, AdNetwork::AdMob);
}

// A failed request takes the overlay down at the 1.5 s mark and leaves nothing behind: the next
// overlay asks again at its own 1.5 s mark instead of hiding the player for 4 s with no ad.
struct FailedRequest {
  const char* name;
  AdBehaviour behaviour;
  bool errorLogged;
};

class FailedRequestTest : public OverlayTest, public ::testing::WithParamInterface<FailedRequest> {};

TEST_P(FailedRequestTest, TakesTheOverlayDownAtOnceAndTheNextOverlayAsksAgain) {
  ads->SetNext(AdType::Interstitial, GetParam().behaviour);
  PutUp();
  Seconds(1.6f);
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_TRUE(player->ActiveSelf());
  EXPECT_FALSE(loadingCam->ActiveSelf());
  EXPECT_FALSE(gm->isadshown);
  EXPECT_EQ(Logged("Some Ad Error Occoured"), GetParam().errorLogged);

  ads->SetNext(AdType::Interstitial, AdBehaviour::Ready);
  PutUp();
  Seconds(1.6f);
  EXPECT_TRUE(ads->IsShowing()) << "the second overlay asked for no interstitial";
}

INSTANTIATE_TEST_SUITE_P(Behaviours, FailedRequestTest,
                         ::testing::Values(FailedRequest{"empty", AdBehaviour::Empty, false},
                                           FailedRequest{"error", AdBehaviour::Error, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A package that shows its interstitial but never reports it closed.
class SilentPackage final : public AdsPackage {
 public:
  AdResult Initialize() override { return AdResult::Ok(); }
  bool IsInitialized() const override { return true; }
  bool IsInterstitialReady(AdNetwork) const override { return true; }
  AdResult LoadInterstitial(AdNetwork) override { return AdResult::Ok(); }
  AdResult ShowInterstitial(AdNetwork, std::string_view) override {
    ++shown;
    return AdResult::Ok();
  }
  AdResult ShowBanner(AdNetwork, BannerPosition, BannerSize) override { return AdResult::Ok(); }
  AdResult HideBanner(AdNetwork) override { return AdResult::Ok(); }
  bool IsRewardedReady(AdNetwork) const override { return false; }
  AdResult ShowRewarded(AdNetwork, std::string_view) override { return AdResult::Ok(); }
  bool IsShowing() const override { return false; }
  void DeliverEvents() override {}
  int shown = 0;
};

TEST_F(OverlayTest, WithoutACompletionTheCapTakesTheOverlayDownAt4s) {
  SilentPackage silent;
  world->SetAds(&silent);
  PutUp();
  Seconds(3.9f);
  EXPECT_EQ(silent.shown, 1);
  EXPECT_TRUE(overlay->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_TRUE(player->ActiveSelf());
  EXPECT_EQ(silent.shown, 1) << "one interstitial per overlay";
  world->SetAds(ads.get());
}

TEST_F(OverlayTest, ThePausedGameHoldsTheOverlaysTimer) {
  PutUp();
  world->GetTime().SetTimeScale(0.0f);
  Seconds(3.0f);
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_TRUE(overlay->ActiveSelf());
}

TEST_F(OverlayTest, ACompletionWithNoOverlayUpTakesNothingTheOverlayDidNotHide) {
  gm->UIBtn(0);  // pause: the pause panel hides the player, shows its camera, asks for an ad
  Frames(*world, 1);
  ASSERT_TRUE(ads->IsShowing());
  Finish();
  EXPECT_TRUE(Logged("Reseting Ads"));
  EXPECT_TRUE(paused->ActiveSelf());
  EXPECT_FALSE(player->ActiveSelf()) << "the player came back behind the pause panel";
  EXPECT_TRUE(loadingCam->ActiveSelf()) << "the pause panel lost its camera";
  gm->UIBtn(1);
  EXPECT_TRUE(player->ActiveSelf());
}

TEST_F(OverlayTest, AnOverlayThatEndsDuringThePauseLeavesThePlayerToThePausePanel) {
  PutUp();
  Seconds(0.5f);
  gm->UIBtn(0);  // the pause's own interstitial comes first
  Frames(*world, 1);
  ASSERT_TRUE(ads->IsShowing());
  Finish();
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_FALSE(player->ActiveSelf());
  EXPECT_TRUE(loadingCam->ActiveSelf());
}

TEST_F(OverlayTest, APlayerThatAnotherViewHidesStaysHiddenWhenTheOverlayGoes) {
  // The naming flight (or the billboard view, or a floor fill) has the player hidden behind its
  // own camera when the overlay comes up, or hides it while the overlay is up.
  PutUp();
  otherView->SetActive(true);
  Seconds(1.6f);
  Finish();
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_FALSE(player->ActiveSelf());
  EXPECT_FALSE(loadingCam->ActiveSelf()) << "the overlay's camera would cover the other view";

  player->SetActive(false);
  PutUp();
  otherView->SetActive(false);
  Seconds(1.6f);
  Finish();
  EXPECT_FALSE(player->ActiveSelf()) << "the overlay gave back a player it had not hidden";
}

TEST_F(OverlayTest, WithoutAnAdManagerTheOverlayGoesAtTheRequestMark) {
  Build(false);
  PutUp();
  Seconds(1.6f);
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_TRUE(player->ActiveSelf());
  gm->Adloading();  // the pause's request finds no manager and does nothing
  EXPECT_FALSE(ads->IsShowing());
}

TEST_F(OverlayTest, TheRewardButtonTakesTheOverlayDownBeforeAskingForItsVideo) {
  PutUp();
  Seconds(0.5f);
  reward->ShowRewardedAd();
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_TRUE(player->ActiveSelf());
  ASSERT_TRUE(ads->IsShowing());
  EXPECT_EQ(ads->ShowingType(), AdType::Rewarded);
}

TEST_F(OverlayTest, TheGameSceneShowsTheBannerAtTheTopWhenItStarts) {
  EXPECT_TRUE(ads->Banner().shown);
  EXPECT_EQ(ads->Banner().network, AdNetwork::AppLovin);
  EXPECT_EQ(ads->Banner().position, BannerPosition::Top);
  EXPECT_EQ(ads->Banner().size, BannerSize::Standard);
  manager->HideBannerAd();
  EXPECT_FALSE(ads->Banner().shown);
}

}  // namespace
}  // namespace ih::test
