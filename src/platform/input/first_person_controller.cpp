#include "platform/input/first_person_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/frame_input.h"

namespace ih {

namespace {

// Contacts steeper than this are floors or ceilings; a walker at constant height ignores them.
constexpr float kWallNormal = 0.7f;
// Pushing out of one wall can push into another (a corner); a few rounds settle it.
constexpr int kSlideRounds = 4;

// The horizontal part of a direction, of unit length (or zero when it has none).
glm::vec3 Flat(glm::vec3 direction) {
  direction.y = 0.0f;
  const float length = glm::length(direction);
  return length > 1e-6f ? direction / length : glm::vec3(0.0f);
}

}  // namespace

void FirstPersonController::Fields(FieldVisitor& visitor) {
  visitor.Visit("moveSpeed", moveSpeed);
  visitor.Rule(rules::Above(0.0f));
  visitor.Visit("horizontalSensitivity", horizontalSensitivity);
  visitor.Rule(rules::AtLeast(0.0f));
  visitor.Visit("verticalSensitivity", verticalSensitivity);
  visitor.Rule(rules::AtLeast(0.0f));
  visitor.Visit("movementLocked", movementLocked);
  visitor.Visit("lookLocked", lookLocked);
  visitor.Visit("camera", camera);
  visitor.Visit("joystick", joystick);
  visitor.Rule(rules::Optional("standing still while the on-screen stick is put away"));
  visitor.Visit("radius", radius);
  visitor.Rule(rules::Above(0.0f));
  visitor.Visit("height", height);
  visitor.Rule(rules::Above(0.0f));
}

void FirstPersonController::Teleport(glm::vec3 position) {
  GetObject().SetPosition(position);
}

// The scene's placement is where looking starts from.
void FirstPersonController::OnStart() {
  yaw_ = ToEulerDegrees(GetObject().Rotation()).y;
  if (camera) pitch_ = std::clamp(-ToEulerDegrees(camera->transform.rotation).x, -kPitchLimit, kPitchLimit);
}

bool FirstPersonController::CanWalk() const {
  return !movementLocked && (!joystick || joystick->ActiveInScene());
}

void FirstPersonController::OnInput(const FrameInput& input) {
  if (!lookLocked) Look(input.look);
  if (CanWalk()) Walk(input.move, GetWorld().GetTime().DeltaTime());
}

void FirstPersonController::Look(glm::vec2 look) {
  if (look == glm::vec2(0.0f)) return;
  // Something else may have turned the player since (a script, a cut to a start point).
  yaw_ = ToEulerDegrees(GetObject().Rotation()).y + look.x * horizontalSensitivity;
  pitch_ = std::clamp(pitch_ + look.y * verticalSensitivity, -kPitchLimit, kPitchLimit);
  GetObject().SetRotation(EulerDegrees({0.0f, yaw_, 0.0f}));
  // A positive turn about x tips the view down, so looking up is a negative one.
  if (camera) camera->transform.rotation = EulerDegrees({-pitch_, 0.0f, 0.0f});
}

void FirstPersonController::Walk(glm::vec2 move, float seconds) {
  // A stick pushed into a corner walks no faster than one pushed straight ahead.
  if (glm::length(move) > 1.0f) move = glm::normalize(move);
  const Object& self = GetObject();
  const glm::vec3 step =
      (Flat(self.Forward()) * move.y + Flat(self.Right()) * move.x) * (moveSpeed * seconds);
  const float distance = glm::length(step);
  if (!(distance > 0.0f)) return;
  // Short strides, each well under the capsule's radius, so that no wall is stepped through.
  const float stride = std::max(radius * 0.5f, 0.01f);
  const int strides = std::min(int(std::ceil(distance / stride)), 64);
  glm::vec3 position = self.Position();
  for (int i = 0; i < strides; ++i) position = SlideOutOfSolids(position + step / float(strides));
  GetObject().SetPosition(position);
}

// Pushing out along a wall's horizontal normal leaves the part of the stride that runs along the
// wall, which is what sliding is. The deepest wall goes first; the rest are looked at again from
// the new position, so two colliders of one wall do not push twice.
glm::vec3 FirstPersonController::SlideOutOfSolids(glm::vec3 position) {
  PhysicsWorld& physics = GetWorld().Physics();
  for (int round = 0; round < kSlideRounds; ++round) {
    physics.SolidContacts(WorldShape::Capsule(position, radius, height), &GetObject(), contacts_);
    const Penetration* deepest = nullptr;
    for (const SolidContact& contact : contacts_) {
      if (std::abs(contact.penetration.normal.y) >= kWallNormal) continue;
      if (!deepest || contact.penetration.depth > deepest->depth) deepest = &contact.penetration;
    }
    if (!deepest) break;
    const glm::vec3 outward = Flat(deepest->normal);
    position += outward * (deepest->depth / glm::dot(outward, deepest->normal));
  }
  return position;
}

}  // namespace ih
