// The first-person controller: walking speed and direction, look sensitivity and its limits,
// walls, locks, pausing and teleporting.
#include "platform/input/first_person_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "support/probe.h"

namespace ih::test {
namespace {

constexpr float kStandingHeight = 1.0f;

// The player standing at the origin facing +z on a gym-sized floor, with its camera and its own
// proximity sensor, which must never get in the way of walking.
struct PlayerScene {
  World world;
  // The objects belong to the world. These pointers are shortcuts into it and hold while the
  // objects exist.
  Object* player = nullptr;
  Object* camera = nullptr;
  FirstPersonController* controller = nullptr;

  PlayerScene() {
    world.Build([&](World& w) {
      Object& floor = w.Create("Floor");
      floor.transform.position = {0.0f, -0.5f, 0.0f};
      floor.Add<BoxCollider>().size = {40.0f, 1.0f, 40.0f};
      player = &w.Create("Player");
      player->transform.position = {0.0f, kStandingHeight, 0.0f};
      // Centred on the player and so overlapping it from the first frame. If walking took triggers
      // for walls, no test here could move.
      auto& sensor = player->Add<SphereCollider>();
      sensor.isTrigger = true;
      sensor.radius = 1.5f;
      player->Add<CapsuleCollider>();  // a solid body of its own, which walking must ignore
      camera = &w.Create("Camera", player);
      // Relative to the player, which puts the eyes 1.7 above the floor.
      camera->transform.position = {0.0f, 0.7f, 0.0f};
      controller = &player->Add<FirstPersonController>();
      controller->camera = camera;
    });
    Frames(world, 1);  // the start step
  }
  // The size is the full extent, so a wall 0.2 thick centred at z = 2.1 has its near face at z =
  // 2.
  void AddWall(glm::vec3 center, glm::vec3 size) {
    Object& wall = world.Create("Wall");
    wall.transform.position = center;
    wall.Add<BoxCollider>().size = size;
  }
  // Gives the same input in each frame. Walking covers time, so 60 frames make one second, but
  // look is an amount per frame and adds up with the number of frames.
  void Hold(glm::vec2 move, glm::vec2 look, int frames) {
    FrameInput input;
    input.move = move;
    input.look = look;
    for (int i = 0; i < frames; ++i) world.Step(input, kFrame);
  }
  glm::vec3 Position() const { return player->Position(); }
};

// A tolerance of 0 asks for no movement at all.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct WalkCase {
  const char* name;
  float yaw;  // degrees, turned before walking
  glm::vec2 move;
  glm::vec3 travelled;  // in one second at 4 m/s
};

class ControllerWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ControllerWalk, GoesAtMoveSpeedAlongTheFacing) {
  PlayerScene scene;
  // At a sensitivity of 1 a unit of look is one degree, so a single frame turns the player by the
  // yaw of the case.
  scene.controller->horizontalSensitivity = 1.0f;
  // Turns without walking, so that the whole second of walking below goes along the final facing.
  scene.Hold({0.0f, 0.0f}, {GetParam().yaw, 0.0f}, 1);
  scene.Hold(GetParam().move, {0.0f, 0.0f}, 60);
  ExpectNear(scene.Position(), glm::vec3(0.0f, kStandingHeight, 0.0f) + GetParam().travelled, 1e-3f);
}

// The part of a 4 m walk along each axis when it goes diagonally, about 2.83 m.
const float kDiagonal = 4.0f / std::sqrt(2.0f);

// The stick's corner {1, 1} has a length of about 1.41 and is cut to 1, while half a stick keeps
// its half speed. After a right turn of 90 degrees forward is +x and right is -z.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerWalk,
    ::testing::Values(WalkCase{"Forward", 0.0f, {0.0f, 1.0f}, {0.0f, 0.0f, 4.0f}},
                      WalkCase{"Back", 0.0f, {0.0f, -1.0f}, {0.0f, 0.0f, -4.0f}},
                      WalkCase{"Right", 0.0f, {1.0f, 0.0f}, {4.0f, 0.0f, 0.0f}},
                      WalkCase{"HalfStick", 0.0f, {0.0f, 0.5f}, {0.0f, 0.0f, 2.0f}},
                      WalkCase{
                          "CornerOfTheStickIsNoFaster", 0.0f, {1.0f, 1.0f}, {kDiagonal, 0.0f, kDiagonal}},
                      WalkCase{"ForwardAfterTurningRight", 90.0f, {0.0f, 1.0f}, {4.0f, 0.0f, 0.0f}},
                      WalkCase{"RightAfterTurningRight", 90.0f, {1.0f, 0.0f}, {0.0f, 0.0f, -4.0f}}),
    [](const auto& param) { return std::string(param.param.name); });

