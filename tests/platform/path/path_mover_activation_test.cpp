// When a mover starts by itself: on its object becoming active, and for spawned copies.
#include <gtest/gtest.h>

#include "platform/path/walk_scene.h"

namespace ih {
namespace {

using testing::WalkScene;

constexpr float kTolerance = 1e-3f;
const glm::quat kNoTurn{1, 0, 0, 0};

TEST(PathMoverActivation, AHiddenWalkerSetsOffWhenShown) {
  for (bool startOnEnable : {true, false}) {
    WalkScene scene({{0, 0, 5}}, [&](Object& walker) {
      walker.SetActive(false);
      walker.Get<PathMover>()->startOnEnable = startOnEnable;
    });
    scene.Frames(30);
    EXPECT_EQ(scene.Position(), glm::vec3(0));
    scene.walker->SetActive(true);
    EXPECT_EQ(scene.mover->IsMoving(), startOnEnable);
    scene.Frames(60);
    EXPECT_NEAR(scene.Position().z, startOnEnable ? 1.5f : 0.0f, kTolerance) << startOnEnable;
  }
}

TEST(PathMoverActivation, HidingAndShowingGoesOnWithoutRewinding) {
  WalkScene scene({{0, 0, 2}, {0, 0, 4}});
  scene.Frames(100);  // 2.5 m: past the first waypoint
  scene.walker->SetActive(false);
  scene.Frames(30);
  scene.walker->SetActive(true);
  EXPECT_EQ(scene.mover->NextWaypoint(), 1);
  scene.Frames(20);
  EXPECT_NEAR(scene.Position().z, 3.0f, kTolerance);
}

TEST(PathMoverActivation, APauseOutlastsHidingAndShowing) {
  WalkScene scene({{0, 0, 5}});
  scene.Frames(20);
  scene.mover->Pause();
  scene.walker->SetActive(false);
  scene.walker->SetActive(true);
  EXPECT_TRUE(scene.mover->IsPaused());
  const glm::vec3 stood = scene.Position();
  scene.Frames(20);
  EXPECT_EQ(scene.Position(), stood);
}

// The spawner's way: copy a character template, give the copy a route, show it. A template
// that is itself shown yields a copy that is already active when the route arrives.
TEST(PathMoverActivation, ASpawnedCharacterWalksTheRouteItIsGiven) {
  for (bool templateShown : {false, true}) {
    World world;
    Object* character = nullptr;
    WaypointPath* route = nullptr;
    world.Build([&](World& w) {
      route = &w.Create("Route").Add<WaypointPath>();
      route->points = {{10, 0, 0}, {10, 0, 6}};
      character = &w.MakeTemplate("Character");
      character->SetActive(templateShown);
      character->Add<PathMover>();
    });
    Object& copy = world.Spawn(*character, glm::vec3(10, 0, -3), kNoTurn);
    copy.Get<PathMover>()->SetPath(route);
    copy.SetActive(true);
    for (int i = 0; i < 140; ++i) world.Step(FrameInput{}, testing::kFrame);  // 3.5 m
    EXPECT_LT(glm::distance(copy.Position(), glm::vec3(10, 0, 0.5f)), kTolerance) << templateShown;
    EXPECT_EQ(copy.Get<PathMover>()->NextWaypoint(), 1) << templateShown;
    EXPECT_EQ(character->Position(), glm::vec3(0)) << "the template never moves";
  }
}

// A route inside the template belongs to each copy: the copy's mover follows the copy's own
// route, while a route elsewhere in the scene stays shared.
TEST(PathMoverActivation, ACopyFollowsItsOwnRouteFromTheTemplate) {
  World world;
  Object* character = nullptr;
  WaypointPath* shared = nullptr;
  world.Build([&](World& w) {
    shared = &w.Create("SharedRoute").Add<WaypointPath>();
    shared->points = {{0, 0, 9}};
    character = &w.MakeTemplate("Character");
    auto& ownRoute = w.Create("OwnRoute", character).Add<WaypointPath>();
    ownRoute.points = {{0, 0, 2}, {3, 0, 2}};
    character->Add<PathMover>().path = &ownRoute;
    Object& guard = w.Create("Guard", character);
    guard.Add<PathMover>().path = shared;
  });
  Object& copy = world.Spawn(*character, glm::vec3(0), kNoTurn);
  auto* copyRoute = copy.FindChild("OwnRoute")->Get<WaypointPath>();
  ASSERT_NE(copyRoute, character->FindChild("OwnRoute")->Get<WaypointPath>());
  EXPECT_EQ(copy.Get<PathMover>()->path.Get(), copyRoute);
  EXPECT_EQ(copy.FindChild("Guard")->Get<PathMover>()->path.Get(), shared);

  // Changing the template's route afterwards must not steer the copy.
  character->FindChild("OwnRoute")->Get<WaypointPath>()->points = {{0, 0, -5}};
  for (int i = 0; i < 120; ++i) world.Step(FrameInput{}, testing::kFrame);  // 3 m
  EXPECT_LT(glm::distance(copy.Position(), glm::vec3(1, 0, 2)), kTolerance);
  EXPECT_EQ(copy.Get<PathMover>()->NextWaypoint(), 1);
}

// A copy of a walker caught mid-route takes the route and the speed, not the place on it.
TEST(PathMoverActivation, ACopyOfAWalkerStartsItsRouteAfresh) {
  WalkScene scene({{0, 0, 2}, {0, 0, 4}, {0, 0, 6}});
  scene.mover->speed = 3.0f;
  scene.Frames(90);  // 4.5 m: past the second waypoint
  ASSERT_EQ(scene.mover->NextWaypoint(), 2);
  Object& copy = scene.world.Spawn(*scene.walker, glm::vec3(0, 0, -1), kNoTurn);
  auto* mover = copy.Get<PathMover>();
  EXPECT_EQ(mover->NextWaypoint(), 0);
  EXPECT_TRUE(mover->IsMoving()) << "an active copy starts along the route it was given";
  EXPECT_EQ(mover->speed, 3.0f);
  scene.Frames(20);  // 1 m: from z = -1 toward the first waypoint
  EXPECT_NEAR(copy.Position().z, 0.0f, kTolerance);
}

}  // namespace
}  // namespace ih
