// The looks the scenes ship with, checked against what the renderer can show: a figure has a
// pose for everything its animator can have it do, and every moving part of a machine moves
// with the animator of its machine.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/asset_catalogue.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/game_scenes.h"

namespace ih::test {
namespace {

const Animator* DrivingAnimator(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent())
    if (const auto* animator = at->Get<Animator>()) return animator;
  return nullptr;
}

class ShippedLooks : public ::testing::TestWithParam<const char*> {
 protected:
  World world;
  MemorySettingsStore store;

  void SetUp() override {
    world.SetSettings(&store);
    RegisterGameScenes(world, DefaultAssetsDirectory());
    std::string error;
    ASSERT_TRUE(world.LoadSceneNow(GetParam(), error)) << error;
    ASSERT_NE(world.Assets(), nullptr);
  }
};

// A figure standing still on a machine or mid-stride in the street reads as broken; every state
// its animator lists, templates and posed copies included, has its animation.
TEST_P(ShippedLooks, AJointedMeshHasAPoseForEveryStateItsAnimatorCanBeIn) {
  int figures = 0;
  for (const auto& object : world.Objects()) {
    const auto* renderer = object->Get<MeshRenderer>();
    const MeshKind* kind = renderer ? world.Assets()->FindMesh(renderer->mesh) : nullptr;
    if (!kind || kind->joints.empty()) continue;
    const Animator* animator = DrivingAnimator(*object);
    if (!animator) continue;
    ++figures;
    for (const std::string& state : animator->states) {
      EXPECT_TRUE(kind->animations.contains(state))
          << object->name << " (" << renderer->mesh << ") has no animation for \"" << state << "\"";
    }
  }
  if (std::string(GetParam()) == "GamePlay") {
    EXPECT_GT(figures, 6) << "the customers, their posed copies, the staff";
  }
}

// A part whose mesh animates moves only under an animator that plays one of its animations.
TEST_P(ShippedLooks, AMovingPartHasAnAnimatorThatPlaysIt) {
  for (const auto& object : world.Objects()) {
    const auto* renderer = object->Get<MeshRenderer>();
    const MeshKind* kind = renderer ? world.Assets()->FindMesh(renderer->mesh) : nullptr;
    if (!kind || kind->animations.empty() || kind->animations.contains(std::string(kAlwaysAnimation)))
      continue;
    const Animator* animator = DrivingAnimator(*object);
    ASSERT_NE(animator, nullptr) << object->name << " (" << renderer->mesh << ") never moves";
    bool plays = false;
    for (const std::string& state : animator->states) plays = plays || kind->animations.contains(state);
    EXPECT_TRUE(plays) << object->name << " (" << renderer->mesh << ") has no animation its animator plays";
  }
}

INSTANTIATE_TEST_SUITE_P(BothScenes, ShippedLooks, ::testing::Values("MainMenu", "GamePlay"));

}  // namespace
}  // namespace ih::test
