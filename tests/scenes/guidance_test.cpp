// The marker to the trash container, in the shipped scene: while a bag is carried it points at
// the container whichever way the player turns.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/game_manager.h"
#include "platform/core/transform.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/goal_marker.h"
#include "scenes/game_scenes.h"
#include "support/probe.h"

namespace ih::test {
namespace {

TEST(Guidance, TheContainerMarkerPointsAtTheContainerWhicheverWayThePlayerTurns) {
  MemorySettingsStore store;
  store.SetInt("FirstInstal", 1);
  World world;
  world.SetSettings(&store);
  RegisterGameScenes(world, DefaultAssetsDirectory());
  std::string error;
  ASSERT_TRUE(world.LoadSceneNow("GamePlay", error)) << error;
  Frames(world, 2);
  GameManager* gm = GameManager::GM.Get();
  ASSERT_NE(gm, nullptr);

  // A trash bag in the player's hands, as the bin releases it.
  Object* bagTemplate = world.Find("TrashBag");
  ASSERT_NE(bagTemplate, nullptr);
  Object& bag = world.Spawn(*bagTemplate, gm->FPSPlayer->Position(), glm::quat(1, 0, 0, 0));
  gm->PickUpObject = &bag;
  gm->PickUp();
  Object* marker = world.Find("TrushContainerIndication");
  ASSERT_TRUE(marker->ActiveInScene());
  const GoalMarker* goal = marker->Get<GoalMarker>();
  ASSERT_NE(goal, nullptr);
  ASSERT_EQ(goal->target, world.Find("TrashBinBody"));

  const glm::vec3 container = goal->target->Position() + glm::vec3(0.0f, goal->height, 0.0f);
  const float aspect = 16.0f / 9.0f;
  int onScreen = 0, offScreen = 0;
  for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
    SCOPED_TRACE("facing " + std::to_string(int(yaw)) + " degrees");
    gm->FPSPlayer->SetRotation(EulerDegrees({0.0f, yaw, 0.0f}));
    const Object& eye = *gm->FPSCamera;
    const std::optional<MarkerView> view = ViewOf(world, aspect);
    ASSERT_TRUE(view);
    const MarkerPlacement placed =
        PlaceMarker(*view, goal->target->Position(), goal->height, ScreenMargins{});
    const glm::vec3 toward = container - eye.Position();
    const float right = glm::dot(toward, eye.Right());
    if (placed.onScreen) {
      ++onScreen;
      EXPECT_GT(glm::dot(toward, eye.Forward()), 0.0f);
      EXPECT_EQ(placed.point.x > 0.5f, right > 0.0f) << "marked on the side it stands";
    } else {
      ++offScreen;
      // The arrow leans the way the container lies, and sits on that side of the screen.
      if (std::abs(right) > 0.5f) {
        EXPECT_EQ(std::cos(placed.angle) > 0.0f, right > 0.0f);
        EXPECT_EQ(placed.point.x > 0.5f, right > 0.0f);
      }
    }
  }
  EXPECT_GT(onScreen, 0);
  EXPECT_GT(offScreen, 0);
}

}  // namespace
}  // namespace ih::test
