// Index: registry; index; the step; queries.
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cstring>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace ih {

namespace {

// Queries reuse the index of the last physics step, which is at most this many frames old
// unless the game is paused, and test the candidates where they stand now. The margin covers
// what a collider may have moved in that time (up to 15 m/s at 60 frames a second); anything
// switched on, off, made or freed since makes the index stale at once.
constexpr long long kIndexFrames = 2;
constexpr float kQueryMargin = 0.5f;

// Bit for bit, so that an entry keeps exactly the shape the collider gives.
bool SameShape(const WorldShape& a, const WorldShape& b) {
  static_assert(sizeof(WorldShape) == 7 * sizeof(float));
  return std::memcmp(&a, &b, sizeof(WorldShape)) == 0;
}

bool IsWithin(const Object* object, const Object* root) {
  for (; object; object = object->Parent())
    if (object == root) return true;
  return false;
}

}  // namespace

PhysicsWorld::~PhysicsWorld() = default;

// ---- Registry --------------------------------------------------------------------------------

void PhysicsWorld::OnComponentAdded(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) {
    collider->id_ = nextColliderId_++;
    collider->slot_ = std::uint32_t(colliders_.size());
    colliders_.push_back(collider);
    ++liveColliders_;
    indexStale_ = true;
  } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
    body->slot_ = std::uint32_t(bodies_.size());
    bodies_.push_back(body);
    ++liveBodies_;
  }
}

void PhysicsWorld::OnComponentRemoved(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) {
    colliders_[collider->slot_] = nullptr;
    ++colliderHoles_;
    --liveColliders_;
    indexStale_ = true;
  } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
    bodies_[body->slot_] = nullptr;
    ++bodyHoles_;
    --liveBodies_;
  }
}

// Freed entries are squeezed out at the start of a step, never during one, so that the slots the
// step's pairs hold stay valid while reports go out.
void PhysicsWorld::CompactRegistry() {
  if (colliderHoles_ > 0) {
    std::vector<std::uint32_t> moved(colliders_.size(), kNoSlot);
    std::uint32_t next = 0;
    for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot) {
      Collider* collider = colliders_[slot];
      if (!collider) continue;
      moved[slot] = next;
      collider->slot_ = next;
      colliders_[next++] = collider;
    }
    colliders_.resize(next);
    colliderHoles_ = 0;
    // A pair whose collider is gone has ended silently.
    std::erase_if(previousPairs_, [&](TriggerPair& pair) {
      pair.firstSlot = moved[pair.firstSlot];
      pair.secondSlot = moved[pair.secondSlot];
      return pair.firstSlot == kNoSlot || pair.secondSlot == kNoSlot;
    });
  }
  if (bodyHoles_ > 0) {
    std::erase(bodies_, nullptr);
    for (std::uint32_t slot = 0; slot < bodies_.size(); ++slot) bodies_[slot]->slot_ = slot;
    bodyHoles_ = 0;
  }
}

// ---- Index -----------------------------------------------------------------------------------

void PhysicsWorld::RebuildIndex() {
  if (!indexStale_ && RefreshIndex()) {
    indexFrame_ = world_->GetTime().FrameCount();
    return;
  }
  shapes_.clear();
  std::vector<Aabb>& bounds = grid_.Boxes();
  std::vector<unsigned char>& triggers = grid_.Marks();
  bounds.clear();
  triggers.clear();
  for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot) {
    Collider* collider = colliders_[slot];
    if (!collider) continue;
    collider->shapeIndex_ = -1;
    if (!collider->TakesPart()) continue;
    collider->shapeIndex_ = std::int32_t(shapes_.size());
    const WorldShape shape = collider->ShapeInWorld();
    shapes_.push_back({collider, &collider->GetObject(), shape, slot, {}});
    collider->KeyOfShape(shapes_.back().key);
    bounds.push_back(shape.Bounds());
    triggers.push_back(collider->isTrigger ? 1 : 0);
  }
  grid_.Build();
  reshaped_.assign(shapes_.size(), 0);
  reshapedItems_.clear();
  meetingValid_ = false;
  indexStale_ = false;
  indexFrame_ = world_->GetTime().FrameCount();
}

