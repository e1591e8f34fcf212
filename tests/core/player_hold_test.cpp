// The hold on the player and the shared progress bar: what a hold takes it gives back, and only
// that; every fill runs the same way with or without a bar in the scene.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/player_hold.h"
#include "core/timed_fill.h"
#include "platform/input/first_person_controller.h"
#include "platform/ui/image.h"
#include "support/probe.h"

namespace ih::test {
namespace {

struct HoldFixture : ::testing::Test {
  World world;
  GameManager gm;
  Object* player = nullptr;
  Object* joystick = nullptr;
  FirstPersonController* controller = nullptr;

  void SetUp() override {
    player = &world.Create("FPSPlayer");
    controller = &player->Add<FirstPersonController>();
    controller->horizontalSensitivity = controller->verticalSensitivity = 3.5f;
    joystick = &world.Create("JoyStick");
    gm.FPSPlayer = player;
    gm.JoyStick = joystick;
  }
};

TEST_F(HoldFixture, GivesBackWhatItHidAndLocked) {
  PlayerHold hold;
  hold.Take(gm, hold::kAll);
  EXPECT_FALSE(player->ActiveSelf());
  EXPECT_FALSE(joystick->ActiveSelf());
  EXPECT_TRUE(controller->lookLocked);
  EXPECT_TRUE(controller->movementLocked);
  EXPECT_EQ(controller->horizontalSensitivity, 0.0f);
  hold.GiveBack(gm);
  EXPECT_TRUE(player->ActiveSelf());
  EXPECT_TRUE(joystick->ActiveSelf());
  EXPECT_FALSE(controller->lookLocked);
  EXPECT_FALSE(controller->movementLocked);
  // The look comes back at the standard sensitivity, not at what it was.
  EXPECT_EQ(controller->horizontalSensitivity, kStandardLookSensitivity);
  EXPECT_EQ(controller->verticalSensitivity, kStandardLookSensitivity);
}

TEST_F(HoldFixture, LeavesHiddenWhatAnotherHoldStillHolds) {
  PlayerHold naming, pause;
  naming.Take(gm, hold::kPlayer | hold::kJoyStick);
  pause.Take(gm, hold::kPlayer | hold::kJoyStick);
  EXPECT_FALSE(pause.Owes(hold::kPlayer));
  pause.GiveBack(gm);
  EXPECT_FALSE(player->ActiveSelf()) << "the pause gave back a player it never hid";
  EXPECT_FALSE(joystick->ActiveSelf());
  naming.GiveBack(gm);
  EXPECT_TRUE(player->ActiveSelf());
  EXPECT_TRUE(joystick->ActiveSelf());
}

TEST_F(HoldFixture, GivesBackOnePartAtATimeAndNothingTwice) {
  PlayerHold floor;
  floor.Take(gm, hold::kPlayer | hold::kJoyStick);
  floor.GiveBack(gm, hold::kJoyStick);
  EXPECT_TRUE(joystick->ActiveSelf());
  EXPECT_FALSE(player->ActiveSelf());
  // Something else hides the stick meanwhile; the hold owes it nothing any more.
  joystick->SetActive(false);
  floor.GiveBack(gm);
  EXPECT_TRUE(player->ActiveSelf());
  EXPECT_FALSE(joystick->ActiveSelf());
}

TEST_F(HoldFixture, APlayerWithoutAControllerOrAMissingStickIsHeldAllTheSame) {
  Object& bare = world.Create("BarePlayer");
  gm.FPSPlayer = &bare;
  gm.JoyStick = nullptr;
  PlayerHold hold;
  hold.Take(gm, hold::kAll);
  EXPECT_FALSE(bare.ActiveSelf());
  EXPECT_FALSE(hold.Owes(hold::kLook));
  hold.GiveBack(gm);
  EXPECT_TRUE(bare.ActiveSelf());
}

struct FillCase {
  const char* name;
  bool withBar;
};

class TimedFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(TimedFillTest, ShowsFillsAndTakesDownTheBar) {
  World world;
  Object& barObject = world.Create("slider");
  barObject.SetActive(false);
  Image& image = barObject.Add<Image>();
  image.fillAmount = 1.0f;  // left full by the fill before
  const Ref<Image> bar = GetParam().withBar ? Ref<Image>(&image) : Ref<Image>();
  bool running = false;
  float value = 0.7f;
  TimedFill fill(running, value);

  fill.Start(bar);
  EXPECT_TRUE(running);
  EXPECT_EQ(value, 0.0f);
  if (GetParam().withBar) {
    EXPECT_TRUE(barObject.ActiveSelf());
    EXPECT_EQ(image.fillAmount, 0.0f) << "a new fill starts from an empty bar";
  }
  // 0.5 bar lengths a second: full after two seconds, finished on the frame after.
  int frames = 0;
  while (fill.Advance(bar, 0.5f, 0.25f)) ++frames;
  EXPECT_EQ(frames, 8);
  EXPECT_GE(value, 1.0f);
  if (GetParam().withBar) {
    EXPECT_EQ(image.fillAmount, 1.0f);
  }
  fill.Stop(bar);
  EXPECT_FALSE(running);
  EXPECT_FALSE(barObject.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Bars, TimedFillTest,
                         ::testing::Values(FillCase{"WithABar", true}, FillCase{"WithoutABar", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::test