struct LookCase {
  const char* name;
  float horizontal;
  float vertical;
  glm::vec2 look;
  float yaw;
  float pitch;
};

class ControllerLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(ControllerLook, TurnsBySensitivityDegreesPerUnit) {
  PlayerScene scene;
  scene.controller->horizontalSensitivity = GetParam().horizontal;
  scene.controller->verticalSensitivity = GetParam().vertical;
  scene.Hold({0.0f, 0.0f}, GetParam().look, 1);
  EXPECT_NEAR(scene.controller->Yaw(), GetParam().yaw, 1e-3f);
  EXPECT_NEAR(scene.controller->Pitch(), GetParam().pitch, 1e-3f);
  // Yaw turns the player, pitch only its camera.
  EXPECT_NEAR(ToEulerDegrees(scene.player->Rotation()).y, GetParam().yaw, 1e-3f);
  // The body must stay upright: a pitch on the player would tilt its walking direction as well.
  EXPECT_NEAR(ToEulerDegrees(scene.player->Rotation()).x, 0.0f, 1e-3f);
  const glm::vec3 view = scene.camera->Forward();
  // The y of a unit view vector is the sine of its pitch, so the arcsine gives the angle back in
  // radians. A positive pitch looks up.
  EXPECT_NEAR(std::asin(view.y), glm::radians(GetParam().pitch), 1e-3f);
}

