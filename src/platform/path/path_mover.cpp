// Index: commands; activation; walking.
#include "platform/path/path_mover.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/world.h"
#include "platform/path/navigation_agent.h"

namespace ih {

// ---- Commands --------------------------------------------------------------------------------

void PathMover::SetPath(Ref<WaypointPath> newPath) {
  path = newPath;
  run_.next = 0;
  run_.state = MoverState::Off;
  if (IsActiveAndEnabled()) StartMoving();
}

void PathMover::StartMoving() {
  if (!path || IsFinished()) return;
  run_.state = MoverState::Running;
}

void PathMover::Pause() {
  if (run_.state == MoverState::Running) run_.state = MoverState::Paused;
}

void PathMover::Resume() {
  if (run_.state == MoverState::Paused) run_.state = MoverState::Running;
}

bool PathMover::IsFinished() const {
  const WaypointPath* route = path.Get();
  return route && run_.next >= route->Count();
}

// ---- Activation ------------------------------------------------------------------------------

void PathMover::OnEnable() {
  // A pause outlasts hiding and showing: only Resume ends it.
  if (startOnEnable && run_.state == MoverState::Off) StartMoving();
}

// ---- Walking ---------------------------------------------------------------------------------

bool PathMover::HeldByAgent() const {
  const NavigationAgent* agent = GetObject().Get<NavigationAgent>();
  return agent && !agent->IsOn();
}

void PathMover::OnFrame() {
  if (run_.state != MoverState::Running || HeldByAgent()) return;
  const WaypointPath* route = path.Get();
  if (!route || IsFinished()) return;
  const float distance = speed * GetWorld().GetTime().DeltaTime();
  if (distance > 0.0f) Walk(*route, distance);
}

// Spends the frame's distance along the route, carrying what is left after each waypoint
// into the next segment so that arrivals neither stall nor overshoot.
void PathMover::Walk(const WaypointPath& route, float distance) {
  Object& object = GetObject();
  // A looping route whose points all coincide would never use up the distance; one lap of
  // arrivals without progress ends the frame.
  int arrivalsWithoutProgress = 0;
  while (distance > 0.0f && !IsFinished() && arrivalsWithoutProgress <= route.Count()) {
    const glm::vec3 position = object.Position();
    const glm::vec3 offset = route.points[static_cast<std::size_t>(run_.next)] - position;
    const float gap = glm::length(offset);
    if (gap > distance) {
      Face(offset);
      object.SetPosition(position + offset * (distance / gap));
      return;
    }
    if (gap > 0.0f) {
      Face(offset);
      arrivalsWithoutProgress = 0;
    } else {
      ++arrivalsWithoutProgress;
    }
    object.SetPosition(route.points[static_cast<std::size_t>(run_.next)]);
    distance -= gap;
    Arrive(route);
  }
}

void PathMover::Arrive(const WaypointPath& route) {
  ++run_.next;
  if (run_.next < route.Count()) return;
  if (loop) {
    run_.next = 0;
  } else {
    run_.state = MoverState::Off;
  }
}

void PathMover::Face(glm::vec3 direction) {
  // Only the level part of the walk turns the figure; a purely vertical step keeps its heading.
  if (std::abs(direction.x) < 1e-6f && std::abs(direction.z) < 1e-6f) return;
  const float yaw = std::atan2(direction.x, direction.z);  // objects face +z
  GetObject().SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace ih
