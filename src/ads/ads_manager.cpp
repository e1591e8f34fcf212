// Index: creation and events; interstitials; banner; rewarded videos and their routing.
#include "ads/ads_manager.h"

#include "ads/game_play_reward.h"
#include "ads/store_manager.h"
#include "core/game_manager.h"
#include "platform/ads/ads_package.h"
#include "platform/core/world.h"

namespace ih {

// The shared way to the manager: the reward components reach it through this reference. It is
// empty until the first OnCreate has run, so they test Get() before each use.
Ref<AdsManager> AdsManager::adsManager;

// ---- Creation and events ---------------------------------------------------------------------

void AdsManager::OnCreate() {
  // The first scene's manager serves the whole run; one that a later scene brings along (the
  // menu entered again, or a scene that carries its own for a run that starts there) goes.
  if (!adsManager) {
    adsManager = this;
    // The game asks for its ads through core's requests, which this manager answers.
    Answer(*this, *this);
  } else {
    GetWorld().Destroy(GetObject());
  }
  GetWorld().KeepAcrossSceneLoads(GetObject());
}

void AdsManager::OnStart() {
  // Called for its side effect alone: the ads are initialised at start unless an earlier call has
  // done it. The returned pointer is not needed.
  Package();
}

// Takes the package straight from the world, since subscribing does not need it initialised. The
// handlers capture this component, so the three tokens are kept for OnDisable to end exactly these
// subscriptions.
void AdsManager::OnEnable() {
  AdsPackage* ads = GetWorld().Ads();
  if (!ads) return;
  rewardedCompleted_ =
      ads->RewardedCompleted().Subscribe([this](AdNetwork network, std::string_view placement) {
        RewardedAdCompletedHandler(network, placement);
      });
  rewardedSkipped_ = ads->RewardedSkipped().Subscribe([this](AdNetwork network, std::string_view placement) {
    RewardedAdSkippedHandler(network, placement);
  });
  interstitialCompleted_ = ads->InterstitialCompleted().Subscribe(
      [this](AdNetwork network, std::string_view placement) { ISAdCompleted(network, placement); });
}

// The counterpart of OnEnable. Without it a later event would call into a disabled or destroyed
// component, and enabling again would subscribe a second time, paying one video twice.
void AdsManager::OnDisable() {
  AdsPackage* ads = GetWorld().Ads();
  if (!ads) return;
  ads->RewardedCompleted().Unsubscribe(rewardedCompleted_);
  ads->RewardedSkipped().Unsubscribe(rewardedSkipped_);
  ads->InterstitialCompleted().Unsubscribe(interstitialCompleted_);
}

AdsPackage* AdsManager::Package() {
  AdsPackage* ads = GetWorld().Ads();
  if (!ads) return nullptr;
  if (!ads->IsInitialized()) {
    const AdResult started = ads->Initialize();
    // A failed start is logged and the package is still returned, so callers must ask whether an
    // ad is ready before showing one. Initialisation is tried again at each call for as long as
    // IsInitialized stays false.
    if (!started.ok) GetWorld().GetLog().Line("Ads: " + started.message);
  }
  return ads;
}

// ---- Interstitials ---------------------------------------------------------------------------

void AdsManager::ShowISAds() {
  AdsPackage* ads = Package();
  // The fallback depends on readiness alone. If the default network is ready but its show fails,
  // the error path ends the request and AdMob is not tried.
  if (ads && ads->IsInterstitialReady(AdNetwork::Default)) {
    const AdResult shown = ads->ShowInterstitial(AdNetwork::Default, kDefaultPlacement);
    if (!shown.ok) ReportError();
    return;
  }
  // Also reached when the world has no package; ShowFBISAds then takes the overlay down, so the
  // request still ends.
  ShowFBISAds();
}

void AdsManager::ShowFBISAds() {
  AdsPackage* ads = Package();
  if (!ads || !ads->IsInterstitialReady(AdNetwork::AdMob)) {
    // No ad is coming, so nothing may wait for one.
    TakeOverlayDown();
    return;
  }
  // On success the overlay stays up until the completion event brings ISAdCompleted; on failure
  // ReportError takes it down at once.
  const AdResult shown = ads->ShowInterstitial(AdNetwork::AdMob, kDefaultPlacement);
  if (!shown.ok) ReportError();
}

void AdsManager::ReportError() {
  GetWorld().GetLog().Line("Some Ad Error Occoured");
  TakeOverlayDown();
}

// The common end of an interstitial request, whether completed, failed or never available. Where
// no GameManager is alive there is nothing to reset.
void AdsManager::TakeOverlayDown() {
  if (GameManager* game = GameManager::GM.Get()) game->ResetAds();
}

void AdsManager::LoadAdmobIS() {
  if (AdsPackage* ads = Package()) ads->LoadInterstitial(AdNetwork::AdMob);
}

// The network is ignored: an ad from the default network and one from the fallback end the same
// way.
void AdsManager::ISAdCompleted(AdNetwork, std::string_view) {
  GetWorld().GetLog().Line("IS Ad Completed");
  TakeOverlayDown();
}

// ---- Banner ----------------------------------------------------------------------------------

void AdsManager::ShowBannerAd() {
  if (AdsPackage* ads = Package())
    ads->ShowBanner(AdNetwork::AppLovin, BannerPosition::Top, BannerSize::Standard);
}

void AdsManager::HideBannerAd() {
  // Does not go through Package(), because hiding a banner is no reason to start the ads.
  AdsPackage* ads = GetWorld().Ads();
  if (ads && ads->IsInitialized()) ads->HideBanner(AdNetwork::AppLovin);
}

// ---- Rewarded videos and their routing -------------------------------------------------------

void AdsManager::ShowRewardedAd() {
  AdsPackage* ads = Package();
  if (ads && ads->IsRewardedReady(AdNetwork::AppLovin))
    ads->ShowRewarded(AdNetwork::AppLovin, kDefaultPlacement);
}

// The menu's receiver is tried first: the menu and the game scene are never alive together.
void AdsManager::RewardedAdCompletedHandler(AdNetwork, std::string_view) {
  GetWorld().GetLog().Line("Reward Given");
  if (StoreManager* store = StoreManager::_storeManager.Get()) {
    store->GiveReward();
  } else if (GameManager* game = GameManager::GM.Get()) {
    // An empty rewardedAdObj drops the event, and no cash is paid.
    if (GamePlayReward* reward = game->rewardedAdObj.Get()) reward->GiveReward();
  }
}

void AdsManager::RewardedAdSkippedHandler(AdNetwork, std::string_view) {
  GetWorld().GetLog().Line("Rewarded ad was skipped. The user should NOT be rewarded.");
  if (StoreManager* store = StoreManager::_storeManager.Get()) {
    store->RewardedAdSkipped();
  } else if (GameManager* game = GameManager::GM.Get()) {
    if (GamePlayReward* reward = game->rewardedAdObj.Get()) reward->RewardedAdSkipped();
  }
}

}  // namespace ih
