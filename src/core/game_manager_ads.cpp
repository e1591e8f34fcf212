// The loading overlay that paces the counted interstitials, and the direct requests.
#include "core/ad_requests.h"
#include "core/game_manager.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace ih {

namespace {
// Game seconds the overlay stays up before its interstitial is asked for, and at most.
constexpr float kOverlayRequestAfter = 1.5f;
constexpr float kOverlayCap = 4.0f;

bool IsShown(const Ref<Object>& object) {
  return object && object->ActiveSelf();
}
}  // namespace

void GameManager::loadadNotification() {
  // A second call while the overlay is up keeps the first one's record: the player it hid is
  // hidden still.
  if (!isloadingAd) {
    overlayHidPlayer_ = FPSPlayer && FPSPlayer->ActiveSelf();
    overlayShowedCamera_ = LoadingCam && !LoadingCam->ActiveSelf();
  }
  Show(AdloadingOBJ);
  Hide(FPSPlayer);
  Show(LoadingCam);
  isloadingAd = true;
}

void GameManager::OnFrame() {
  KeepStaffButtonWithPlayer();
  if (!isloadingAd) return;
  adTimer += GetWorld().GetTime().DeltaTime();
  if (adTimer > kOverlayRequestAfter && !isadshown) {
    RequestOverlayAd();
  } else if (adTimer > kOverlayCap) {
    ResetAds();
  }
}

void GameManager::RequestOverlayAd() {
  // Marked before asking: a request that finds no ad takes the overlay down at once, and the
  // mark goes with it. Set after the request instead, it would outlive the overlay, and the next
  // overlay would hide the player for 4 s with no ad coming.
  isadshown = true;
  if (AdRequests* ads = AdRequests::Current()) {
    ads->ShowISAds();
  } else {
    ResetAds();  // no ad manager, so no ad can come
  }
}

void GameManager::ResetAds() {
  GetWorld().GetLog().Line("Reseting Ads");
  adTimer = 0.0f;
  isloadingAd = false;
  isadshown = false;
  // Only what the overlay itself took is given back. The pause panel keeps its camera and its
  // hidden player; the billboard view, a floor fill and the gym-name flight keep the player
  // hidden behind their own cameras until they end.
  const bool giveBackCamera = overlayShowedCamera_ && !IsShown(uiPanel.PausedPanel);
  const bool giveBackPlayer = overlayHidPlayer_ && !PlayerHeldElsewhere();
  overlayShowedCamera_ = false;
  overlayHidPlayer_ = false;
  if (giveBackCamera) Hide(LoadingCam);
  if (giveBackPlayer) Show(FPSPlayer);
  Hide(AdloadingOBJ);
}

bool GameManager::PlayerHeldElsewhere() const {
  if (IsShown(uiPanel.PausedPanel)) return true;
  // Every view that replaces the player's has a camera of its own.
  for (const auto& object : GetWorld().Objects()) {
    if (object.get() == LoadingCam.Get() || object->IsDestroyed() || !object->ActiveInScene()) continue;
    if (const Camera* camera = object->Get<Camera>(); camera && camera->Enabled()) return true;
  }
  return false;
}

void GameManager::Adloading() {
  if (AdRequests* ads = AdRequests::Current()) ads->ShowISAds();
}

void GameManager::LoadAdmob() {
  if (AdRequests* ads = AdRequests::Current()) ads->ShowISAds();
}

}  // namespace ih
