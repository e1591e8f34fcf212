#pragma once
// The menu scene's rewarded video (the reward part of the menu's store): its button asks the ad
// manager for a video worth 100 cash, added straight to the stored cash, since no game is
// running to hold it. A completed video shows the claim panel, a skip the skipped panel.

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace ih {

class StoreManager : public ComponentOf<StoreManager> {
 public:
  static constexpr const char* kTypeName = "StoreManager";
  static Ref<StoreManager> _storeManager;
  Ref<Button> DoubleRewardButton;
  Ref<Object> RewardClaimpnl;
  Ref<Object> RewardedAdSkipPnl;

  void ShowRewardedAd();
  void GiveReward();
  void RewardedAdSkipped();
  void FailTowShowReward();

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  // The wait ends with the object hidden, so a button it was waiting to free is freed here.
  void OnEnable() override { FailTowShowReward(); }
};

}  // namespace ih
