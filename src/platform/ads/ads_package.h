#pragma once
// The ads package as the game sees it: interstitials, a banner and rewarded videos over named
// networks, and events for their outcomes. The simulated network stands behind it here; a real
// network's library can stand behind it later without the game changing.
//
// Every call that can fail returns an AdResult instead of throwing (see ad_result.h). Events are
// never raised from inside a call: the package queues them and DeliverEvents(), which the engine calls
// on the main thread once a frame, hands them to the subscribers after the ad has closed.

#include <string_view>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_result.h"
#include "platform/ads/ad_types.h"

namespace ih {

class AdsPackage {
 public:
  AdsPackage() = default;
  AdsPackage(const AdsPackage&) = delete;
  AdsPackage& operator=(const AdsPackage&) = delete;
  virtual ~AdsPackage() = default;

  // Every other call fails (or reports nothing ready) until this has succeeded; calling it again is harmless.
  virtual AdResult Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  virtual bool IsInterstitialReady(AdNetwork network) const = 0;
  virtual AdResult LoadInterstitial(AdNetwork network) = 0;
  virtual AdResult ShowInterstitial(AdNetwork network, std::string_view placement) = 0;

  // One banner at a time: showing one replaces any other. Hiding a banner that is not shown succeeds.
  virtual AdResult ShowBanner(AdNetwork network, BannerPosition position, BannerSize size) = 0;
  virtual AdResult HideBanner(AdNetwork network) = 0;

  virtual bool IsRewardedReady(AdNetwork network) const = 0;
  virtual AdResult ShowRewarded(AdNetwork network, std::string_view placement) = 0;

  // An interstitial or rewarded video covers the game; the engine holds game time meanwhile.
  virtual bool IsShowing() const = 0;
  // Called by the engine once a frame with unscaled time, which runs while an ad holds game time.
  virtual void Update(float /*unscaledSeconds*/) {}
  virtual void DeliverEvents() = 0;

  AdEvent& InterstitialCompleted() { return interstitialCompleted_; }
  AdEvent& RewardedCompleted() { return rewardedCompleted_; }
  AdEvent& RewardedSkipped() { return rewardedSkipped_; }

 private:
  AdEvent interstitialCompleted_;
  AdEvent rewardedCompleted_;
  AdEvent rewardedSkipped_;
};

}  // namespace ih
