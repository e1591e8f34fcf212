/*
 * Runs the menu's rewarded request with the same lock and wait as the game scene's, but pays into
 * the settings store. The first instance registers itself so that the ad manager can route results
 * to it, and either result unlocks the button and shows its own panel.
 */
#include "ads/store_manager.h"

#include "ads/ads_manager.h"
#include "ads/reward_wait.h"
#include "core/core_keys.h"
#include "core/ui_button.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

Ref<StoreManager> StoreManager::_storeManager;

void StoreManager::OnCreate() {
  if (!_storeManager) _storeManager = this;
}

void StoreManager::ShowRewardedAd() {
  SetPressable(DoubleRewardButton, false);
  if (AdsManager* ads = AdsManager::adsManager.Get()) ads->ShowRewardedAd();
  StartCheckAdNotFailed(*this, DoubleRewardButton);
}

void StoreManager::GiveReward() {
  // The result has arrived, so the wait has nothing left to free.
  StopRoutine(kCheckAdNotFailed);
  // Reads, adds and writes back the stored value. A missing key counts as 0, so the first reward
  // stores 100.
  if (SettingsStore* store = GetWorld().Settings())
    store->SetInt(keys::Cash, AddReward(store->GetInt(keys::Cash, 0)));
  Show(RewardClaimpnl);
  SetPressable(DoubleRewardButton, true);
}

void StoreManager::RewardedAdSkipped() {
  SetPressable(DoubleRewardButton, true);
  Show(RewardedAdSkipPnl);
}

void StoreManager::FailTowShowReward() {
  SetPressable(DoubleRewardButton, true);
}

void StoreManager::Fields(FieldVisitor& v) {
  v.Visit("DoubleRewardButton", DoubleRewardButton);
  v.Visit("RewardClaimpnl", RewardClaimpnl);
  v.Visit("RewardedAdSkipPnl", RewardedAdSkipPnl);
}

}  // namespace ih
