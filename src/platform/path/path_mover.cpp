// Index: commands; activation; walking; turning; the walk on the animator.
#include "platform/path/path_mover.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/world.h"
#include "platform/path/navigation_agent.h"
#include "platform/render/animator.h"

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
  ShowWalking();
}

void PathMover::Pause() {
  if (run_.state == MoverState::Running) run_.state = MoverState::Paused;
  ShowWalking();
}

void PathMover::Resume() {
  if (run_.state == MoverState::Paused) run_.state = MoverState::Running;
  ShowWalking();
}

void PathMover::TurnOff() {
  run_.state = MoverState::Off;
  ShowWalking();
}

bool PathMover::IsFinished() const {
  const WaypointPath* route = path.Get();
  return route && run_.next >= route->Count();
}

// ---- Activation ------------------------------------------------------------------------------

void PathMover::OnEnable() {
  // Parts added to the object since the last look are found again.
  partsFound_ = false;
  // A pause outlasts hiding and showing: only Resume ends it.
  if (startOnEnable && run_.state == MoverState::Off) StartMoving();
}

// ---- Walking ---------------------------------------------------------------------------------

void PathMover::FindParts() const {
  if (partsFound_) return;
  partsFound_ = true;
  parts_.agent = GetObject().Get<NavigationAgent>();
  parts_.animator = GetObject().Get<Animator>();
}

bool PathMover::HeldByAgent() const {
  FindParts();
  const NavigationAgent* agent = parts_.agent.Get();
  return agent && !agent->IsOn();
}

void PathMover::OnFrame() {
  const WaypointPath* route = path.Get();
  if (run_.state == MoverState::Running && route && !IsFinished() && !HeldByAgent()) {
    const float seconds = GetWorld().GetTime().DeltaTime();
    const float distance = speed * seconds;
    if (distance > 0.0f) Turn(Walk(*route, distance), seconds);
  }
  ShowWalking();
}

// Spends the frame's distance along the route, carrying what is left after each waypoint
// into the next segment so that arrivals neither stall nor overshoot.
glm::vec3 PathMover::Walk(const WaypointPath& route, float distance) {
  Object& object = GetObject();
  glm::vec3 heading(0.0f);
  // A looping route whose points all coincide would never use up the distance; one lap of
  // arrivals without progress ends the frame.
  int arrivalsWithoutProgress = 0;
  while (distance > 0.0f && !IsFinished() && arrivalsWithoutProgress <= route.Count()) {
    const glm::vec3 position = object.Position();
    const glm::vec3 offset = route.points[static_cast<std::size_t>(run_.next)] - position;
    const float gap = glm::length(offset);
    if (gap > distance) {
      object.SetPosition(position + offset * (distance / gap));
      return offset;
    }
    if (gap > 0.0f) {
      heading = offset;
      arrivalsWithoutProgress = 0;
    } else {
      ++arrivalsWithoutProgress;
    }
    object.SetPosition(route.points[static_cast<std::size_t>(run_.next)]);
    distance -= gap;
    Arrive(route);
  }
  return heading;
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

// ---- Turning ---------------------------------------------------------------------------------

namespace {

constexpr float kPi = 3.14159265358979f;

// The signed shortest turn from one heading to another, in radians within [-pi, pi].
float ShortestTurn(float from, float to) {
  float turn = std::remainder(to - from, 2.0f * kPi);
  if (turn < -kPi) turn += 2.0f * kPi;
  return turn;
}

}  // namespace

// Swings the figure toward the walk by at most the turn speed, so a corner reads as a turn
// rather than a snap. Only the level part of the walk turns it; a vertical step keeps its heading.
void PathMover::Turn(glm::vec3 direction, float seconds) {
  if (std::abs(direction.x) < 1e-6f && std::abs(direction.z) < 1e-6f) return;
  const float target = std::atan2(direction.x, direction.z);  // objects face +z
  float yaw = target;
  if (turnSpeed > 0.0f) {
    const glm::vec3 forward = GetObject().Forward();
    const float current = std::atan2(forward.x, forward.z);
    const float turn = ShortestTurn(current, target);
    const float most = glm::radians(turnSpeed) * seconds;
    yaw = std::abs(turn) <= most ? target : current + std::copysign(most, turn);
  }
  GetObject().SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

// ---- The walk on the animator ----------------------------------------------------------------

void PathMover::ShowWalking() {
  // What is shown already is settled before the animator is looked at: this runs every frame
  // for every walker, and the animator's state names are the far end of memory from here.
  const bool walking = IsMoving() && !HeldByAgent();
  const Shown wanted = walking ? Shown::Walking : Shown::Standing;
  if (run_.shown == wanted) return;
  FindParts();
  Animator* animator = parts_.animator.Get();
  if (!animator || (!animator->HasState(walkState) && !animator->HasState(standState))) return;
  run_.shown = wanted;
  const std::string& state = walking ? walkState : standState;
  if (!state.empty()) animator->Play(state);
}

}  // namespace ih
