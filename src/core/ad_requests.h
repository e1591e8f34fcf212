#pragma once
// What the game asks of the ad manager: the banner and an interstitial. The ads subsystem stands
// above core, so core asks through this and the ad manager answers: it registers itself here
// when it is made and calls the game manager back directly (ResetAds). The calls between the two
// run one way, from ads/ down to core/.

#include "platform/core/ref.h"

namespace ih {

class Component;

class AdRequests {
 public:
  virtual void ShowBannerAd() = 0;
  virtual void ShowISAds() = 0;

  // `requests` answers from now on, for as long as `owner` lives.
  static void Answer(const Component& owner, AdRequests& requests);
  // The one that answers; null while none lives (fixture scenes and tools run without ads).
  static AdRequests* Current();

 protected:
  AdRequests() = default;
  AdRequests(const AdRequests&) = default;
  AdRequests& operator=(const AdRequests&) = default;
  ~AdRequests() = default;
};

}  // namespace ih
