#include "platform/path/path_mover.h"

#include <gtest/gtest.h>

#include "platform/path/walk_scene.h"

namespace ih {
namespace {

using testing::kStepLength;
using testing::WalkScene;

constexpr float kTolerance = 1e-3f;

// The level heading the walker faces, as a unit vector.
glm::vec3 Heading(const Object& object) {
  glm::vec3 forward = object.Forward();
  forward.y = 0.0f;
  return glm::normalize(forward);
}

// A route that starts where the walker stands and turns twice.
std::vector<glm::vec3> Corner() {
  return {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 1}};
}

TEST(PathMover, WalksEachSegmentAtItsSpeedWithoutLosingDistanceAtCorners) {
  WalkScene scene(Corner());
  const float length = scene.route->Length();
  // Every frame the walker stands exactly where the route is after speed × time: a mover that
  // dropped the distance left over at a waypoint would fall behind from the first corner on.
  for (int frame = 1; frame * kStepLength < length; ++frame) {
    scene.Frames(1);
    const glm::vec3 expected = scene.route->PointAt(frame * kStepLength);
    ASSERT_LT(glm::distance(scene.Position(), expected), kTolerance) << "frame " << frame;
    ASSERT_TRUE(scene.mover->IsMoving()) << "frame " << frame;
  }
}

struct FacingCase {
  int frames;
  glm::vec3 position;
  glm::vec3 heading;
  int nextWaypoint;
};

TEST(PathMover, FacesWhereItWalksAndHeadsForTheNextWaypoint) {
  const FacingCase cases[] = {
      {60, {0, 0, 1.5f}, {0, 0, 1}, 1},  // 1.5 m up the first leg
      {200, {2, 0, 3}, {1, 0, 0}, 2},    // 5 m: halfway along the second leg
      {320, {4, 0, 2}, {0, 0, -1}, 3},   // 8 m: on the last leg
  };
  for (const auto& c : cases) {
    WalkScene scene(Corner());
    scene.Frames(c.frames);
    EXPECT_LT(glm::distance(scene.Position(), c.position), kTolerance) << c.frames << " frames";
    EXPECT_LT(glm::distance(Heading(*scene.walker), c.heading), kTolerance) << c.frames << " frames";
    EXPECT_EQ(scene.mover->NextWaypoint(), c.nextWaypoint) << c.frames << " frames";
  }
}

TEST(PathMover, ArrivesAtTheLastWaypointAndFinishes) {
  WalkScene scene(Corner());
  scene.Frames(400);  // 10 m of walking for a 9 m route
  EXPECT_LT(glm::distance(scene.Position(), glm::vec3(4, 0, 1)), kTolerance);
  EXPECT_TRUE(scene.mover->IsFinished());
  EXPECT_FALSE(scene.mover->IsMoving());
  EXPECT_EQ(scene.mover->NextWaypoint(), 4);
  EXPECT_LT(glm::distance(Heading(*scene.walker), glm::vec3(0, 0, -1)), kTolerance)
      << "keeps its last heading";

  scene.mover->StartMoving();
  EXPECT_FALSE(scene.mover->IsMoving()) << "nothing is left ahead";
}

TEST(PathMover, SpeedSetsThePace) {
  WalkScene scene({{0, 0, 10}}, [](Object& walker) { walker.Get<PathMover>()->speed = 4.0f; });
  scene.Frames(60);
  EXPECT_NEAR(scene.Position().z, 4.0f, kTolerance);
}

TEST(PathMover, PausedItStandsUntilResumed) {
  WalkScene scene(Corner());
  scene.Frames(30);
  const glm::vec3 stopped = scene.Position();
  scene.mover->Pause();
  EXPECT_TRUE(scene.mover->IsPaused());
  EXPECT_FALSE(scene.mover->IsMoving());
  scene.Frames(60);
  EXPECT_EQ(scene.Position(), stopped);

  scene.mover->Resume();
  EXPECT_TRUE(scene.mover->IsMoving());
  scene.Frames(30);
  EXPECT_LT(glm::distance(scene.Position(), scene.route->PointAt(60 * kStepLength)), kTolerance);
}

TEST(PathMover, PauseAndResumeLeaveAnOffMoverOff) {
  WalkScene scene(Corner());
  scene.mover->TurnOff();
  scene.mover->Pause();
  scene.mover->Resume();
  EXPECT_EQ(scene.mover->State(), MoverState::Off);
  scene.Frames(30);
  EXPECT_EQ(scene.Position(), glm::vec3(0));
}

// Anything that holds the walker keeps its place on the route: once released it walks on
// from where it stood, with the same waypoint ahead.
struct HoldCase {
  const char* what;
  std::function<void(WalkScene&, bool hold)> apply;
};

TEST(PathMover, HeldWalkersStandAndThenGoOn) {
  const HoldCase cases[] = {
      {"agent switched off", [](WalkScene& s, bool hold) { s.walker->Get<NavigationAgent>()->SetOn(!hold); }},
      {"agent component disabled",
       [](WalkScene& s, bool hold) { s.walker->Get<NavigationAgent>()->SetEnabled(!hold); }},
      {"time scale 0", [](WalkScene& s, bool hold) { s.world.GetTime().SetTimeScale(hold ? 0.0f : 1.0f); }},
  };
  for (const auto& c : cases) {
    WalkScene scene(Corner(), [](Object& walker) { walker.Add<NavigationAgent>(); });
    scene.Frames(150);
    const glm::vec3 held = scene.Position();
    const int next = scene.mover->NextWaypoint();
    c.apply(scene, true);
    scene.Frames(90);
    EXPECT_EQ(scene.Position(), held) << c.what;
    EXPECT_TRUE(scene.mover->IsMoving()) << c.what << ": being held is not being stopped";
    EXPECT_EQ(scene.mover->NextWaypoint(), next) << c.what;

    c.apply(scene, false);
    scene.Frames(50);
    EXPECT_LT(glm::distance(scene.Position(), scene.route->PointAt(200 * kStepLength)), kTolerance) << c.what;
  }
}

TEST(PathMover, StartingAgainGoesOnTowardTheWaypointsStillAhead) {
  WalkScene scene(Corner());
  scene.Frames(200);  // halfway along the second leg, heading for waypoint 2
  scene.mover->TurnOff();
  scene.Frames(30);
  EXPECT_LT(glm::distance(scene.Position(), glm::vec3(2, 0, 3)), kTolerance);

  // Moved aside while it was off (as a customer is replaced where it stood), it heads
  // straight for waypoint 2 from its new spot rather than back to the start of the route.
  scene.walker->SetPosition(glm::vec3(4, 0, 5));
  scene.mover->StartMoving();
  EXPECT_EQ(scene.mover->NextWaypoint(), 2);
  scene.Frames(40);  // 1 m of the 2 m toward waypoint 2
  EXPECT_LT(glm::distance(scene.Position(), glm::vec3(4, 0, 4)), kTolerance);
  EXPECT_LT(glm::distance(Heading(*scene.walker), glm::vec3(0, 0, -1)), kTolerance);
  scene.Frames(200);
  EXPECT_TRUE(scene.mover->IsFinished());
  EXPECT_LT(glm::distance(scene.Position(), glm::vec3(4, 0, 1)), kTolerance);
}

TEST(PathMover, ANewPathBeginsAtItsFirstWaypoint) {
  WalkScene scene(Corner());
  WaypointPath* exit = nullptr;
  scene.world.Build([&](World& w) {
    exit = &w.Create("Exit").Add<WaypointPath>();
    exit->points = {{0, 0, -2}, {0, 0, -4}};
  });
  scene.Frames(200);
  scene.mover->Pause();

  scene.mover->SetPath(exit);
  EXPECT_EQ(scene.mover->NextWaypoint(), 0);
  EXPECT_TRUE(scene.mover->IsMoving()) << "a mover on screen sets off along a new path at once";
  scene.Frames(1000);
  EXPECT_TRUE(scene.mover->IsFinished());
  EXPECT_LT(glm::distance(scene.Position(), glm::vec3(0, 0, -4)), kTolerance);
}

TEST(PathMover, ALoopingMoverGoesRoundAgain) {
  WalkScene scene({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}},
                  [](Object& walker) { walker.Get<PathMover>()->loop = true; });
  // One lap is 2 + 2 + √8 m; after the third waypoint it heads for the first again.
  const float lap = 4.0f + std::sqrt(8.0f);
  const int frames = static_cast<int>((lap + 1.0f) / kStepLength);
  scene.Frames(frames);
  EXPECT_FALSE(scene.mover->IsFinished());
  EXPECT_TRUE(scene.mover->IsMoving());
  EXPECT_EQ(scene.mover->NextWaypoint(), 1);
  EXPECT_NEAR(scene.Position().z, frames * kStepLength - lap, kTolerance);
}

TEST(PathMover, ALoopOfOnePointDoesNotHangTheFrame) {
  WalkScene scene({{0, 0, 0}}, [](Object& walker) { walker.Get<PathMover>()->loop = true; });
  scene.Frames(3);
  EXPECT_EQ(scene.Position(), glm::vec3(0));
}

TEST(PathMover, ADestroyedPathLeavesTheWalkerStanding) {
  WalkScene scene(Corner());
  scene.Frames(30);
  scene.world.Destroy(scene.route->GetObject());
  scene.Frames(1);  // the route is freed at the end of this frame
  const glm::vec3 stood = scene.Position();
  scene.Frames(30);
  EXPECT_FALSE(scene.mover->path);
  EXPECT_EQ(scene.Position(), stood);
  EXPECT_FALSE(scene.mover->IsFinished());
}

}  // namespace
}  // namespace ih
