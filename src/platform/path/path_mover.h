#pragma once
// Walks its object along a waypoint path at a steady speed on scaled game time, turning it
// about the vertical axis toward where it walks, and plays the walk on the object's animator:
// `walkState` while it is under way and `standState` while it stands (paused, off, finished or
// held by its navigation agent). Which states those are is the scene's to say; an animator with
// neither of them, or a mover given none, is left alone, so a mover can carry things that are no
// characters.
//
// It is in one of three states. Running: it walks toward the next waypoint. Paused: it stands
// until Resume. Off: it stands until it is started, by StartMoving or, when `startOnEnable`
// is set, by its object becoming active. Starting never rewinds: the mover goes on from where
// it stands toward the waypoints still ahead. Only a new path (SetPath) begins at waypoint 0.
// A navigation agent on the same object that is switched off, or a time scale of 0, holds a
// running mover in place without changing its state.

#include <cstdint>
#include <string>

#include "platform/core/object.h"
#include "platform/path/waypoint_path.h"

namespace ih {

class Animator;
class NavigationAgent;

enum class MoverState : std::uint8_t { Off, Running, Paused };

// Every walker's mover is read every frame: the fields it reads each frame fit two cache lines,
// the first holding the engine's part, the path and the pace, and its slot starts on a line.
// The names of the walk's states, read only when the walk starts or stops, come after them.
class alignas(64) PathMover : public ComponentOf<PathMover> {
 public:
  static constexpr const char* kTypeName = "PathMover";
  Ref<WaypointPath> path;
  float speed = 1.5f;        // metres per second: an easy walking pace
  float turnSpeed = 720.0f;  // degrees per second; 0 faces the new way at once
  bool startOnEnable = true;
  bool loop = false;  // after the last waypoint, head for the first again

  // Follows this path from its first waypoint. A mover on an active object starts at once,
  // since no activation is coming to start it; on a hidden object it waits to be started.
  void SetPath(Ref<WaypointPath> newPath);
  // Runs toward the waypoints still ahead; does nothing without a path or with none ahead.
  void StartMoving();
  void Pause();   // a running mover stands until Resume
  void Resume();  // a paused mover runs again
  void TurnOff();

  MoverState State() const { return run_.state; }
  // Under way: running with waypoints ahead (a switched-off agent or a still clock may hold it).
  bool IsMoving() const { return run_.state == MoverState::Running && !IsFinished(); }
  bool IsPaused() const { return run_.state == MoverState::Paused; }
  // It has reached the last waypoint of its path; a looping mover only finishes an empty one.
  bool IsFinished() const;
  // The index of the waypoint it is heading for; the path's count once finished.
  int NextWaypoint() const { return run_.next; }

  // A spawned copy takes the path and tuning, and starts off at waypoint 0 like a new mover.
  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<PathMover>(*this);
    copy->run_ = {};
    copy->partsFound_ = false;
    copy->parts_ = {};
    return copy;
  }

  void Fields(FieldVisitor& v) override {
    v.Visit("path", path);
    v.Rule(rules::Optional("a mover given its path at run time by SetPath, as the customer spawner does"));
    v.Visit("speed", speed);
    v.Rule(rules::Above(0.0f));
    v.Visit("turnSpeed", turnSpeed);
    v.Rule(rules::AtLeast(0.0f));
    v.Visit("startOnEnable", startOnEnable);
    v.Visit("loop", loop);
    v.Visit("walkState", walkState);
    v.Visit("standState", standState);
  }

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  bool HeldByAgent() const;
  // The agent and the animator on the mover's object, looked up once: every customer asks
  // for them every frame.
  void FindParts() const;
  // Walks `distance` along the route and returns the level direction of the last step taken.
  glm::vec3 Walk(const WaypointPath& route, float distance);
  void Turn(glm::vec3 direction, float seconds);
  void Arrive(const WaypointPath& route);
  // Plays the walking or the standing state when the walk starts or stops, not every frame,
  // so that a state the game plays on its own (a figure standing at a counter) is not fought
  // over.
  void ShowWalking();

  enum class Shown : std::uint8_t { Nothing, Walking, Standing };
  struct Run {
    int next = 0;
    MoverState state = MoverState::Off;
    Shown shown = Shown::Nothing;
  };
  struct Parts {
    Ref<NavigationAgent> agent;
    Ref<Animator> animator;
  };
  Run run_;
  mutable bool partsFound_ = false;
  mutable Parts parts_;

 public:
  // The animator states of the walk, from the scene: played while the mover is under way, and
  // while it stands. Empty: none is played for that.
  std::string walkState;
  std::string standState;
};

}  // namespace ih
