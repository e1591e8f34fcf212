// Trigger reports: gathering this step's overlapping pairs, comparing them with the last step's,
// and handing enter, stay and exit to the components of both objects.
#include <algorithm>
#include <iterator>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace ih {

// Whether two indexed shapes make a trigger pair: at least one a trigger, on two objects, and
// overlapping. Overlaps() gives the same answer whichever shape comes first.
bool PhysicsWorld::ShapesMeet(std::uint32_t i, std::uint32_t j) const {
  const std::vector<unsigned char>& triggers = grid_.Marks();
  if (!triggers[i] && !triggers[j]) return false;
  const IndexedShape& first = shapes_[i];
  const IndexedShape& second = shapes_[j];
  return first.object != second.object && first.shape.Bounds().Overlaps(second.shape.Bounds()) &&
         Overlaps(first.shape, second.shape);
}

PhysicsWorld::ShapePair PhysicsWorld::PairOf(std::uint32_t i, std::uint32_t j) const {
  const std::uint64_t a = shapes_[i].collider->id_, b = shapes_[j].collider->id_;
  return a < b ? ShapePair{a, b, i, j} : ShapePair{b, a, j, i};
}

// Which indexed shapes meet depends on nothing but their shapes, marks and objects, and an
// entry keeps its collider, mark and object until the index is built again. So the pairs of
// the last step carry over where neither shape changed, and only the shapes that changed look
// for partners again; the same set comes out as a search of the whole grid would give. The
// list is kept in registration order, the order reports go out in, so that the few pairs
// found again are merged in rather than the whole list sorted at every step.
void PhysicsWorld::FindMeetingShapes() {
  found_.clear();
  if (!meetingValid_) {
    meeting_.clear();
    grid_.ForEachOverlappingPair([&](std::uint32_t i, std::uint32_t j) {
      if (ShapesMeet(i, j)) found_.push_back(PairOf(i, j));
    });
    meetingValid_ = true;
  } else {
    std::erase_if(meeting_,
                  [&](const ShapePair& pair) { return reshaped_[pair.first] || reshaped_[pair.second]; });
    for (std::uint32_t moved : reshapedItems_) {
      grid_.ForEachNear(shapes_[moved].shape.Bounds(), [&](std::uint32_t other) {
        // Two changed shapes meet once, from the one with the lower index.
        if (other == moved || (reshaped_[other] && other < moved)) return;
        if (ShapesMeet(moved, other)) found_.push_back(PairOf(moved, other));
      });
    }
  }
  for (std::uint32_t moved : reshapedItems_) reshaped_[moved] = 0;
  reshapedItems_.clear();
  // Pairs are unique, so the order is the same whichever way it is reached.
  auto before = [](const ShapePair& a, const ShapePair& b) {
    return a.firstId != b.firstId ? a.firstId < b.firstId : a.secondId < b.secondId;
  };
  std::sort(found_.begin(), found_.end(), before);
  merged_.clear();
  std::merge(meeting_.begin(), meeting_.end(), found_.begin(), found_.end(), std::back_inserter(merged_),
             before);
  meeting_.swap(merged_);
}

// In registration order, as meeting_ is kept.
void PhysicsWorld::CollectTriggerPairs() {
  FindMeetingShapes();
  currentPairs_.clear();
  for (const ShapePair& meeting : meeting_) {
    const IndexedShape& first = shapes_[meeting.first];
    const IndexedShape& second = shapes_[meeting.second];
    currentPairs_.push_back({meeting.firstId, meeting.secondId, first.slot, second.slot,
                             first.collider->generation_, second.collider->generation_});
  }
}

void PhysicsWorld::DeliverTriggerReports() {
  DiffPairs(previousPairs_, currentPairs_, pairIsNew_, endedPairs_);
  // Handlers may reach back into physics (queries), but never run a step, so these lists stay
  // put while reports go out.
  for (const TriggerPair& pair : endedPairs_) Deliver(pair, Report::Exit);
  for (std::size_t i = 0; i < currentPairs_.size(); ++i) {
    const TriggerPair& pair = currentPairs_[i];
    if (pairIsNew_[i] && !Deliver(pair, Report::Enter)) continue;
    Deliver(pair, Report::Stay);
  }
  previousPairs_.swap(currentPairs_);
}

// Both colliders still registered, still taking part, and not switched off and on again since
// the pair was recorded.
bool PhysicsWorld::PairLive(const TriggerPair& pair, Collider*& first, Collider*& second) const {
  if (pair.firstSlot >= colliders_.size() || pair.secondSlot >= colliders_.size()) return false;
  first = colliders_[pair.firstSlot];
  second = colliders_[pair.secondSlot];
  return first && second && first->id_ == pair.firstId && second->id_ == pair.secondId &&
         first->generation_ == pair.firstGeneration && second->generation_ == pair.secondGeneration &&
         first->TakesPart() && second->TakesPart();
}

std::uint8_t PhysicsWorld::HookOf(Report report) {
  switch (report) {
    case Report::Enter:
      return Component::kTriggerEnterHook;
    case Report::Stay:
      return Component::kTriggerStayHook;
    case Report::Exit:
      break;
  }
  return Component::kTriggerExitHook;
}

bool PhysicsWorld::Deliver(const TriggerPair& pair, Report report) {
  return DeliverToSide(pair, true, report) && DeliverToSide(pair, false, report);
}

// Every component of one side's object hears the report, the other side's collider in hand. The
// pair is checked again before each call, since any handler may have broken it. Returns false
// when the pair turned out broken; a side with nothing to hear the report is passed over without
// looking, since whatever comes next checks the pair again before it calls anyone.
bool PhysicsWorld::DeliverToSide(const TriggerPair& pair, bool firstSide, Report report) {
  const std::uint8_t hook = HookOf(report);
  const std::uint32_t slot = firstSide ? pair.firstSlot : pair.secondSlot;
  const Collider* side = slot < colliders_.size() ? colliders_[slot] : nullptr;
  if (side && !side->GetObject().HearsTrigger(hook)) return true;
  for (std::size_t index = 0;; ++index) {
    Collider* first = nullptr;
    Collider* second = nullptr;
    if (!PairLive(pair, first, second)) return false;
    Collider& self = firstSide ? *first : *second;
    Collider& other = firstSide ? *second : *first;
    // A component that does not hear this report would do nothing with it: it is passed over
    // unread.
    const Object& object = self.GetObject();
    index = object.NextTriggerHearer(index, hook);
    const auto& components = object.Components();
    if (index >= components.size()) return true;
    Component& component = *components[index];
    if (!component.IsActiveAndEnabled()) continue;
    switch (report) {
      case Report::Enter:
        component.OnTriggerEnter(other);
        break;
      case Report::Stay:
        component.OnTriggerStay(other);
        break;
      case Report::Exit:
        component.OnTriggerExit(other);
        break;
    }
  }
}

}  // namespace ih
