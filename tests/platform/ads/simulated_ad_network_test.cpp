/*
 * Drives a simulated ad network through show, countdown, close and delivery, and checks its state,
 * results, log and events along the way. Showing an ad starts a countdown that Update lowers; when
 * it runs out, or Finish or Skip is called, the ad leaves the screen and its event waits in a
 * queue. Handlers run when DeliverEvents is called, not when the ad closes, so tests check that
 * nothing arrived early and then compare the recorded texts. The fixture initialises the network
 * before each of its tests, while the plain tests build their own to cover the uninitialised state
 * and custom settings.
 */
#include "platform/ads/simulated_ad_network.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ih {
namespace {

// One frame at 60 per second, so the default 5 second interstitial takes about 300 updates.
constexpr float kFrame = 1.0f / 60.0f;

// Records every event as "<event> <network> <placement>".
class AdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ads_.InterstitialCompleted().Subscribe(Recorder("interstitial completed"));
    ads_.RewardedCompleted().Subscribe(Recorder("rewarded completed"));
    ads_.RewardedSkipped().Subscribe(Recorder("rewarded skipped"));
    ASSERT_TRUE(ads_.Initialize().ok);
  }

  // The name is captured by value because the returned handler outlives this call; the placement
  // is copied into the text, so no string_view is kept past the event.
  AdHandler Recorder(std::string name) {
    return [this, name](AdNetwork network, std::string_view placement) {
      events_.push_back(name + " " + std::string(AdNetworkName(network)) + " " + std::string(placement));
    };
  }

  // Steps frames until the ad on screen closes by itself; the frames it took, or -1 past the bound.
  int FramesUntilClosed(int bound = 2000) {
    // The default bound of 2000 frames is about 33 seconds, well past the 15 second rewarded
    // countdown, so a stuck ad ends the loop with -1 instead of hanging the test.
    for (int frame = 1; frame <= bound; ++frame) {
      ads_.Update(kFrame);
      ads_.DeliverEvents();  // the engine delivers every frame; nothing may arrive while the ad is up
      // The closing frame returns before the check below, since its own DeliverEvents has already
      // recorded the event.
      if (!ads_.IsShowing()) return frame;
      EXPECT_TRUE(events_.empty()) << "an event arrived while the ad was on screen";
    }
    return -1;
  }

  // Declared before ads_, which takes it in its constructor: members are built in this order and
  // destroyed in reverse.
  Log log_;
  SimulatedAdNetwork ads_{AdSimulationConfig{}, log_};
  std::vector<std::string> events_;
};

struct BehaviourCase {
  AdType type;
  AdBehaviour behaviour;
  bool ready;
  bool shows;
  std::string_view message;  // of a failed show
};

// Error differs from Empty in when it shows itself: an Error ad reports ready and then fails to
// show, while an Empty one is not ready in the first place.
TEST_F(AdNetworkTest, BehaviourDecidesReadinessAndWhetherTheAdShows) {
  const BehaviourCase cases[] = {
      {AdType::Interstitial, AdBehaviour::Ready, true, true, ""},
      {AdType::Interstitial, AdBehaviour::Empty, false, false, "AdMob interstitial has no ad ready"},
      {AdType::Interstitial, AdBehaviour::Error, true, false,
       "AdMob interstitial failed to show (simulated error)"},
      {AdType::Rewarded, AdBehaviour::Ready, true, true, ""},
      {AdType::Rewarded, AdBehaviour::Empty, false, false, "AdMob rewarded has no ad ready"},
      {AdType::Rewarded, AdBehaviour::Error, true, false, "AdMob rewarded failed to show (simulated error)"},
  };
  for (const BehaviourCase& c : cases) {
    SCOPED_TRACE(std::string(AdTypeName(c.type)) + " " + std::string(AdBehaviourName(c.behaviour)));
    ads_.SetNext(c.type, c.behaviour);
    const bool interstitial = c.type == AdType::Interstitial;
    EXPECT_EQ(
        interstitial ? ads_.IsInterstitialReady(AdNetwork::AdMob) : ads_.IsRewardedReady(AdNetwork::AdMob),
        c.ready);
    const AdResult shown = interstitial ? ads_.ShowInterstitial(AdNetwork::AdMob, kDefaultPlacement)
                                        : ads_.ShowRewarded(AdNetwork::AdMob, kDefaultPlacement);
    EXPECT_EQ(shown.ok, c.shows);
    EXPECT_EQ(shown.message, c.message);
    EXPECT_EQ(ads_.IsShowing(), c.shows);
    if (!c.shows) {
      EXPECT_TRUE(log_.Contains("Ads: " + std::string(c.message)));
    }
    // Closes the ad a Ready row put up, as the next show would otherwise be refused; after a
    // failed show there is nothing to close.
    ads_.Finish();
  }
}

