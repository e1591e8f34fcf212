#pragma once
// The gym's name and logo: a camera flies to the sign, the player names the gym and picks a
// logo, and the sign shows both at every start.

#include "platform/core/object.h"

namespace ih {

class GymName : public ComponentOf<GymName> {
 public:
  static constexpr const char* kTypeName = "GymName";

  void NamePanelActive();
};

}  // namespace ih
