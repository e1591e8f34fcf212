/*
 * Answers key queries by an exact, case-sensitive search of the frame's list.
 */
#include "platform/input/frame_input.h"

#include <algorithm>

namespace ih {

bool FrameInput::IsHeld(const std::string& key) const {
  return std::find(keysHeld.begin(), keysHeld.end(), key) != keysHeld.end();
}

}  // namespace ih
