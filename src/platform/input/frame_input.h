#pragma once
// What the player did this frame, as values. The front end (or the headless runner) fills it
// and the engine hands it to the components that steer by it; nothing polls devices.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ih {

struct FrameInput {
  glm::vec2 move{0.0f};               // the joystick or WASD: x strafes right, y walks forward, each -1..1
  glm::vec2 look{0.0f};               // look delta this frame in screen units: x turns right, y looks up
  std::vector<std::string> keysHeld;  // key names held this frame ("E", "Q", ...)

  bool IsHeld(const std::string& key) const;
};

}  // namespace ih
