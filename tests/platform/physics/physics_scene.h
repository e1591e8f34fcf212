#pragma once
// Small fixture scenes for the physics tests: colliders placed by hand, a probe that writes every
// trigger report into a journal, and frames of exactly one physics step each.

#include <functional>
#include <string>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "support/probe.h"

namespace ih::test {

// Writes "Self.enter.Other", "Self.stay.Other" and "Self.exit.Other" (object names).
class TriggerProbe : public ComponentOf<TriggerProbe> {
 public:
  static constexpr const char* kTypeName = "TriggerProbe";
  using Handler = std::function<void(TriggerProbe&, Collider&)>;

  Journal* journal = nullptr;
  Handler onEnter;
  Handler onStay;

  TriggerProbe() = default;
  explicit TriggerProbe(Journal& j) : journal(&j) {}

 protected:
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerStay(Collider& other) override {
    Note("stay", other);
    if (onStay) onStay(*this, other);
  }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* report, Collider& other) {
    if (journal) journal->push_back(GetObject().name + "." + report + "." + other.GetObject().name);
  }
};

// A frame of exactly one fixed step, so that reports can be counted step by step.
inline constexpr float kOneStep = World::kFixedStep;

inline void Steps(World& world, int count) {
  Frames(world, count, kOneStep);
}

// Runs one step and hands back what the journal got during it.
inline Journal StepJournal(World& world, Journal& journal) {
  journal.clear();
  Steps(world, 1);
  Journal step;
  step.swap(journal);
  return step;
}

inline Object& MakeBox(World& w, std::string name, glm::vec3 position, glm::vec3 size, bool trigger,
                       Object* parent = nullptr) {
  Object& object = w.Create(std::move(name), parent);
  object.transform.position = position;
  auto& box = object.Add<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return object;
}

inline Object& MakeSphere(World& w, std::string name, glm::vec3 position, float radius, bool trigger) {
  Object& object = w.Create(std::move(name));
  object.transform.position = position;
  auto& sphere = object.Add<SphereCollider>();
  sphere.radius = radius;
  sphere.isTrigger = trigger;
  return object;
}

// A floor whose top lies at y = 0, as big as the gym.
inline Object& MakeFloor(World& w) {
  return MakeBox(w, "Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, false);
}

}  // namespace ih::test
