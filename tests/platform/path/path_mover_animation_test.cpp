// How a walker looks while it walks: the turn at a corner and the walk on its animator.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "platform/path/walk_scene.h"
#include "platform/render/animator.h"

namespace ih {
namespace {

using testing::WalkScene;

constexpr float kTolerance = 1e-3f;

float YawDegrees(const Object& object) {
  const glm::vec3 forward = object.Forward();
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// A walker whose mover plays "stride" under way and "rest" standing: words of this test's own,
// as the mover knows none. An empty name gives the mover no state for that.
struct WalkStates {
  std::string walk = "stride";
  std::string stand = "rest";
};
WalkScene Figure(std::vector<glm::vec3> points, std::vector<std::string> states = {"rest", "stride"},
                 WalkStates walk = {}) {
  return WalkScene(std::move(points), [&](Object& walker) {
    walker.Get<PathMover>()->walkState = walk.walk;
    walker.Get<PathMover>()->standState = walk.stand;
    walker.Add<Animator>().states = states;
    walker.Add<NavigationAgent>();
  });
}

const std::string& Playing(const WalkScene& scene) {
  return scene.walker->Get<Animator>()->CurrentState();
}

TEST(PathMoverTurning, SwingsRoundACornerAtItsTurnSpeed) {
  // North 1.5 m, then east: the corner is reached after exactly 60 frames.
  WalkScene scene({{0, 0, 1.5f}, {10, 0, 1.5f}});
  scene.mover->turnSpeed = 180.0f;  // 3 degrees a frame
  scene.Frames(60);
  EXPECT_NEAR(YawDegrees(*scene.walker), 0.0f, kTolerance);
  scene.Frames(10);
  EXPECT_NEAR(YawDegrees(*scene.walker), 30.0f, kTolerance) << "a third of the way round";
  EXPECT_NEAR(scene.Position().z, 1.5f, kTolerance) << "the path is walked as laid, whatever the heading";
  scene.Frames(30);
  EXPECT_NEAR(YawDegrees(*scene.walker), 90.0f, kTolerance) << "facing east, and no further";
}

TEST(PathMoverTurning, TakesTheShorterWayRound) {
  // From a heading of +170 degrees to one of -170 the short way is 20 degrees across the back,
  // not 340 degrees through the front.
  WalkScene scene(
      {{std::sin(glm::radians(-170.0f)) * 10, 0, std::cos(glm::radians(-170.0f)) * 10}},
      [](Object& walker) { walker.SetRotation(glm::angleAxis(glm::radians(170.0f), glm::vec3(0, 1, 0))); });
  scene.mover->turnSpeed = 60.0f;  // 1 degree a frame
  scene.Frames(15);
  EXPECT_NEAR(YawDegrees(*scene.walker), -175.0f, 0.01f) << "15 degrees across the back";
}

TEST(PathMoverTurning, ATurnSpeedOfZeroFacesTheNewWayAtOnce) {
  WalkScene scene({{0, 0, 1.5f}, {10, 0, 1.5f}});
  scene.mover->turnSpeed = 0.0f;
  scene.Frames(61);
  EXPECT_NEAR(YawDegrees(*scene.walker), 90.0f, kTolerance);
}

TEST(PathMoverWalk, PlaysItsWalkingStateWhileUnderWayAndItsStandingStateOnceItStands) {
  WalkScene scene = Figure({{0, 0, 3}});
  scene.Frames(1);
  EXPECT_EQ(Playing(scene), "stride");
  scene.Frames(200);  // 2 s at 1.5 m/s covers the 3 m
  ASSERT_TRUE(scene.mover->IsFinished());
  EXPECT_EQ(Playing(scene), "rest") << "at the end of its path";
}

// Each way a walker comes to stand, and then walks again.
struct StandCase {
  const char* what;
  std::function<void(WalkScene&)> stop;
  std::function<void(WalkScene&)> go;
};

TEST(PathMoverWalk, ShowsItsStandingStateWheneverItStandsAndWalksAgainAfter) {
  const StandCase cases[] = {
      {"paused", [](WalkScene& s) { s.mover->Pause(); }, [](WalkScene& s) { s.mover->Resume(); }},
      {"turned off", [](WalkScene& s) { s.mover->TurnOff(); }, [](WalkScene& s) { s.mover->StartMoving(); }},
      {"agent off", [](WalkScene& s) { s.walker->Get<NavigationAgent>()->SetOn(false); },
       [](WalkScene& s) { s.walker->Get<NavigationAgent>()->SetOn(true); }},
  };
  for (const auto& c : cases) {
    WalkScene scene = Figure({{0, 0, 9}});
    scene.Frames(10);
    c.stop(scene);
    scene.Frames(1);
    EXPECT_EQ(Playing(scene), "rest") << c.what;
    c.go(scene);
    scene.Frames(1);
    EXPECT_EQ(Playing(scene), "stride") << c.what;
  }
}

TEST(PathMoverWalk, APauseShowsTheStandingStateAtOnce) {
  // The desk pauses a customer and reads its state in the same frame.
  WalkScene scene = Figure({{0, 0, 9}});
  scene.Frames(10);
  scene.mover->Pause();
  EXPECT_EQ(Playing(scene), "rest");
  scene.mover->Resume();
  EXPECT_EQ(Playing(scene), "stride");
}

TEST(PathMoverWalk, PlaysOnlyWhenTheWalkStartsOrStops) {
  WalkScene scene = Figure({{0, 0, 9}});
  scene.Frames(30);
  const Animator& animator = *scene.walker->Get<Animator>();
  EXPECT_EQ(animator.PlayCount(), 1) << "one \"walik\" for the whole walk";
  // A state the game plays on its own is not fought over while the walk goes on.
  scene.walker->Get<Animator>()->Play("rest");
  scene.Frames(30);
  EXPECT_EQ(animator.CurrentState(), "rest");
}

TEST(PathMoverWalk, LeavesAnAnimatorWithoutWalkStatesAlone) {
  WalkScene scene = Figure({{0, 0, 9}}, {"spin", "still"});
  scene.Frames(30);
  scene.mover->Pause();
  scene.Frames(1);
  const Animator& animator = *scene.walker->Get<Animator>();
  EXPECT_EQ(animator.PlayCount(), 0);
  EXPECT_EQ(animator.CurrentState(), "spin");
  EXPECT_TRUE(scene.world.GetLog().Lines().empty()) << "nothing is logged for states it never asks for";
}

TEST(PathMoverWalk, PlaysOnlyTheStatesItIsGiven) {
  // Given no states, a mover leaves even an animator that has walk-like states alone.
  WalkScene none = Figure({{0, 0, 9}}, {"rest", "stride"}, {"", ""});
  none.Frames(10);
  none.mover->Pause();
  EXPECT_EQ(none.walker->Get<Animator>()->PlayCount(), 0);
  // Given only a walking state, it walks in it and leaves the standing to the animator.
  WalkScene walkOnly = Figure({{0, 0, 9}}, {"rest", "stride"}, {"stride", ""});
  walkOnly.Frames(1);
  EXPECT_EQ(Playing(walkOnly), "stride");
  walkOnly.mover->Pause();
  EXPECT_EQ(Playing(walkOnly), "stride") << "no standing state to play";
  EXPECT_EQ(walkOnly.walker->Get<Animator>()->PlayCount(), 1);
}

TEST(PathMoverWalk, ASpawnedCopyWalksFromItsFirstFrame) {
  WalkScene scene = Figure({{0, 0, 9}});
  scene.Frames(10);
  Object& copy = scene.world.Spawn(*scene.walker, glm::vec3(0, 0, -1), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy.Get<Animator>()->CurrentState(), "stride") << "its mover starts as the copy is shown";
}

}  // namespace
}  // namespace ih