TEST_F(AdNetworkTest, LoadingAnInterstitialFollowsTheBehaviour) {
  ads_.SetNext(AdType::Interstitial, AdBehaviour::Empty);
  // Loading from an empty network succeeds although no ad becomes ready, so callers need the
  // readiness query as well as the result.
  EXPECT_TRUE(ads_.LoadInterstitial(AdNetwork::AdMob).ok);
  EXPECT_FALSE(ads_.IsInterstitialReady(AdNetwork::AdMob));

  ads_.SetNext(AdType::Interstitial, AdBehaviour::Error);
  const AdResult failed = ads_.LoadInterstitial(AdNetwork::AdMob);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.message, "AdMob interstitial failed to load (simulated error)");

  ads_.SetNext(AdType::Interstitial, AdBehaviour::Ready);
  EXPECT_TRUE(ads_.LoadInterstitial(AdNetwork::AdMob).ok);
  EXPECT_TRUE(ads_.IsInterstitialReady(AdNetwork::AdMob));
}

TEST_F(AdNetworkTest, OneNetworkCanBehaveApartFromTheOthers) {
  ads_.SetNext(AdType::Interstitial, AdBehaviour::Empty);
  ads_.SetNext(AdType::Interstitial, AdBehaviour::Ready, AdNetwork::AdMob);
  EXPECT_FALSE(ads_.IsInterstitialReady(AdNetwork::Default));
  EXPECT_TRUE(ads_.IsInterstitialReady(AdNetwork::AdMob));
  EXPECT_FALSE(ads_.IsInterstitialReady(AdNetwork::AppLovin));
  EXPECT_TRUE(ads_.IsRewardedReady(AdNetwork::Default));  // the other type keeps its own behaviour

  ads_.SetNext(AdType::Interstitial, AdBehaviour::Ready);  // for every network again
  EXPECT_TRUE(ads_.IsInterstitialReady(AdNetwork::Default));
}

TEST_F(AdNetworkTest, InterstitialClosesAfterItsCountdownAndReportsOnDelivery) {
  ASSERT_TRUE(ads_.ShowInterstitial(AdNetwork::Default, kDefaultPlacement).ok);
  EXPECT_TRUE(events_.empty()) << "events are never raised from inside a show";
  EXPECT_EQ(ads_.ShowingType(), AdType::Interstitial);
  EXPECT_FLOAT_EQ(ads_.Countdown(), 5.0f);

  const int frames = FramesUntilClosed();
  // 5 seconds at 60 frames per second is 300 frames; one frame either way allows for rounding as
  // the float steps add up.
  EXPECT_GE(frames, 299);
  EXPECT_LE(frames, 301);
  EXPECT_EQ(events_, (std::vector<std::string>{"interstitial completed Default Default"}));
  EXPECT_EQ(ads_.ShowingType(), std::nullopt);
  EXPECT_EQ(ads_.Countdown(), 0.0f);

  ads_.DeliverEvents();
  EXPECT_EQ(events_.size(), 1u) << "an event is delivered once";
  EXPECT_TRUE(ads_.IsInterstitialReady(AdNetwork::Default)) << "a ready network refills at once";
}

TEST_F(AdNetworkTest, EventsWaitForDelivery) {
  ASSERT_TRUE(ads_.ShowInterstitial(AdNetwork::AdMob, kDefaultPlacement).ok);
  // One long step past the 5 second countdown closes the ad just as many short ones do, and queues
  // a single event.
  ads_.Update(10.0f);
  EXPECT_FALSE(ads_.IsShowing());
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(ads_.PendingEvents(), 1u);
  ads_.DeliverEvents();
  EXPECT_EQ(events_, (std::vector<std::string>{"interstitial completed AdMob Default"}));
  EXPECT_EQ(ads_.PendingEvents(), 0u);
}

struct CloseCase {
  std::string_view how;
  AdType type;
  std::string_view event;
};

