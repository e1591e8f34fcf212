#pragma once
// What the two reward components share: the reward, the button's pending state and the safety
// wait that gives the button back when no ad result arrives.

#include <climits>
#include <optional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace ih {

inline constexpr int kRewardCash = 100;
inline constexpr std::string_view kCheckAdNotFailed = "CheckAdNotFailed";
// Unscaled seconds: a paused game (time scale 0) must not keep the button locked.
inline constexpr float kRewardSafetyWait = 4.0f;

// Cash plus the reward; a stored cash at the very top of the range stays there rather than
// wrapping round to a debt.
inline int AddReward(int cash) {
  return cash > INT_MAX - kRewardCash ? INT_MAX : cash + kRewardCash;
}

inline void SetPressable(const Ref<Button>& button, bool pressable) {
  if (button) button->interactable = pressable;
}

// Starts the wait after which `button` is pressable again. A wait still running from an earlier
// press (one that ended in a skip) is stopped first, so that it cannot free the button while
// the new request is pending.
inline void StartCheckAdNotFailed(Component& owner, const Ref<Button>& button) {
  owner.StopRoutine(kCheckAdNotFailed);
  owner.StartUnscaledRoutine(kCheckAdNotFailed, [button, waited = false]() mutable -> std::optional<float> {
    if (!waited) {
      waited = true;
      return kRewardSafetyWait;
    }
    SetPressable(button, true);
    return std::nullopt;
  });
}

}  // namespace ih
