#pragma once
// The world's physics: at each fixed step the bodies move, then trigger overlaps are reported.
//
// Index: registry (which colliders and bodies exist), the index (where they are, brought up to
// date from the transforms at every step), bodies (physics_bodies.cpp), trigger reports
// (physics_reports.cpp) and queries for code that moves things itself, such as the player.
//
// Most things stand still, so the index keeps what it worked out: a collider's shape while the
// key it was worked out from reads the same, and the pairs of shapes that meet while neither
// shape changed. Anything that starts or stops a collider taking part builds it all again.
//
// Trigger reports. After the bodies have moved, every pair of taking-part colliders on two
// different objects that overlap, at least one of them a trigger, is reported to the components
// of both objects: enter on the first step of the overlap, stay on every step of it (the first
// included, after the enter), exit on the first step without it. Exits go out first, then enters
// and stays, pair by pair in the colliders' registration order; within a pair the object of the
// earlier registered collider hears first. An overlap that ends because a collider was disabled,
// or its object hidden or destroyed, ends silently, and coming back is a new enter. Handlers may
// hide, destroy or move anything: the pairs are gathered first and each report is checked again
// just before it goes out.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/shapes.h"
#include "platform/physics/trigger_pairs.h"
#include "platform/physics/uniform_grid.h"

namespace ih {

class World;
class Object;
class Component;
class Rigidbody;

// A solid collider that a query shape runs into, and how to get the shape out of it.
struct SolidContact {
  Collider* collider = nullptr;  // valid for the rest of this frame only
  Penetration penetration;
};

class PhysicsWorld {
 public:
  static constexpr float kGravity = 9.81f;

  explicit PhysicsWorld(World& world) : world_(&world) {}
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // The world tells physics about every component it gains or frees; physics keeps what it needs.
  void OnComponentAdded(Component& component);
  void OnComponentRemoved(Component& component);
  // One fixed step of scaled time: move the bodies, then report triggers.
  void Step(float seconds);

  // Queries against the solid colliders at their present placement. Colliders on `ignore` and on
  // its children are left out (the player's own).
  bool OverlapsSolid(const WorldShape& shape, const Object* ignore = nullptr);
  void SolidContacts(const WorldShape& shape, const Object* ignore, std::vector<SolidContact>& contacts);

  // Colliders and bodies physics knows of, taking part or not (templates and hidden ones too).
  std::size_t ColliderCount() const { return liveColliders_; }
  std::size_t BodyCount() const { return liveBodies_; }

  // A collider started or stopped taking part: queries must look again before they answer.
  void MarkIndexStale() { indexStale_ = true; }

 private:
  struct IndexedShape {
    Collider* collider;
    const Object* object;
    WorldShape shape;
    std::uint32_t slot;
    Collider::ShapeKey key;  // what `shape` was worked out from
  };
  enum class Report { Enter, Stay, Exit };
  static std::uint8_t HookOf(Report report);
  static constexpr std::uint32_t kNoSlot = 0xffffffffu;

  // Registry and index.
  void CompactRegistry();
  void RebuildIndex();
  bool RefreshIndex();
  void EnsureIndex();
  template <class Visit>
  void ForEachSolidNear(const WorldShape& shape, const Object* ignore, Visit visit);
  // Bodies.
  bool MoveBodies(float seconds);
  void MoveBody(Rigidbody& body, float seconds, float othersMoved, bool& refile);
  void RefreshShapesBelow(const Object& object, bool& refile);
  void MarkReshaped(std::uint32_t index);
  // Trigger reports.
  struct ShapePair;
  bool ShapesMeet(std::uint32_t i, std::uint32_t j) const;
  ShapePair PairOf(std::uint32_t i, std::uint32_t j) const;
  void FindMeetingShapes();
  void CollectTriggerPairs();
  void DeliverTriggerReports();
  bool PairLive(const TriggerPair& pair, Collider*& first, Collider*& second) const;
  bool Deliver(const TriggerPair& pair, Report report);
  bool DeliverToSide(const TriggerPair& pair, bool firstSide, Report report);

  World* world_;
  std::vector<Collider*> colliders_;  // registration order; empty where freed until compacted
  std::vector<Rigidbody*> bodies_;
  std::size_t colliderHoles_ = 0;
  std::size_t bodyHoles_ = 0;
  std::size_t liveColliders_ = 0;
  std::size_t liveBodies_ = 0;
  std::uint64_t nextColliderId_ = 1;

  std::vector<IndexedShape> shapes_;
  UniformGrid grid_;  // files shapes_[i].shape's bounds as item i
  // Entries whose shape was set anew since the last trigger pairs were found.
  std::vector<unsigned char> reshaped_;
  std::vector<std::uint32_t> reshapedItems_;
  // The entries that made trigger pairs at the last step (as ShapesMeet), in the order of their
  // colliders' registration, first the earlier registered; not valid after a rebuild.
  struct ShapePair {
    std::uint64_t firstId, secondId;
    std::uint32_t first, second;  // entries in shapes_
  };
  std::vector<ShapePair> meeting_;
  std::vector<ShapePair> found_;
  std::vector<ShapePair> merged_;
  bool meetingValid_ = false;
  bool indexStale_ = true;
  long long indexFrame_ = -1;

  std::vector<WorldShape> ownShapes_;  // a moving body's solid shapes
  std::vector<TriggerPair> previousPairs_;
  std::vector<TriggerPair> currentPairs_;
  std::vector<TriggerPair> endedPairs_;
  std::vector<unsigned char> pairIsNew_;
};

}  // namespace ih
