#include <gtest/gtest.h>

#include "decoration/gym_name_scene.h"

namespace ih::test {
namespace {

using GymNameFlight = GymNameScene;

float DistanceToViewpoint(const Object& camera) {
  return glm::distance(camera.Position(), GymNameScene::kViewpoint);
}

TEST_F(GymNameFlight, StartingHidesThePlayerAndPutsTheCameraAtTheEye) {
  for (const int computerSwitchedOn : {0, 1}) {
    store.DeleteAll();
    store.SetInt("computerscreen", computerSwitchedOn);
    Start();
    computerScreen->SetActive(true);
    naming->NamePanelActive();
    EXPECT_FALSE(player->ActiveSelf());
    EXPECT_FALSE(joystick->ActiveSelf());
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_EQ(camera->Position(), kEye);
    EXPECT_TRUE(naming->isMoving);
    // The computer screen makes way for the flight only once the computer has been switched on.
    EXPECT_EQ(computerScreen->ActiveSelf(), computerSwitchedOn == 0) << computerSwitchedOn;
  }
}

TEST_F(GymNameFlight, OutwardFlightStopsWithinATenthOfTheViewpointAfterAboutFiveSeconds) {
  Start();
  const int frames = FlyToSign();
  // 10 units at 2 units a second in steps of 1/60 s: the camera comes within 0.1 on frame 298.
  EXPECT_GE(frames, 297);
  EXPECT_LE(frames, 299);
  const float stoppedAt = DistanceToViewpoint(*camera);
  EXPECT_LT(stoppedAt, GymName::kArrivalDistance);
  EXPECT_GT(stoppedAt, 0.0f);  // the flight ends on the 0.1 rule, short of the viewpoint itself
  EXPECT_FALSE(naming->isMoving);
  EXPECT_TRUE(naming->ISNameSet);
  EXPECT_FALSE(logoButton->ActiveSelf());
  EXPECT_EQ(naming->targetPosition.Get(), eye);
  const glm::vec3 arrived = camera->Position();
  Frames(*world, 30);
  EXPECT_EQ(camera->Position(), arrived);  // nothing moves while the panels are open
}

TEST_F(GymNameFlight, AStepLongerThanWhatRemainsLandsExactlyOnTheViewpoint) {
  Start(/*speed=*/1000.0f);
  EXPECT_EQ(FlyToSign(), 1);
  EXPECT_EQ(camera->Position(), kViewpoint);
}

TEST_F(GymNameFlight, PausedTimeHoldsTheFlight) {
  Start();
  naming->NamePanelActive();
  world->GetTime().SetTimeScale(0.0f);
  Frames(*world, 120);
  EXPECT_EQ(camera->Position(), kEye);
  world->GetTime().SetTimeScale(1.0f);
  EXPECT_GT(FramesUntil([&] { return namePanel->ActiveSelf(); }), 0);
}

TEST_F(GymNameFlight, ReturnFlightEndsOnTheComputerScreenOnceTheComputerHasBeenOn) {
  struct Case {
    int computerSwitchedOn;
    bool screenShown;
    bool notificationShown;
    const char* term;
  };
  const Case cases[] = {
      {1, true, false, ""},
      {0, false, true, "Clean your shop"},  // the first naming, right after the gate is bought
  };
  for (const Case& c : cases) {
    store.DeleteAll();
    store.SetInt("computerscreen", c.computerSwitchedOn);
    Start();
    ASSERT_GT(FlyToSign(), 0);
    naming->LogoPanelActiveBtn();
    const int frames = FlyBack();
    EXPECT_GE(frames, 290) << c.computerSwitchedOn;  // the way back is a flight too
    EXPECT_FALSE(logoPanel->ActiveSelf());
    EXPECT_TRUE(player->ActiveSelf());
    EXPECT_TRUE(joystick->ActiveSelf());
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_LT(glm::distance(camera->Position(), kEye), GymName::kArrivalDistance);
    EXPECT_EQ(computerScreen->ActiveSelf(), c.screenShown) << c.computerSwitchedOn;
    EXPECT_EQ(notification->ActiveSelf(), c.notificationShown) << c.computerSwitchedOn;
    EXPECT_EQ(notificationText->Term(), c.term) << c.computerSwitchedOn;
  }
}

TEST_F(GymNameFlight, ASecondSequenceInTheSameRunTakesTheReturnPathAtOnce) {
  store.SetInt("computerscreen", 1);
  Start();
  ASSERT_GT(FlyToSign(), 0);
  naming->LogoPanelActiveBtn();
  ASSERT_GT(FlyBack(), 0);

  // The player walks off and opens the naming from the computer again.
  player->SetPosition({3, 0, -4});
  naming->NamePanelActive();
  EXPECT_FALSE(player->ActiveSelf());
  EXPECT_FALSE(computerScreen->ActiveSelf());
  Frames(*world, 1);
  EXPECT_TRUE(player->ActiveSelf());
  EXPECT_TRUE(joystick->ActiveSelf());
  EXPECT_FALSE(camera->ActiveSelf());
  EXPECT_EQ(camera->Position(), eye->Position());
  EXPECT_TRUE(computerScreen->ActiveSelf());
  EXPECT_FALSE(namePanel->ActiveSelf());
  EXPECT_FALSE(logoPanel->ActiveSelf());
}

}  // namespace
}  // namespace ih::test
