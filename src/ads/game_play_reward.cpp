/*
 * Locks the button, asks the ad manager for a video, then waits for the manager to call back with
 * a completion or a skip, either of which unlocks the button.
 */
#include "ads/game_play_reward.h"

#include "ads/ads_manager.h"
#include "ads/reward_wait.h"
#include "core/game_manager.h"
#include "core/ui_button.h"
#include "core/wallet.h"

namespace ih {

void GamePlayReward::ShowRewardedAd() {
  // The loading overlay would otherwise hide the player under the video and after it.
  if (GameManager* game = GameManager::GM.Get()) game->ResetAds();
  // Clears the panel an earlier skip may have left up.
  Hide(AdSkipped);
  SetPressable(RewadedAdBtn, false);
  if (AdsManager* ads = AdsManager::adsManager.Get()) ads->ShowRewardedAd();
  // Needed even when no video starts: the request returns no result, so without this wait the
  // button would stay locked.
  StartCheckAdNotFailed(*this, RewadedAdBtn);
}

void GamePlayReward::GiveReward() {
  // Left running, this wait could outlive its request and unlock the button during the next one.
  StopRoutine(kCheckAdNotFailed);
  if (GameManager* game = GameManager::GM.Get()) wallet::Earn(*game, kRewardCash, CashKind::Reward);
  SetPressable(RewadedAdBtn, true);
}

void GamePlayReward::RewardedAdSkipped() {
  SetPressable(RewadedAdBtn, true);
  Show(AdSkipped);
}

void GamePlayReward::FailTowShowReward() {
  SetPressable(RewadedAdBtn, true);
}

void GamePlayReward::Fields(FieldVisitor& v) {
  v.Visit("RewadedAdBtn", RewadedAdBtn);
  v.Visit("AdSkipped", AdSkipped);
}

}  // namespace ih
