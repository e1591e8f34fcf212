#pragma once
// The ad manager lives in the menu scene and survives every scene change. The game scene asks
// it for the banner, for an interstitial when the game is paused, and after big moments.

#include "platform/core/object.h"

namespace ih {

class AdsManager : public ComponentOf<AdsManager> {
 public:
  static constexpr const char* kTypeName = "AdsManager";
  static Ref<AdsManager> adsManager;

  void ShowBannerAd();
  void Adloading();
  void ShowISAds();

 protected:
  void OnCreate() override;
};

}  // namespace ih