// Degrees are look times sensitivity: 3 units at 2 give a yaw of 6. A look of 100 would pitch by
// 200 degrees and is held at 80, in both directions.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerLook,
    ::testing::Values(LookCase{"DefaultsTurnTwoDegreesPerUnit", 2.0f, 2.0f, {3.0f, 1.0f}, 6.0f, 2.0f},
                      LookCase{"HorizontalOnly", 5.0f, 2.0f, {2.0f, 0.0f}, 10.0f, 0.0f},
                      LookCase{"VerticalOnly", 2.0f, 0.5f, {0.0f, 4.0f}, 0.0f, 2.0f},
                      LookCase{"LeftAndDown", 2.0f, 2.0f, {-10.0f, -5.0f}, -20.0f, -10.0f},
                      LookCase{"PitchStopsAtTheTop", 2.0f, 2.0f, {0.0f, 100.0f}, 0.0f, 80.0f},
                      LookCase{"PitchStopsAtTheBottom", 2.0f, 2.0f, {0.0f, -100.0f}, 0.0f, -80.0f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Controller, LookAddsUpFrameAfterFrame) {
  PlayerScene scene;
  scene.Hold({0.0f, 0.0f}, {5.0f, 3.0f}, 10);
  // With the default sensitivity of 2, ten frames of 5 units give 100 degrees, and ten of 3 give
  // 60.
  EXPECT_NEAR(scene.controller->Yaw(), 100.0f, 1e-2f);
  EXPECT_NEAR(scene.controller->Pitch(), 60.0f, 1e-3f);
  scene.Hold({0.0f, 0.0f}, {0.0f, 3.0f}, 10);
  // Another 60 degrees would make 120, so the limit holds for the sum and not just for one frame's
  // look.
  EXPECT_NEAR(scene.controller->Pitch(), 80.0f, 1e-3f);
}

TEST(Controller, StopsAtAWallAndSlidesAlongIt) {
  PlayerScene scene;
  scene.AddWall({0.0f, 1.5f, 2.1f}, {20.0f, 3.0f, 0.2f});  // its face at z = 2
  // Two seconds would cover 8 m in the open, far past the wall.
  scene.Hold({0.0f, 1.0f}, {0.0f, 0.0f}, 120);
  const float radius = scene.controller->radius;
  // The position is the middle of the body, so it stops one radius short of the face.
  EXPECT_NEAR(scene.Position().z, 2.0f - radius, 1e-3f);
  EXPECT_FLOAT_EQ(scene.Position().x, 0.0f);
  // Walking into it at an angle keeps the part of the walk that runs along it.
  scene.Hold({1.0f, 1.0f}, {0.0f, 0.0f}, 60);
  EXPECT_NEAR(scene.Position().z, 2.0f - radius, 1e-3f);
  // The slide keeps the sideways part of the diagonal, about 2.83 m in a second, and does not turn
  // the blocked part into extra speed.
  EXPECT_NEAR(scene.Position().x, kDiagonal, 1e-2f);
  EXPECT_FLOAT_EQ(scene.Position().y, kStandingHeight);
}

TEST(Controller, DoesNotSlipThroughACorner) {
  PlayerScene scene;
  scene.AddWall({0.0f, 1.5f, 2.1f}, {20.0f, 3.0f, 0.2f});
  // The second wall has its face at x = 2, so the two meet in front of the diagonal walk.
  scene.AddWall({2.1f, 1.5f, 0.0f}, {0.2f, 3.0f, 20.0f});
  // Sliding off one wall pushes the player along the other, so three seconds of pressing must not
  // work it through either.
  scene.Hold({1.0f, 1.0f}, {0.0f, 0.0f}, 180);
  const float radius = scene.controller->radius;
  EXPECT_NEAR(scene.Position().x, 2.0f - radius, 1e-3f);
  EXPECT_NEAR(scene.Position().z, 2.0f - radius, 1e-3f);
}

TEST(Controller, WalksOverLowThingsOnTheFloorAtItsOwnHeight) {
  PlayerScene scene;
  // Its top is at 0.1 and it lies across the path from z = 1.5 to 2.5.
  scene.AddWall({0.0f, 0.05f, 2.0f}, {2.0f, 0.1f, 1.0f});  // a mat
  scene.Hold({0.0f, 1.0f}, {0.0f, 0.0f}, 60);
  EXPECT_NEAR(scene.Position().z, 4.0f, 1e-3f);
  // The height stays the same on the mat: the controller neither climbs nor drops.
  EXPECT_FLOAT_EQ(scene.Position().y, kStandingHeight);
}

TEST(Controller, TriggersDoNotBlockIt) {
  PlayerScene scene;
  Object& zone = scene.world.Create("Zone");
  zone.transform.position = {0.0f, 1.0f, 2.0f};
  auto& box = zone.Add<BoxCollider>();
  // Spans z = 1 to 3, so a walk of 4 m goes in on one side and out on the other.
  box.size = glm::vec3(2.0f);
  box.isTrigger = true;
  scene.Hold({0.0f, 1.0f}, {0.0f, 0.0f}, 60);
  EXPECT_NEAR(scene.Position().z, 4.0f, 1e-3f);
}

TEST(Controller, APausedGameHoldsWalkingButStillLooks) {
  PlayerScene scene;
  scene.world.GetTime().SetTimeScale(0.0f);
  scene.Hold({0.0f, 1.0f}, {4.0f, 2.0f}, 30);
  ExpectNear(scene.Position(), {0.0f, kStandingHeight, 0.0f}, 0.0f);
  // 30 frames of 4 units at 2 degrees make 240, which Yaw() gives as the same direction at -120.
  // The pitch would reach 120 and stops at 80.
  EXPECT_NEAR(scene.controller->Yaw(), 240.0f - 360.0f, 1e-2f);
  EXPECT_NEAR(scene.controller->Pitch(), 80.0f, 1e-3f);
}

TEST(Controller, WalksOnScaledTime) {
  PlayerScene scene;
  scene.world.GetTime().SetTimeScale(0.5f);
  scene.Hold({0.0f, 1.0f}, {0.0f, 0.0f}, 60);
  // 60 frames at half speed are half a second of game time, so 2 m instead of 4.
  EXPECT_NEAR(scene.Position().z, 2.0f, 1e-3f);
}

TEST(Controller, LocksHoldWalkingAndLookingSeparately) {
  PlayerScene scene;
  scene.controller->movementLocked = true;
  scene.Hold({0.0f, 1.0f}, {1.0f, 1.0f}, 10);
  ExpectNear(scene.Position(), {0.0f, kStandingHeight, 0.0f}, 0.0f);
  // Ten frames of 1 unit at 2 degrees: looking goes on while walking is locked.
  EXPECT_NEAR(scene.controller->Yaw(), 20.0f, 1e-3f);
  scene.controller->movementLocked = false;
  scene.controller->lookLocked = true;
  scene.Hold({0.0f, 1.0f}, {1.0f, 1.0f}, 10);
  EXPECT_NEAR(scene.controller->Yaw(), 20.0f, 1e-3f);
  EXPECT_NEAR(scene.controller->Pitch(), 20.0f, 1e-3f);
  // The player faces 20 degrees off +z by now, so the distance is measured and not one axis. Ten
  // frames cover about 0.67 m.
  EXPECT_GT(glm::length(scene.Position() - glm::vec3(0.0f, kStandingHeight, 0.0f)), 0.5f);
}

// Whatever gives the move (the stick, the keys, a script), a player whose stick is put away
// stands still, and looking stays free.
TEST(Controller, StandsStillWhileTheStickIsHiddenAndWalksOnceItIsBack) {
  PlayerScene scene;
  Object& stick = scene.world.Create("JoyStick");
  Object& canvas = scene.world.Create("Controls");
  // Hung under the canvas so that the stick can be hidden in two ways, by itself and through its
  // parent.
  stick.SetParent(&canvas, false);
  scene.controller->joystick = &stick;
  stick.SetActive(false);
  scene.Hold({0.0f, 1.0f}, {1.0f, 0.0f}, 30);
  ExpectNear(scene.Position(), {0.0f, kStandingHeight, 0.0f}, 0.0f);
  EXPECT_NEAR(scene.controller->Yaw(), 60.0f, 1e-3f);
  // CanWalk() tells of the hidden stick without a step of the world, as the check after showing
  // the canvas again relies on too.
  EXPECT_FALSE(scene.controller->CanWalk());
  stick.SetActive(true);
  canvas.SetActive(false);  // a hidden parent puts the stick away as well
  scene.Hold({0.0f, 1.0f}, {0.0f, 0.0f}, 30);
  ExpectNear(scene.Position(), {0.0f, kStandingHeight, 0.0f}, 0.0f);
  canvas.SetActive(true);
  EXPECT_TRUE(scene.controller->CanWalk());
  scene.Hold({0.0f, 1.0f}, {0.0f, 0.0f}, 30);
  // Half a second covers about 2 m, along a facing turned by 60 degrees.
  EXPECT_GT(glm::length(scene.Position() - glm::vec3(0.0f, kStandingHeight, 0.0f)), 1.0f);
}

TEST(Controller, TeleportPutsThePlayerThereAtOnceAndWalkingGoesOnFromThere) {
  PlayerScene scene;
  scene.controller->Teleport({10.0f, 1.2f, -5.0f});
  // Checked before any frame runs, so the move may not wait for the next step.
  ExpectNear(scene.Position(), {10.0f, 1.2f, -5.0f}, 0.0f);
  scene.Hold({0.0f, 1.0f}, {0.0f, 0.0f}, 60);
  // The walk adds 4 m to z = -5 and keeps the new height of 1.2, with no return to the old one.
  ExpectNear(scene.Position(), {10.0f, 1.2f, -1.0f}, 1e-3f);
}

TEST(Controller, HonoursATurnMadeByOtherCode) {
  PlayerScene scene;
  // Turns the player behind the controller's back. The look must add its 10 degrees to the 90
  // found on the player. A yaw kept from before would give 10 and undo the turn.
  scene.player->SetRotation(EulerDegrees({0.0f, 90.0f, 0.0f}));
  scene.Hold({0.0f, 0.0f}, {5.0f, 0.0f}, 1);
  EXPECT_NEAR(scene.controller->Yaw(), 100.0f, 1e-3f);
}

}  // namespace
}  // namespace ih::test
