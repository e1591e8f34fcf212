#pragma once
// How the meshes that move are posed this frame: the animation of the state their animator is
// in (an animator on the object or on one it belongs to), or else the mesh's "always" animation,
// on game time, so a paused game holds every pose. The parts of one thing (a machine and the
// figure working out on it) run their cycles in step; different things do not. A walk's cycle follows the
// distance the object covers, so the feet keep pace with the route and the limbs come to rest when it stands.
// A change of state blends from the old pose into the new, and a steady spin keeps the angle it stopped at.
//
// Each posed object is remembered from frame to frame by handle; one not drawn in a frame is
// forgotten.

#include <array>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/assets/mesh_joints.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace ih::desktop {

struct Pose {
  std::array<float, kMostMeshJoints> joints{};  // radians, by the mesh's joint table
  glm::mat4 whole{1.0f};                        // in the mesh's own space, before its model
};

class MotionTracker {
 public:
  // Starts a frame drawn at this game time. Drawing again without the game having moved on
  // changes no pose.
  void BeginFrame(double gameTime);
  // The pose of `object` drawn as `kind`, whose joints were placed as `joints`, at this world
  // scale of its mesh's unit.
  Pose PoseOf(const Object& object, const MeshKind& kind, const std::vector<PlacedJoint>& joints,
              glm::vec3 scale = glm::vec3(1.0f));
  // Forgets the objects not posed since BeginFrame.
  void EndFrame();
  std::size_t Tracked() const { return tracks_.size(); }
  // Forgets everything, as when the declarations the animations come from are replaced.
  void Clear() { tracks_.clear(); }

 private:
  struct Track {
    Ref<const Object> object;
    glm::vec3 lastPosition{0.0f};
    double walked = 0.0;  // metres, level
    float moving = 0.0f;  // 0 standing to 1 walking, eased
    float offset = 0.0f;  // of a cycle, so that neighbours do not move in step
    double spin = 0.0;    // degrees turned by a steady spin so far
    const MeshAnimation* playing = nullptr;
    const WholeMotion* lastWhole = nullptr;     // where a spin's angle is kept when it stops
    std::array<float, kMostMeshJoints> from{};  // the pose a change of state blends out of
    std::array<float, kMostMeshJoints> shown{};
    float blend = 1.0f;
    bool seen = false;
  };

  Track& TrackOf(const Object& object);
  void Follow(Track& track, glm::vec3 position) const;
  double CycleOf(const Track& track, const MeshAnimation& animation, float& amount) const;

  std::unordered_map<const Object*, Track> tracks_;
  double time_ = 0.0;
  float seconds_ = 0.0f;  // game time since the last frame drawn
  bool started_ = false;
};

}  // namespace ih::desktop
