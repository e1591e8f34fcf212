/*
 * Checks how an Animator chooses its current state and when it changes. States are plain names in
 * a list, and Play switches only to a name on it. A spawned copy takes over the list but not the
 * progress of its original.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace ih {
namespace {

struct DefaultCase {
  std::vector<std::string> states;
  std::string defaultState;
  std::string expected;
};

TEST(Animator, StartsInItsDefaultState) {
  const DefaultCase cases[] = {
      {{"idle", "walik"}, "", "idle"},
      {{"idle", "walik"}, "walik", "walik"},
      {{}, "", ""},
  };
  for (const auto& c : cases) {
    Animator animator;
    // The fields are filled in after construction, so the starting state must be worked out from
    // them later. A named default wins over the first state in the list.
    animator.states = c.states;
    animator.defaultState = c.defaultState;
    EXPECT_EQ(animator.CurrentState(), c.expected) << "default \"" << c.defaultState << "\"";
  }
}

TEST(Animator, PlaysKnownStatesAndLogsUnknownOnes) {
  World world;
  Animator* animator = nullptr;
  world.Build([&](World& w) {
    animator = &w.Create("Customer").Add<Animator>();
    animator->states = {"idle", "walik"};
  });
  EXPECT_TRUE(animator->Play("walik"));
  EXPECT_EQ(animator->CurrentState(), "walik");

  EXPECT_FALSE(animator->Play("walk"));
  EXPECT_EQ(animator->CurrentState(), "walik") << "an unknown state changes nothing";
  EXPECT_TRUE(world.GetLog().Contains("Animator on Customer has no state \"walk\""));

  EXPECT_TRUE(animator->Play("idle"));
  EXPECT_EQ(animator->CurrentState(), "idle");
  // Two of the three calls succeeded; the refused one isn't counted.
  EXPECT_EQ(animator->PlayCount(), 2);
}

TEST(Animator, ASpawnedCopyKeepsTheStatesButStartsFresh) {
  World world;
  Object* prototype = nullptr;
  world.Build([&](World& w) {
    prototype = &w.MakeTemplate("Character");
    prototype->Add<Animator>().states = {"idle", "walik"};
  });
  // Moves the original off its starting state, so that a copied current state would show up below.
  prototype->Get<Animator>()->Play("walik");
  auto* copy = world.Spawn(*prototype, glm::vec3(0), glm::quat(1, 0, 0, 0)).Get<Animator>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->states, (std::vector<std::string>{"idle", "walik"}));
  EXPECT_EQ(copy->CurrentState(), "idle") << "which state the original plays is not a field";
  EXPECT_EQ(copy->PlayCount(), 0);
}

}  // namespace
}  // namespace ih