// Skipping makes a difference for rewarded ads, which then report skipped instead of completed,
// while an interstitial reports completed however it closes.
TEST_F(AdNetworkTest, HowAnAdClosesDecidesItsEvent) {
  const CloseCase cases[] = {
      {"countdown", AdType::Rewarded, "rewarded completed AppLovin Shop"},
      {"finish", AdType::Rewarded, "rewarded completed AppLovin Shop"},
      {"skip", AdType::Rewarded, "rewarded skipped AppLovin Shop"},
      {"countdown", AdType::Interstitial, "interstitial completed AppLovin Shop"},
      {"finish", AdType::Interstitial, "interstitial completed AppLovin Shop"},
      {"skip", AdType::Interstitial, "interstitial completed AppLovin Shop"},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(std::string(AdTypeName(c.type)) + " " + std::string(c.how));
    // Left-over texts from the previous row would trip the empty check inside FramesUntilClosed.
    events_.clear();
    const AdResult shown = c.type == AdType::Rewarded ? ads_.ShowRewarded(AdNetwork::AppLovin, "Shop")
                                                      : ads_.ShowInterstitial(AdNetwork::AppLovin, "Shop");
    ASSERT_TRUE(shown.ok) << shown.message;
    if (c.how == "countdown") {
      EXPECT_NE(FramesUntilClosed(), -1);
    } else {
      // One second leaves both kinds of ad on screen (4 or 14 seconds to go), so Finish or Skip is
      // what closes it.
      ads_.Update(1.0f);
      EXPECT_TRUE(c.how == "finish" ? ads_.Finish() : ads_.Skip());
      EXPECT_FALSE(ads_.IsShowing());
      EXPECT_TRUE(events_.empty());
      ads_.DeliverEvents();
    }
    EXPECT_EQ(events_, (std::vector<std::string>{std::string(c.event)}));
  }
}

TEST_F(AdNetworkTest, RewardedVideoRunsLongerThanAnInterstitial) {
  ASSERT_TRUE(ads_.ShowRewarded(AdNetwork::AppLovin, kDefaultPlacement).ok);
  EXPECT_FLOAT_EQ(ads_.Countdown(), 15.0f);
  // 15 - 14.9 leaves about 0.1 seconds, so the ad stays up; the next 0.2 takes it past zero.
  ads_.Update(14.9f);
  EXPECT_TRUE(ads_.IsShowing());
  ads_.Update(0.2f);
  EXPECT_FALSE(ads_.IsShowing());
}

// Both types share one screen slot, so an ad of one type blocks the other even on another network,
// and the refusal leaves the first ad untouched.
TEST_F(AdNetworkTest, RefusesToShowWhileAnAdIsOnScreen) {
  ASSERT_TRUE(ads_.ShowInterstitial(AdNetwork::Default, kDefaultPlacement).ok);
  const AdResult rewarded = ads_.ShowRewarded(AdNetwork::AppLovin, kDefaultPlacement);
  const AdResult interstitial = ads_.ShowInterstitial(AdNetwork::AdMob, kDefaultPlacement);
  EXPECT_FALSE(rewarded.ok);
  EXPECT_EQ(rewarded.message, "AppLovin rewarded refused: an ad is already on screen");
  EXPECT_FALSE(interstitial.ok);
  ASSERT_TRUE(ads_.OnScreen().has_value());
  EXPECT_EQ(ads_.OnScreen()->network, AdNetwork::Default);
  EXPECT_EQ(ads_.ShowingType(), AdType::Interstitial);
}

TEST_F(AdNetworkTest, FinishAndSkipWithNothingOnScreenDoNothing) {
  EXPECT_FALSE(ads_.Finish());
  EXPECT_FALSE(ads_.Skip());
  ads_.DeliverEvents();
  EXPECT_TRUE(events_.empty());
}

TEST_F(AdNetworkTest, IgnoresTimeThatDoesNotMoveForward) {
  ASSERT_TRUE(ads_.ShowInterstitial(AdNetwork::Default, kDefaultPlacement).ok);
  // A negative step would otherwise lengthen the countdown, from 5 to 8 seconds here, and NaN
  // compares false with everything, so a test for step <= 0 alone would let it through.
  for (float step : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) ads_.Update(step);
  EXPECT_FLOAT_EQ(ads_.Countdown(), 5.0f);
  ads_.Update(1.0f);
  EXPECT_FLOAT_EQ(ads_.Countdown(), 4.0f);
}

TEST_F(AdNetworkTest, AnAdShownFromAHandlerReportsOnALaterDelivery) {
  // Subscribed after the fixture's recorder. The rewarded ad it opens completes through another
  // event, so this handler does not open a second one.
  ads_.InterstitialCompleted().Subscribe([this](AdNetwork, std::string_view) {
    if (!ads_.IsShowing()) ads_.ShowRewarded(AdNetwork::AppLovin, kDefaultPlacement);
  });
  ads_.ShowInterstitial(AdNetwork::Default, kDefaultPlacement);
  ads_.Finish();
  ads_.DeliverEvents();
  ASSERT_TRUE(ads_.IsShowing());
  ads_.Finish();
  EXPECT_EQ(events_, (std::vector<std::string>{"interstitial completed Default Default"}));
  ads_.DeliverEvents();
  EXPECT_EQ(events_, (std::vector<std::string>{"interstitial completed Default Default",
                                               "rewarded completed AppLovin Default"}));
}

