#pragma once
// A camera. Several may be in a scene (the player's eyes, the gym-name flight); the one drawn
// is chosen by ActiveCamera.

#include "platform/core/object.h"

namespace ih {

class Camera : public ComponentOf<Camera> {
 public:
  static constexpr const char* kTypeName = "Camera";
  int priority = 0;
  float fieldOfView = 60.0f;  // vertical, in degrees
  float nearClip = 0.1f;
  float farClip = 200.0f;

  void Fields(FieldVisitor& v) override {
    v.Visit("priority", priority);
    v.Visit("fieldOfView", fieldOfView);
    v.Rule(rules::Between(1.0f, 179.0f));
    v.Visit("nearClip", nearClip);
    v.Rule(rules::Above(0.0f));
    v.Visit("farClip", farClip);
  }
};

// The drawn camera: of the enabled cameras on active objects, the one of highest priority; on
// a tie the one made first. Empty when no camera qualifies.
Camera* ActiveCamera(const World& world);

}  // namespace ih
