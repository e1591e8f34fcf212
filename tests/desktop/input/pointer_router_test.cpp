/*
 * Drives a PointerRouter directly with presses, drags and releases in window pixels, without SDL
 * events. A press fixes the pointer's role from the place it starts, and later drags feed the
 * stick, the look or the UI according to that role. StickVector reads the present state, while the
 * Take calls move it on, so the order and number of those calls matter in these tests.
 */
#include "desktop/input/pointer_router.h"

#include <gtest/gtest.h>

namespace ih::desktop {
namespace {

// A 100x100 stick in the lower left and a UI strip along the top 50 pixels.
const ScreenRect kStick{{50.0f, 400.0f}, {100.0f, 100.0f}};

PressContext Context() {
  return PressContext{kStick, [](glm::vec2 p) { return p.y < 50.0f; }};
}

TEST(PointerRouter, APressTakesItsRoleFromWhereItStarts) {
  struct Case {
    glm::vec2 point;
    PointerRouter::Role role;
  };
  const Case cases[] = {
      {{100.0f, 450.0f}, PointerRouter::Role::Joystick},
      {{300.0f, 20.0f}, PointerRouter::Role::Ui},
      {{300.0f, 300.0f}, PointerRouter::Role::Look},
  };
  // A new router for each case, so pointer 7 is not still down from the case before.
  for (const Case& c : cases) {
    PointerRouter router;
    router.Press(7, c.point, Context());
    EXPECT_EQ(router.RoleOf(7), c.role) << c.point.x << "," << c.point.y;
  }
}

TEST(PointerRouter, AHiddenStickLeavesItsPlaceToTheView) {
  PointerRouter router;
  // The same point is the stick's in the test above; with no stick rectangle the press falls
  // through to looking.
  router.Press(1, {100.0f, 450.0f}, PressContext{std::nullopt, {}});
  EXPECT_EQ(router.RoleOf(1), PointerRouter::Role::Look);
}

TEST(PointerRouter, TheStickFollowsItsFingerUntilItLifts) {
  PointerRouter router;
  router.Press(1, kStick.Center(), Context());
  EXPECT_EQ(router.StickVector(kStick), glm::vec2(0.0f));
  // The stick's reach is half its size, 50 pixels, so 25 gives 0.5. Window y grows downwards but
  // forward is positive, hence the minus sign.
  router.Drag(1, kStick.Center() + glm::vec2(0.0f, -25.0f));  // halfway up: half forward
  EXPECT_NEAR(router.StickVector(kStick).y, 0.5f, 1e-5f);
  router.Drag(1, kStick.Center() + glm::vec2(300.0f, 0.0f));  // far outside: still held, full right
  EXPECT_NEAR(router.StickVector(kStick).x, 1.0f, 1e-5f);
  EXPECT_NEAR(glm::length(router.StickVector(kStick)), 1.0f, 1e-5f);
  EXPECT_EQ(router.StickVector(std::nullopt), glm::vec2(0.0f));  // the stick was hidden meanwhile
  router.Release(1, kStick.Center());
  EXPECT_EQ(router.StickVector(kStick), glm::vec2(0.0f));
}

TEST(PointerRouter, TwoFingersSteerAndLookAtOnce) {
  PointerRouter router;
  router.Press(1, kStick.Center(), Context());
  router.Press(2, {400.0f, 300.0f}, Context());
  router.Drag(1, kStick.Center() + glm::vec2(0.0f, -50.0f));
  router.Drag(2, {430.0f, 290.0f});
  // Drags add up until taken: (30, -10) and then (10, -10) make (40, -20). The y here still points
  // down the window.
  router.Drag(2, {440.0f, 280.0f});
  EXPECT_NEAR(router.StickVector(kStick).y, 1.0f, 1e-5f);
  EXPECT_EQ(router.TakeLookPixels(), glm::vec2(40.0f, -20.0f));
  EXPECT_EQ(router.TakeLookPixels(), glm::vec2(0.0f));  // taken once
}

TEST(PointerRouter, ATapWithinOneFrameIsHeldThenReleased) {
  PointerRouter router;
  router.Press(3, {300.0f, 20.0f}, Context());
  // Both events come before the first take. Reporting the release at once would hide the tap from
  // a UI that looks once a frame, so down and up are spread over two takes.
  router.Release(3, {300.0f, 20.0f});
  UiPointer pointer = router.TakeUiPointer();
  EXPECT_TRUE(pointer.present);
  EXPECT_TRUE(pointer.down);
  EXPECT_EQ(pointer.position, glm::vec2(300.0f, 20.0f));
  pointer = router.TakeUiPointer();
  EXPECT_TRUE(pointer.present);  // the release lands where the finger was
  EXPECT_FALSE(pointer.down);
  EXPECT_FALSE(router.TakeUiPointer().present);  // then the finger is gone
}

TEST(PointerRouter, OnlyOnePointerAtATimeIsTheUis) {
  PointerRouter router;
  router.Press(1, {100.0f, 20.0f}, Context());
  router.Press(2, {200.0f, 20.0f}, Context());
  EXPECT_EQ(router.RoleOf(2), PointerRouter::Role::Ignored);
  // The ignored finger's drag must not pull the UI pointer away from the first finger at x 100.
  router.Drag(2, {250.0f, 20.0f});
  EXPECT_EQ(router.TakeUiPointer().position, glm::vec2(100.0f, 20.0f));
}

TEST(PointerRouter, TheMouseHoversTheUiAndStaysAfterAClick) {
  PointerRouter router;
  router.Hover({10.0f, 10.0f});
  EXPECT_TRUE(router.TakeUiPointer().present);
  // A click runs through the same two takes as a tap, but the mouse is still present on the third,
  // where a finger would be gone. It goes once Leave is called.
  router.Press(kMousePointer, {10.0f, 10.0f}, Context());
  router.Release(kMousePointer, {10.0f, 10.0f});
  EXPECT_TRUE(router.TakeUiPointer().down);
  EXPECT_FALSE(router.TakeUiPointer().down);
  EXPECT_TRUE(router.TakeUiPointer().present);
  router.Leave();
  EXPECT_FALSE(router.TakeUiPointer().present);
}

}  // namespace
}  // namespace ih::desktop
