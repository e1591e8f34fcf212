#include "desktop/render/frame/motion_tracker.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/animator.h"

namespace ih::desktop {

namespace {

// Seconds over which a change of state blends, and over which a walk's limbs come to rest.
constexpr float kBlendSeconds = 0.2f;
constexpr float kEaseSeconds = 0.15f;
// Moves longer than this in one frame are a jump (a spawn, a teleport), not a walk.
constexpr float kLongestStep = 1.0f;
constexpr float kStandingStep = 1e-4f;

const Animator* AnimatorOf(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent())
    if (const auto* animator = at->Get<Animator>(); animator && animator->Enabled()) return animator;
  return nullptr;
}

// The animation of the animator's state, or else the one that always plays.
const MeshAnimation* Playing(const Object& object, const MeshKind& kind) {
  if (kind.animations.empty()) return nullptr;
  if (const Animator* animator = AnimatorOf(object))
    if (const auto found = kind.animations.find(animator->CurrentState()); found != kind.animations.end())
      return &found->second;
  const auto always = kind.animations.find(kAlwaysAnimation);
  return always == kind.animations.end() ? nullptr : &always->second;
}

// Parts of one thing (a machine's bar and the figure pressing it) keep in step.
glm::vec3 WholeThingAt(const Object& object) {
  const Object* top = &object;
  while (top->Parent()) top = top->Parent();
  return top->Position();
}

// A fixed share of a cycle from where the thing first stood: the same every run.
float OffsetOf(glm::vec3 position) {
  const float h = std::sin(glm::dot(position, glm::vec3(12.9898f, 78.233f, 37.719f))) * 43758.5453f;
  return h - std::floor(h);
}

float Wave(double cycles) {
  return float(std::sin(glm::two_pi<double>() * cycles));
}

float Fraction(double cycles) {
  return float(cycles - std::floor(cycles));
}

float Smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

// At rest (`moving` false) only what a spin has turned stays. Slides are in metres along the
// mesh's own axes, whatever the object's scale (`scale`).
glm::mat4 WholeMatrix(const WholeMotion& m, double cycle, float amount, double spin, bool moving,
                      glm::vec3 scale) {
  const double cycles = m.rate * cycle + m.phase;
  glm::vec3 slide(0.0f);
  float degrees = float(std::fmod(spin, 360.0));
  if (moving) {
    slide = m.slide / glm::max(scale, glm::vec3(1e-4f)) * (m.saw ? Fraction(cycles) : Wave(cycles) * amount);
    degrees += m.turn * Wave(cycles) * amount;
  }
  glm::mat4 out = glm::translate(glm::mat4(1.0f), slide + m.pivot);
  out = glm::rotate(out, glm::radians(degrees), glm::normalize(m.axis));
  return glm::translate(out, -m.pivot);
}

// A joint's angle in radians; a twin turns the other way about its mirrored axis.
float JointAngle(const MeshAnimation* animation, const PlacedJoint& joint, double cycle, float amount) {
  if (!animation) return 0.0f;
  const auto found = animation->joints.find(joint.name);
  if (found == animation->joints.end()) return 0.0f;
  const JointMotion& motion = found->second;
  const double late = joint.twin && motion.alternate ? 0.5 : 0.0;
  const float degrees =
      motion.angle + motion.swing * amount * Wave(motion.rate * cycle + motion.phase + late);
  return glm::radians(degrees) * joint.sign;
}

}  // namespace

void MotionTracker::BeginFrame(double gameTime) {
  seconds_ = started_ ? float(std::max(gameTime - time_, 0.0)) : 0.0f;
  time_ = gameTime;
  started_ = true;
}

MotionTracker::Track& MotionTracker::TrackOf(const Object& object) {
  auto [at, added] = tracks_.try_emplace(&object);
  Track& track = at->second;
  // The same address may be a new object once the old one is freed.
  if (!added && track.object.Get() != &object) {
    track = Track{};
    added = true;
  }
  if (added) {
    track.object = Ref<const Object>(&object);
    track.lastPosition = object.Position();
    track.offset = OffsetOf(WholeThingAt(object));
  }
  track.seen = true;
  return track;
}

void MotionTracker::Follow(Track& track, glm::vec3 position) const {
  const glm::vec2 step(position.x - track.lastPosition.x, position.z - track.lastPosition.z);
  track.lastPosition = position;
  if (seconds_ <= 0.0f) return;
  const float length = glm::length(step);
  const bool walking = length > kStandingStep && length < kLongestStep;
  if (walking) track.walked += length;
  const float ease = std::min(1.0f, seconds_ / kEaseSeconds);
  track.moving += ((walking ? 1.0f : 0.0f) - track.moving) * ease;
}

// Where the animation's cycle stands for this object, and how far its swings reach: a walk
// follows the distance covered and fades as the object stands, the rest run on game time.
double MotionTracker::CycleOf(const Track& track, const MeshAnimation& animation, float& amount) const {
  if (animation.stride > 0.0f) {
    amount = track.moving;
    return track.walked / animation.stride;
  }
  amount = 1.0f;
  return time_ / animation.period + track.offset;
}

Pose MotionTracker::PoseOf(const Object& object, const MeshKind& kind, const std::vector<PlacedJoint>& joints,
                           glm::vec3 scale) {
  Track& track = TrackOf(object);
  Follow(track, object.Position());
  const MeshAnimation* animation = Playing(object, kind);
  if (animation != track.playing) {
    track.from = track.shown;
    track.blend = 0.0f;
    track.playing = animation;
  }
  track.blend = std::min(1.0f, track.blend + seconds_ / kBlendSeconds);
  float amount = 1.0f;
  const double cycle = animation ? CycleOf(track, *animation, amount) : 0.0;

  Pose pose;
  const float blend = Smooth(track.blend);
  for (std::size_t i = 0; i < joints.size() && i < kMostMeshJoints; ++i) {
    const float target = JointAngle(animation, joints[i], cycle, amount);
    track.shown[i] = track.from[i] + (target - track.from[i]) * blend;
    pose.joints[i] = track.shown[i];
  }
  if (animation && animation->whole) {
    track.spin += double(animation->whole->spin) * seconds_;
    track.lastWhole = &*animation->whole;
    pose.whole = WholeMatrix(*animation->whole, cycle, amount, track.spin, true, scale);
  } else if (track.lastWhole) {
    pose.whole = WholeMatrix(*track.lastWhole, 0.0, 0.0f, track.spin, false, scale);
  }
  return pose;
}

void MotionTracker::EndFrame() {
  std::erase_if(tracks_, [](const auto& entry) { return !entry.second.seen; });
  for (auto& [object, track] : tracks_) track.seen = false;
}

}  // namespace ih::desktop
