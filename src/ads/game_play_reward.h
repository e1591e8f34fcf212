#pragma once
// The in-game rewarded-video panel. Its offer and reward arrive with the rewarded ads; the game
// manager only holds a handle to it.

#include "platform/core/object.h"

namespace ih {

class GamePlayReward : public ComponentOf<GamePlayReward> {
 public:
  static constexpr const char* kTypeName = "GamePlayReward";
};

}  // namespace ih
