#pragma once
// The ads package without the internet: every network answers from a configured behaviour per ad
// type, so each flow of the game can be played and tested offline.
//
//   ready  the network always has an ad of that type (it refills at once after showing one);
//   empty  it has none: ready checks say no, a load leaves it not ready, a show fails;
//   error  it claims an ad, then fails: ready checks say yes, loads and shows return an error,
//          the way a real network fails at show time with an expired or broken ad.
//
// A shown ad stays on screen until its countdown of unscaled time runs out, or a script finishes or
// skips it. An interstitial always closes with completion; a rewarded video completes only when
// watched to the end (countdown or Finish) and is skipped when closed early (Skip).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads_package.h"
#include "platform/core/log.h"

namespace ih {

struct AdSimulationConfig {
  AdBehaviour interstitial = AdBehaviour::Ready;
  AdBehaviour rewarded = AdBehaviour::Ready;
  float interstitialSeconds = 5.0f;
  float rewardedSeconds = 15.0f;
};

struct AdOnScreen {
  AdType type = AdType::Interstitial;
  AdNetwork network = AdNetwork::Default;
  std::string placement;
  float remainingSeconds = 0.0f;
};

// The front end draws a shown banner as a strip at its position.
struct BannerState {
  bool shown = false;
  AdNetwork network = AdNetwork::Default;
  BannerPosition position = BannerPosition::Top;
  BannerSize size = BannerSize::Standard;
};

class SimulatedAdNetwork final : public AdsPackage {
 public:
  explicit SimulatedAdNetwork(AdSimulationConfig config = {});
  // With a log, every call and outcome writes a line; the log must outlive the network.
  SimulatedAdNetwork(AdSimulationConfig config, Log& log);

  AdResult Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  bool IsInterstitialReady(AdNetwork network) const override;
  AdResult LoadInterstitial(AdNetwork network) override;
  AdResult ShowInterstitial(AdNetwork network, std::string_view placement) override;
  AdResult ShowBanner(AdNetwork network, BannerPosition position, BannerSize size) override;
  AdResult HideBanner(AdNetwork network) override;
  bool IsRewardedReady(AdNetwork network) const override;
  AdResult ShowRewarded(AdNetwork network, std::string_view placement) override;
  bool IsShowing() const override { return onScreen_.has_value(); }
  void Update(float unscaledSeconds) override;
  void DeliverEvents() override;

  // What every network, or one network, does with that ad type from now on, until changed again.
  void SetNext(AdType type, AdBehaviour behaviour);
  void SetNext(AdType type, AdBehaviour behaviour, AdNetwork network);
  AdBehaviour Behaviour(AdType type, AdNetwork network) const;

  // As the app opening again finds it: not initialised, no banner, no ad on screen and no event
  // waiting. What each network does (SetNext) stays as it was set.
  void Restart();

  // Close the ad on screen as if watched to the end, or closed early. False when none is on screen.
  bool Finish();
  bool Skip();

  std::optional<AdType> ShowingType() const;
  // Seconds until the ad on screen closes by itself; 0 when none is on screen.
  float Countdown() const { return onScreen_ ? onScreen_->remainingSeconds : 0.0f; }
  const std::optional<AdOnScreen>& OnScreen() const { return onScreen_; }
  const BannerState& Banner() const { return banner_; }
  std::size_t PendingEvents() const { return pending_.size(); }

 private:
  enum class Outcome { InterstitialCompleted, RewardedCompleted, RewardedSkipped };
  struct PendingEvent {
    Outcome outcome;
    AdNetwork network;
    std::string placement;
  };

  bool IsReady(AdType type, AdNetwork network) const;
  AdResult Show(AdType type, AdNetwork network, std::string_view placement);
  void Close(bool watchedToEnd);
  AdResult Fail(std::string why);
  void Write(const std::string& line);

  AdSimulationConfig config_;
  Log* log_ = nullptr;
  bool initialized_ = false;
  std::array<std::array<AdBehaviour, kAdNetworkCount>, kAdTypeCount> behaviours_{};
  std::optional<AdOnScreen> onScreen_;
  BannerState banner_;
  std::vector<PendingEvent> pending_;
};

}  // namespace ih