TEST_F(AdNetworkTest, BannerKeepsItsNetworkPositionAndSize) {
  EXPECT_FALSE(ads_.Banner().shown);
  ASSERT_TRUE(ads_.ShowBanner(AdNetwork::AppLovin, BannerPosition::Top, BannerSize::Standard).ok);
  EXPECT_TRUE(ads_.Banner().shown);
  EXPECT_EQ(ads_.Banner().network, AdNetwork::AppLovin);
  EXPECT_EQ(ads_.Banner().position, BannerPosition::Top);
  EXPECT_EQ(ads_.Banner().size, BannerSize::Standard);
  EXPECT_FALSE(ads_.IsShowing()) << "a banner does not cover the game";

  // Hiding returns ok even if that network has no banner up, so ok alone does not mean that
  // something was hidden.
  EXPECT_TRUE(ads_.HideBanner(AdNetwork::AdMob).ok);
  EXPECT_TRUE(ads_.Banner().shown) << "another network's banner stays";
  EXPECT_TRUE(ads_.HideBanner(AdNetwork::AppLovin).ok);
  EXPECT_FALSE(ads_.Banner().shown);
  EXPECT_TRUE(ads_.HideBanner(AdNetwork::AppLovin).ok);

  // There is one banner slot: the second show replaces the network, position and size of the first
  // without a hide between them.
  ads_.ShowBanner(AdNetwork::AppLovin, BannerPosition::Top, BannerSize::Standard);
  ads_.ShowBanner(AdNetwork::AdMob, BannerPosition::Bottom, BannerSize::Large);
  EXPECT_EQ(ads_.Banner().network, AdNetwork::AdMob);
  EXPECT_EQ(ads_.Banner().position, BannerPosition::Bottom);
  EXPECT_EQ(ads_.Banner().size, BannerSize::Large);
}

TEST_F(AdNetworkTest, WritesWhatHappensToTheLog) {
  ads_.ShowRewarded(AdNetwork::AppLovin, kDefaultPlacement);
  ads_.Skip();
  EXPECT_TRUE(log_.Contains("Ads: simulated network initialised"));
  EXPECT_TRUE(log_.Contains("Ads: AppLovin rewarded shown for Default"));
  EXPECT_TRUE(log_.Contains("Ads: AppLovin rewarded closed early"));
}

// Before Initialize, queries answer false and commands return the same error without acting; this
// also covers building with neither configuration nor log.
TEST(SimulatedAdNetwork, DoesNothingBeforeItIsInitialised) {
  SimulatedAdNetwork ads;
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_FALSE(ads.IsInterstitialReady(AdNetwork::Default));
  EXPECT_FALSE(ads.IsRewardedReady(AdNetwork::AppLovin));
  for (const AdResult& result :
       {ads.LoadInterstitial(AdNetwork::AdMob), ads.ShowInterstitial(AdNetwork::Default, kDefaultPlacement),
        ads.ShowRewarded(AdNetwork::AppLovin, kDefaultPlacement),
        ads.ShowBanner(AdNetwork::AppLovin, BannerPosition::Top, BannerSize::Standard),
        ads.HideBanner(AdNetwork::AppLovin)}) {
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "ads package is not initialised");
  }
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_TRUE(ads.Initialize().ok);
  EXPECT_TRUE(ads.Initialize().ok);
  EXPECT_TRUE(ads.IsInterstitialReady(AdNetwork::Default));
}

TEST(SimulatedAdNetwork, TakesItsBehavioursAndCountdownsFromTheConfiguration) {
  AdSimulationConfig config;
  // Dereferencing an empty optional is undefined behaviour, so these texts must be spellings the
  // parser accepts.
  config.interstitial = *ParseAdBehaviour("empty");
  config.rewarded = *ParseAdBehaviour("error");
  config.interstitialSeconds = 2.0f;
  SimulatedAdNetwork ads(config);
  ads.Initialize();
  EXPECT_EQ(ads.Behaviour(AdType::Interstitial, AdNetwork::AdMob), AdBehaviour::Empty);
  EXPECT_EQ(ads.Behaviour(AdType::Rewarded, AdNetwork::AppLovin), AdBehaviour::Error);
  EXPECT_FALSE(ads.IsInterstitialReady(AdNetwork::Default));
  EXPECT_FALSE(ads.ShowRewarded(AdNetwork::AppLovin, kDefaultPlacement).ok);

  // SetNext replaces the configured behaviour but not the configured countdown, which stays 2
  // seconds instead of the default 5.
  ads.SetNext(AdType::Interstitial, AdBehaviour::Ready);
  ASSERT_TRUE(ads.ShowInterstitial(AdNetwork::Default, kDefaultPlacement).ok);
  EXPECT_FLOAT_EQ(ads.Countdown(), 2.0f);
}

}  // namespace
}  // namespace ih
