// Bodies: gravity, movement in short sub-steps, pushing out of solid colliders, resting on
// surfaces below with friction, and stopping at walls.
#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace ih {

namespace {

// A body moves at most this far per sub-step, so a thrown box cannot pass through a wall.
constexpr float kMaxSubStepTravel = 0.1f;
constexpr int kMaxSubSteps = 16;
// A contact whose normal points up at least this much is a surface the body rests on.
constexpr float kRestingNormal = 0.7f;
// Sliding friction: a resting body loses this share of gravity in horizontal speed each second,
// so a box thrown along the floor comes to a full stop rather than creeping on forever.
constexpr float kFriction = 0.6f;
constexpr float kContactMargin = 0.01f;

bool IsWithin(const Object* object, const Object* root) {
  for (; object; object = object->Parent())
    if (object == root) return true;
  return false;
}

void ApplyFriction(glm::vec3& velocity, float seconds) {
  const float speed = std::hypot(velocity.x, velocity.z);
  const float loss = kFriction * PhysicsWorld::kGravity * seconds;
  const float scale = speed > loss ? (speed - loss) / speed : 0.0f;
  velocity.x *= scale;
  velocity.z *= scale;
}

}  // namespace

// Returns whether the grid must file the moved bodies again.
bool PhysicsWorld::MoveBodies(float seconds) {
  // No component code runs while bodies move, so the registry cannot change under this loop.
  bool refile = false;
  float movedSoFar = 0.0f;
  for (Rigidbody* body : bodies_) {
    if (!body || !body->IsActiveAndEnabled()) continue;
    if (body->isKinematic) {
      body->velocity = glm::vec3(0.0f);
      body->grounded_ = false;
      continue;
    }
    const glm::vec3 start = body->GetObject().Position();
    MoveBody(*body, seconds, movedSoFar, refile);
    movedSoFar = std::max(movedSoFar, glm::length(body->GetObject().Position() - start));
  }
  return refile;
}

// `othersMoved` is how far any body moved earlier in this step: the grid still files those
// bodies where they were, so the search for obstacles reaches that much further.
void PhysicsWorld::MoveBody(Rigidbody& body, float seconds, float othersMoved, bool& refile) {
  Object& object = body.GetObject();
  ownShapes_.clear();
  for (const auto& component : object.Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->shapeIndex_ >= 0 && !collider->isTrigger)
      ownShapes_.push_back(shapes_[std::size_t(collider->shapeIndex_)].shape);
  }
  if (body.useGravity) body.velocity.y -= kGravity * seconds;

  const float travel = glm::length(body.velocity) * seconds;
  const int subSteps = std::clamp(int(std::ceil(travel / kMaxSubStepTravel)), 1, kMaxSubSteps);
  const float subSeconds = seconds / float(subSteps);
  glm::vec3 offset(0.0f);
  bool grounded = false;
  auto shift = [&](glm::vec3 by) {
    offset += by;
    for (WorldShape& shape : ownShapes_) shape.Translate(by);
  };
  for (int sub = 0; sub < subSteps; ++sub) {
    shift(body.velocity * subSeconds);
    for (std::size_t own = 0; own < ownShapes_.size(); ++own) {
      const Aabb reach = ownShapes_[own].Bounds().Grown(othersMoved + kContactMargin);
      grid_.ForEachNear(reach, [&](std::uint32_t index) {
        const IndexedShape& obstacle = shapes_[index];
        if (obstacle.collider->isTrigger || IsWithin(obstacle.object, &object)) return;
        const auto penetration = Penetrate(ownShapes_[own], obstacle.shape);
        if (!penetration) return;
        const glm::vec3 normal = penetration->normal;
        shift(normal * penetration->depth);
        // Whatever the body ran into takes away the velocity pointing into it.
        const float into = glm::dot(body.velocity, normal);
        if (into < 0.0f) body.velocity -= into * normal;
        if (normal.y >= kRestingNormal) grounded = true;
      });
    }
  }
  if (grounded) ApplyFriction(body.velocity, seconds);
  body.grounded_ = grounded;
  if (offset != glm::vec3(0.0f)) {
    object.SetPosition(object.Position() + offset);
    RefreshShapesBelow(object, refile);
  }
}

// The body's colliders, and those of its children, are filed again where the body now stands.
void PhysicsWorld::RefreshShapesBelow(const Object& object, bool& refile) {
  for (const auto& component : object.Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (!collider || collider->shapeIndex_ < 0) continue;
    IndexedShape& entry = shapes_[std::size_t(collider->shapeIndex_)];
    entry.shape = collider->ShapeInWorld();
    collider->KeyOfShape(entry.key);
    MarkReshaped(std::uint32_t(collider->shapeIndex_));
    if (!grid_.Move(std::uint32_t(collider->shapeIndex_), entry.shape.Bounds())) refile = true;
  }
  for (const Object* child : object.Children()) RefreshShapesBelow(*child, refile);
}

}  // namespace ih
