// The frame, input and trigger passes call only components whose type overrides the hook; these
// are the shapes a type can take, each of which must still be called, and the data-only
// components around them, which change nothing about the order of those that are.
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "support/probe.h"

namespace ih::test {
namespace {

// Components that hear their hooks in ways other than a direct protected override.
class FrameBase : public Component {
 protected:
  void OnFrame() override { journal->push_back(label + ".frame"); }

 public:
  Journal* journal = nullptr;
  std::string label;
};

// The frame step comes from the class between it and the engine's base.
class InheritsItsFrame : public ComponentOf<InheritsItsFrame, FrameBase> {
 public:
  static constexpr const char* kTypeName = "InheritsItsFrame";
};

// The hooks are overridden in public and in private.
class PublicHooks : public ComponentOf<PublicHooks> {
 public:
  static constexpr const char* kTypeName = "PublicHooks";
  Journal* journal = nullptr;
  void OnFrame() override { journal->push_back("public.frame"); }
  void OnInput(const FrameInput& input) override {
    if (input.keysHeld.empty()) journal->push_back("public.input");
  }
};

class PrivateHooks : public ComponentOf<PrivateHooks> {
 public:
  static constexpr const char* kTypeName = "PrivateHooks";
  Journal* journal = nullptr;

 private:
  void OnFrame() override { journal->push_back("private.frame"); }
  void OnTriggerExit(Collider&) override { journal->push_back("private.exit"); }
};

// A type of the probe's own, derived once more: the probe's hooks still run.
class ProbeAgain : public ComponentOf<ProbeAgain, Probe> {
 public:
  static constexpr const char* kTypeName = "ProbeAgain";
  using ComponentOf<ProbeAgain, Probe>::ComponentOf;
};

// Holds data and no hook at all.
class DataOnly : public ComponentOf<DataOnly> {
 public:
  static constexpr const char* kTypeName = "DataOnly";
  int value = 0;
};

TEST(HookPasses, EveryWayOfOverridingAHookKeepsTheComponentInItsPass) {
  World world;
  Journal journal;
  world.Build([&](World& w) {
    Object& a = w.Create("A");
    a.Add<DataOnly>();
    auto& inherited = a.Add<InheritsItsFrame>();
    inherited.journal = &journal;
    inherited.label = "inherited";
    a.Add<DataOnly>();
    w.Create("B").Add<PublicHooks>().journal = &journal;
    w.Create("C").Add<PrivateHooks>().journal = &journal;
    w.Create("D").Add<ProbeAgain>(journal, "again");
  });
  Frames(world, 1);
  journal.clear();
  Frames(world, 1);
  EXPECT_EQ(journal,
            (Journal{"public.input", "inherited.frame", "public.frame", "private.frame", "again.frame"}));
}

TEST(HookPasses, ATriggerHookOverriddenInPrivateStillHearsItsExit) {
  World world;
  Journal journal;
  Object* mover = nullptr;
  world.Build([&](World& w) {
    Object& sensor = w.Create("Sensor");
    sensor.Add<SphereCollider>().isTrigger = true;
    sensor.Add<PrivateHooks>().journal = &journal;
    mover = &w.Create("Mover");
    mover->Add<SphereCollider>();
  });
  Frames(world, 3, World::kFixedStep);
  mover->transform.position = {5.0f, 0.0f, 0.0f};
  journal.clear();
  Frames(world, 1, World::kFixedStep);
  EXPECT_EQ(journal, (Journal{"private.exit", "private.frame"}));
}

// Hears every trigger report as "label.kind".
class TriggerEar : public ComponentOf<TriggerEar> {
 public:
  static constexpr const char* kTypeName = "TriggerEar";
  Journal* journal = nullptr;
  std::string label;

 protected:
  void OnTriggerEnter(Collider&) override { journal->push_back(label + ".enter"); }
};

TEST(HookPasses, TriggerReportsReachEveryHearerInOrderAmongManyDataComponents) {
  World world;
  Journal journal;
  Object* crowded = nullptr;
  world.Build([&](World& w) {
    Object& sensor = w.Create("Sensor");
    sensor.Add<SphereCollider>().isTrigger = true;
    crowded = &w.Create("Crowded");
    crowded->Add<SphereCollider>();
    // Hearers before, among and past the first 64 components of the object.
    for (int i = 0; i < 70; ++i) {
      if (i == 3 || i == 40 || i == 63 || i == 64 || i == 69) {
        auto& ear = crowded->Add<TriggerEar>();
        ear.journal = &journal;
        ear.label = std::to_string(i);
      } else {
        crowded->Add<DataOnly>();
      }
    }
  });
  Frames(world, 1, World::kFixedStep);
  EXPECT_EQ(journal, (Journal{"3.enter", "40.enter", "63.enter", "64.enter", "69.enter"}));
}

TEST(HookPasses, ComponentsAddedBetweenOthersKeepTheFramePassInCreationOrder) {
  World world;
  Journal journal;
  Object* shared = nullptr;
  world.Build([&](World& w) {
    shared = &w.Create("Shared");
    shared->Add<Probe>(journal, "first");
  });
  shared->Add<DataOnly>();
  world.Create("Other").Add<Probe>(journal, "second");
  shared->Add<DataOnly>();
  shared->Add<Probe>(journal, "third");
  journal.clear();
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"first.start", "second.start", "third.start", "first.frame", "second.frame",
                              "third.frame"}));
}

}  // namespace
}  // namespace ih::test
