// The start step runs only when something is waiting to start; these are the ways a component
// comes to wait, each well after the frames in which nothing did.
#include <gtest/gtest.h>

#include "support/probe.h"

namespace ih::test {
namespace {

TEST(StartPass, AComponentSwitchedOnLateStartsBeforeItsFirstFrame) {
  World world;
  Journal journal;
  Probe* late = nullptr;
  world.Build([&](World& w) {
    late = &w.Create("Late").Add<Probe>(journal, "L");
    // Disabling the component holds back its enable and start but not its creation, unlike hiding
    // the whole object, which holds back all three.
    late->SetEnabled(false);
  });
  Frames(world, 30);
  EXPECT_EQ(journal, (Journal{"L.create"}));
  late->SetEnabled(true);
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"L.create", "L.enable", "L.start", "L.frame"}));
}

TEST(StartPass, ASpawnedCopyStartsBeforeItsFirstFrame) {
  World world;
  Journal journal;
  Object* prototype = nullptr;
  world.Build([&](World& w) {
    prototype = &w.MakeTemplate("Prototype");
    prototype->Add<Probe>(journal, "P");
  });
  // The template's probe stays silent for all 30 frames, so every line in the journal belongs to
  // the copy.
  Frames(world, 30);
  world.Spawn(*prototype, glm::vec3(0), glm::quat(1, 0, 0, 0));
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"P.create", "P.enable", "P.start", "P.frame"}));
}

TEST(StartPass, WhatAFrameStepSpawnsStartsAtTheNextFrame) {
  World world;
  Journal journal;
  Object* prototype = nullptr;
  world.Build([&](World& w) {
    prototype = &w.MakeTemplate("Prototype");
    prototype->Add<Probe>(journal, "child");
    // The flag lives in the closure and keeps its value between frames, which is why the lambda is
    // mutable. Without it the second frame would spawn another copy.
    w.Create("Parent").Add<Probe>(journal, "parent").onFrame = [&, spawned = false](Probe& self) mutable {
      if (!spawned) self.GetWorld().Spawn(*prototype, glm::vec3(0), glm::quat(1, 0, 0, 0));
      spawned = true;
    };
  });
  // Drops the parent's creation and enable, leaving only what the two frames do.
  journal.clear();
  Frames(world, 2);
  // The parent spawns in its first frame step; the copy starts at the next frame's start step.
  EXPECT_EQ(journal, (Journal{"parent.start", "parent.frame", "child.create", "child.enable", "child.start",
                              "parent.frame", "child.frame"}));
}

// Switches other components on from its own start step.
class Starter : public ComponentOf<Starter> {
 public:
  static constexpr const char* kTypeName = "Starter";
  Journal* journal = nullptr;
  std::vector<Component*> switchOn;

 protected:
  void OnStart() override {
    // Journaled before the loop, so the enable lines of the components it switches on follow
    // "starter.start".
    journal->push_back("starter.start");
    for (Component* component : switchOn) component->SetEnabled(true);
  }
};

TEST(StartPass, StartsGoInCreationOrderWhateverOrderTheyWereSwitchedOnIn) {
  World world;
  Journal journal;
  std::vector<Probe*> probes;
  world.Build([&](World& w) {
    for (const char* label : {"A", "B", "C"}) {
      probes.push_back(&w.Create(label).Add<Probe>(journal, label));
      probes.back()->SetEnabled(false);
    }
  });
  Frames(world, 2);
  journal.clear();
  // Switches on C, then B, then A. The enable hooks run at once in that order, but the starts
  // still come out as A, B, C. The index is signed so that the loop can end below zero.
  for (int i = 2; i >= 0; --i) probes[std::size_t(i)]->SetEnabled(true);
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"C.enable", "B.enable", "A.enable", "A.start", "B.start", "C.start", "A.frame",
                              "B.frame", "C.frame"}));
}

TEST(StartPass, ASwitchedOnDuringThePassStartsInItOnlyWhenItComesLater) {
  World world;
  Journal journal;
  Probe* before = nullptr;
  Probe* after = nullptr;
  world.Build([&](World& w) {
    // Creation order sets the places in the pass: "before" ahead of the starter and "after" behind
    // it. Both are off, so neither is waiting when the pass begins.
    before = &w.Create("Before").Add<Probe>(journal, "before");
    before->SetEnabled(false);
    Starter& starter = w.Create("Starter").Add<Starter>();
    starter.journal = &journal;
    after = &w.Create("After").Add<Probe>(journal, "after");
    after->SetEnabled(false);
    // Both are enabled in the same start step, so only their places in the pass can explain why
    // one starts a frame later than the other.
    starter.switchOn = {before, after};
  });
  // Drops the two creation lines; the starter itself journals nothing but its start.
  journal.clear();
  Frames(world, 2);
  // The pass has gone by the earlier one, which starts at the next frame's pass.
  EXPECT_EQ(journal, (Journal{"starter.start", "before.enable", "after.enable", "after.start", "after.frame",
                              "before.start", "before.frame", "after.frame"}));
}

TEST(StartPass, AComponentFreedBeforeItsStartNeverStarts) {
  World world;
  Journal journal;
  Object* doomed = nullptr;
  world.Build([&](World& w) { w.Create("Keep").Add<Probe>(journal, "keep"); });
  Frames(world, 1);
  doomed = &world.Create("Doomed");
  doomed->Add<Probe>(journal, "doomed");
  // Marked after its creation and enable but before any start step. The next frame passes over it,
  // runs "keep.frame", and frees it at the end with a disable, so a component can be disabled
  // without ever having started.
  world.Destroy(*doomed);
  // The second frame shows that nothing of the freed component is still waiting to start.
  Frames(world, 2);
  EXPECT_EQ(journal, (Journal{"keep.create", "keep.enable", "keep.start", "keep.frame", "doomed.create",
                              "doomed.enable", "keep.frame", "doomed.disable", "keep.frame"}));
}

}  // namespace
}  // namespace ih::test
