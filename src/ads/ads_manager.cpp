#include "ads/ads_manager.h"

#include "platform/core/world.h"

namespace ih {

Ref<AdsManager> AdsManager::adsManager;

void AdsManager::OnCreate() {
  if (!adsManager) adsManager = this;
}

// The pacing rules of these calls arrive with the rest of the ad manager; until then the scene
// carries no ad manager, so the game's calls find none and do nothing.
void AdsManager::ShowBannerAd() {}
void AdsManager::Adloading() {}
void AdsManager::ShowISAds() {}

}  // namespace ih
