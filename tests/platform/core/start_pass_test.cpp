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
    w.Create("Parent").Add<Probe>(journal, "parent").onFrame = [&, spawned = false](Probe& self) mutable {
      if (!spawned) self.GetWorld().Spawn(*prototype, glm::vec3(0), glm::quat(1, 0, 0, 0));
      spawned = true;
    };
  });
  journal.clear();
  Frames(world, 2);
  // The parent spawns in its first frame step; the copy starts at the next frame's start step.
  EXPECT_EQ(journal, (Journal{"parent.start", "parent.frame", "child.create", "child.enable", "child.start",
                              "parent.frame", "child.frame"}));
}

}  // namespace
}  // namespace ih::test
