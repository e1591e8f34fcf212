#pragma once
// The game scene's rewarded video: its button asks the ad manager for a video worth 100 cash,
// paid into the live cash when the video completes. A skip shows the skipped panel. The button
// is not pressable while a request is pending, and is given back by the result or, failing
// that, by a 4 s safety wait.

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace ih {

class GamePlayReward : public ComponentOf<GamePlayReward> {
 public:
  static constexpr const char* kTypeName = "GamePlayReward";
  Ref<Button> RewadedAdBtn;
  Ref<Object> AdSkipped;

  void ShowRewardedAd();
  void GiveReward();
  void RewardedAdSkipped();
  void FailTowShowReward();

  void Fields(FieldVisitor& v) override;

 protected:
  // The wait ends with the object hidden, so a button it was waiting to free is freed here.
  void OnEnable() override { FailTowShowReward(); }
};

}  // namespace ih
