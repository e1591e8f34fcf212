#pragma once
// The ad manager: the one door to the ads package. It is made in the first scene and survives
// every scene load; a copy that a later scene brings along removes itself. The game asks it for
// interstitials (with a fallback network), the banner and rewarded videos, and it hands the
// package's completion and skip events to whichever reward component is alive.
//
// Every call reaches the package only when the world has one; without it the calls do nothing,
// so fixture scenes and tools can run the game with no ads at all.

#include <string_view>

#include "core/ad_requests.h"
#include "platform/ads/ad_event.h"
#include "platform/ads/ad_types.h"
#include "platform/core/object.h"

namespace ih {

class AdsPackage;

class AdsManager : public ComponentOf<AdsManager>, public AdRequests {
 public:
  static constexpr const char* kTypeName = "AdsManager";
  static Ref<AdsManager> adsManager;

  // Interstitials: now, with the AdMob fallback when the default network has none.
  void ShowISAds() override;
  void ShowFBISAds();
  void LoadAdmobIS();
  void ISAdCompleted(AdNetwork network, std::string_view placement);

  void ShowBannerAd() override;
  void HideBannerAd();

  // Shown only when one is ready; the caller's own wait recovers from anything else.
  void ShowRewardedAd();
  void RewardedAdCompletedHandler(AdNetwork network, std::string_view placement);
  void RewardedAdSkippedHandler(AdNetwork network, std::string_view placement);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The package, initialised first if nothing has done it yet (a call may come before this
  // component's start step); null when the world has none.
  AdsPackage* Package();
  void ReportError();
  void TakeOverlayDown();

  AdEvent::Token rewardedCompleted_ = 0;
  AdEvent::Token rewardedSkipped_ = 0;
  AdEvent::Token interstitialCompleted_ = 0;
};

}  // namespace ih