// The same colliders take part as at the last rebuild, with the same marks: each entry takes its
// shape where it stands now, and the grid moves those that have left their cells to their new
// ones. Each cell keeps its entries in index order, as a rebuild would, so queries and pairs
// come out in the same order either way. Returns false, with the index half done, when
// the colliders differ: the caller then rebuilds it whole.
bool PhysicsWorld::RefreshIndex() {
  const std::vector<unsigned char>& triggers = grid_.Marks();
  std::uint32_t next = 0;
  bool refile = false;
  for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot) {
    Collider* collider = colliders_[slot];
    if (!collider) continue;
    if (!collider->TakesPart()) {
      if (collider->shapeIndex_ >= 0) return false;
      continue;
    }
    if (collider->shapeIndex_ != std::int32_t(next) || next >= shapes_.size()) return false;
    IndexedShape& entry = shapes_[next];
    if (entry.collider != collider || entry.slot != slot || triggers[next] != (collider->isTrigger ? 1 : 0))
      return false;
    if (!collider->KeyHolds(entry.key)) {
      collider->KeyOfShape(entry.key);
      const WorldShape shape = collider->ShapeInWorld();
      if (!SameShape(shape, entry.shape)) {
        entry.shape = shape;
        MarkReshaped(next);
        if (!grid_.Move(next, shape.Bounds())) refile = true;
      }
    }
    ++next;
  }
  if (next != shapes_.size()) return false;
  if (refile) grid_.Refile();
  return true;
}

void PhysicsWorld::MarkReshaped(std::uint32_t index) {
  if (reshaped_[index]) return;
  reshaped_[index] = 1;
  reshapedItems_.push_back(index);
}

void PhysicsWorld::EnsureIndex() {
  if (indexStale_ || world_->GetTime().FrameCount() - indexFrame_ > kIndexFrames) RebuildIndex();
}

// ---- The step --------------------------------------------------------------------------------

void PhysicsWorld::Step(float seconds) {
  CompactRegistry();
  RebuildIndex();
  // A body that left its cells is filed again, so that triggers find it where it is now.
  if (MoveBodies(seconds)) grid_.Refile();
  CollectTriggerPairs();
  DeliverTriggerReports();
}

// ---- Queries ---------------------------------------------------------------------------------

template <class Visit>
void PhysicsWorld::ForEachSolidNear(const WorldShape& shape, const Object* ignore, Visit visit) {
  EnsureIndex();
  grid_.ForEachNear(shape.Bounds().Grown(kQueryMargin), [&](std::uint32_t index) {
    const IndexedShape& entry = shapes_[index];
    Collider& collider = *entry.collider;
    if (collider.isTrigger || !collider.TakesPart() || IsWithin(entry.object, ignore)) return;
    visit(collider, collider.ShapeInWorld());
  });
}

bool PhysicsWorld::OverlapsSolid(const WorldShape& shape, const Object* ignore) {
  bool overlaps = false;
  ForEachSolidNear(shape, ignore, [&](Collider&, const WorldShape& solid) {
    if (!overlaps && Overlaps(shape, solid)) overlaps = true;
  });
  return overlaps;
}

void PhysicsWorld::SolidContacts(const WorldShape& shape, const Object* ignore,
                                 std::vector<SolidContact>& contacts) {
  contacts.clear();
  ForEachSolidNear(shape, ignore, [&](Collider& collider, const WorldShape& solid) {
    if (auto penetration = Penetrate(shape, solid)) contacts.push_back({&collider, *penetration});
  });
  // The grid hands candidates out in no particular order; registration order keeps runs exact.
  std::sort(contacts.begin(), contacts.end(),
            [](const SolidContact& a, const SolidContact& b) { return a.collider->id_ < b.collider->id_; });
}

}  // namespace ih
