// Carrying one object in front of the camera. The parts that reach no subsystem: what carrying
// does to the object, the shelf's taking of a box (PlaceShopItem) and where something let go
// lands (ReleasePoint). Picking up, dropping and the trash container are in src/play/.
#include <algorithm>
#include <cmath>

#include "core/carrying.h"
#include "core/game_manager.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace ih {

namespace carrying {

void SetCollidersEnabled(Object& object, bool enabled) {
  for (const auto& component : object.Components())
    if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetEnabled(enabled);
}

void SetKinematic(Object& object, bool kinematic) {
  auto* body = object.Get<Rigidbody>();
  if (!body) return;
  body->isKinematic = kinematic;
  if (kinematic) body->velocity = glm::vec3(0.0f);
}

float ReachOf(const Object& object) {
  float reach = 0.0f;
  for (const auto& component : object.Components())
    if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
      const glm::vec3 half =
          collider->ShapeInWorld().Bounds().max - collider->ShapeInWorld().Bounds().Center();
      reach = std::max({reach, half.x, half.y, half.z});
    }
  return reach;
}

void Release(Object& object) {
  object.SetParent(nullptr, true);
  SetCollidersEnabled(object, true);
}

}  // namespace carrying

namespace {

// Steps along the line from the eye to a release point; fine enough that no wall is stepped over.
constexpr int kReleaseSteps = 16;
// The least reach assumed, so even a collider-less object keeps off the wall's face.
constexpr float kLeastReach = 0.1f;
// Far enough off the wall that the throw's first physics step does not start inside it.
constexpr float kWallGap = 0.05f;

}  // namespace

// ---- PlaceShopItem ---------------------------------------------------------------------------

void GameManager::PlaceShopItem() {
  IsPickup = false;
  Hide(uiButton.DropBtn);
  // The box stays kinematic: the protein shop destroys it right after this call.
  if (Object* item = PickUpObject.Get()) carrying::Release(*item);
}

// ---- ReleasePoint ----------------------------------------------------------------------------

namespace {

// Where to try to let go when the way ahead is blocked: turned this many degrees from straight
// ahead, nearest first, so a bag dropped at a wall goes down beside the player, and in a corner
// behind.
constexpr float kReleaseTurns[] = {45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f};

// Whether something of `reach` carried from the eye to `point` meets no solid on the way.
bool WayClear(PhysicsWorld& physics, glm::vec3 eye, glm::vec3 point, float reach, const Object* player) {
  for (int step = 1; step <= kReleaseSteps; ++step) {
    const glm::vec3 at = eye + (point - eye) * (float(step) / float(kReleaseSteps));
    if (physics.OverlapsSolid(WorldShape::Sphere(at, reach), player)) return false;
  }
  return true;
}

// Whether it would start inside the player's own body, which would push it onto their head.
bool InsidePlayer(const Object& player, glm::vec3 point, float reach) {
  for (const auto& component : player.Components())
    if (const auto* body = dynamic_cast<const Collider*>(component.get());
        body && !body->isTrigger && body->TakesPart() &&
        Overlaps(body->ShapeInWorld(), WorldShape::Sphere(point, reach)))
      return true;
  return false;
}

glm::vec3 Turned(glm::vec3 flat, float degrees) {
  const float radians = glm::radians(degrees);
  return {flat.x * std::cos(radians) + flat.z * std::sin(radians), 0.0f,
          -flat.x * std::sin(radians) + flat.z * std::cos(radians)};
}

}  // namespace

glm::vec3 GameManager::ReleasePoint(float radius) {
  const Object& player = *FPSPlayer;
  const glm::vec3 held = PickObjectPosition->Position();
  // From the eye, which stands inside the player's own body and so never inside a wall.
  const glm::vec3 eye = FPSCamera->Position();
  const float reach = std::max(radius, kLeastReach) + kWallGap;
  PhysicsWorld& physics = GetWorld().Physics();
  if (WayClear(physics, eye, held, reach, &player) && !InsidePlayer(player, held, reach)) return held;
  // Around the player at the anchor's height and distance, wherever the way is clear.
  glm::vec3 ahead = held - player.Position();
  ahead.y = 0.0f;
  if (glm::length(ahead) < 1e-4f) return eye;
  for (float turn : kReleaseTurns) {
    const glm::vec3 point =
        player.Position() + Turned(ahead, turn) + glm::vec3(0.0f, held.y - player.Position().y, 0.0f);
    if (WayClear(physics, eye, point, reach, &player) && !InsidePlayer(player, point, reach)) return point;
  }
  return eye;
}

}  // namespace ih
