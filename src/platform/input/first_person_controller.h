#pragma once
// The player's first-person controller: it turns and walks the player object by the input the
// engine hands it each frame, and never walks through solid colliders.
//
// Look is raw input and applies at once, whatever the time scale: a paused game can still look
// around, as the pause panel expects. Walking is on scaled time, so a time scale of 0 holds it.
// Walking also follows the on-screen stick: while `joystick` is hidden (a panel, the naming
// flight, a wipe) the player stands still, whether the move comes from the stick, the keys or a
// script, so no input device walks where a thumb could not.
// Yaw turns the player object; pitch tilts the `camera` child, within ±80°. The player walks at
// the height it stands at (there is no jumping), on an upright capsule centred on the object.

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/physics_world.h"

namespace ih {

class Object;

class FirstPersonController : public ComponentOf<FirstPersonController> {
 public:
  static constexpr const char* kTypeName = "FirstPersonController";
  static constexpr float kPitchLimit = 80.0f;

  float moveSpeed = 4.0f;              // metres per second at full stick
  float horizontalSensitivity = 2.0f;  // degrees of yaw per unit of look input
  float verticalSensitivity = 2.0f;    // degrees of pitch per unit of look input
  bool movementLocked = false;
  bool lookLocked = false;
  Ref<Object> camera;    // the child that holds the camera
  Ref<Object> joystick;  // the on-screen stick; empty: walking does not depend on one
  float radius = 0.4f;
  float height = 1.8f;

  FirstPersonController() = default;
  FirstPersonController(const FirstPersonController& other)
      : ComponentOf(other),
        moveSpeed(other.moveSpeed),
        horizontalSensitivity(other.horizontalSensitivity),
        verticalSensitivity(other.verticalSensitivity),
        movementLocked(other.movementLocked),
        lookLocked(other.lookLocked),
        camera(other.camera),
        joystick(other.joystick),
        radius(other.radius),
        height(other.height) {}

  void Fields(FieldVisitor& visitor) override;

  // Puts the player at `position` (its new standing height included) at once.
  void Teleport(glm::vec3 position);
  float Yaw() const { return yaw_; }      // degrees, turning right from +z
  float Pitch() const { return pitch_; }  // degrees, looking up
  // Whether a move given now walks the player.
  bool CanWalk() const;

 protected:
  void OnStart() override;
  void OnInput(const FrameInput& input) override;

 private:
  void Look(glm::vec2 look);
  void Walk(glm::vec2 move, float seconds);
  glm::vec3 SlideOutOfSolids(glm::vec3 position);

  float yaw_ = 0.0f;
  float pitch_ = 0.0f;
  std::vector<SolidContact> contacts_;
};

}  // namespace ih
