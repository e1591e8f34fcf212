// Where a goal marker goes: over the goal while it is in view, on the edge pointing toward it
// while it is not, behind the player included.
#include "platform/ui/goal_marker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ih {
namespace {

constexpr float kAspect = 16.0f / 9.0f;
constexpr ScreenMargins kNone{0.0f, 0.0f, 0.0f, 0.0f};
constexpr ScreenMargins kTen{0.1f, 0.1f, 0.1f, 0.1f};

// A camera at the origin looking down +z, y up, x to the right, 60 degrees high; the marker
// `height` over the target.
MarkerPlacement Place(glm::vec3 target, const ScreenMargins& margins = kTen, float height = 0.0f) {
  const MarkerView view{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 60.0f, kAspect};
  return PlaceMarker(view, target, height, margins);
}

struct EdgeCase {
  const char* what;
  glm::vec3 target;
  float angleDegrees;  // on screen, 0 right, 90 down
  glm::vec2 point;
};

TEST(GoalMarker, AGoalInViewIsMarkedWhereItIs) {
  MarkerPlacement ahead = Place({0, 0, 10});
  EXPECT_TRUE(ahead.onScreen);
  EXPECT_NEAR(ahead.point.x, 0.5f, 1e-5f);
  EXPECT_NEAR(ahead.point.y, 0.5f, 1e-5f);
  // Up and to the right of the middle: 30 degrees up is the top of the picture.
  const MarkerPlacement upRight = Place({2, 2, 10}, kNone);
  EXPECT_TRUE(upRight.onScreen);
  EXPECT_GT(upRight.point.x, 0.5f);
  EXPECT_LT(upRight.point.y, 0.5f);
  EXPECT_NEAR(upRight.point.y, 0.5f - 0.5f * 0.2f / std::tan(glm::radians(30.0f)), 1e-4f);
}

TEST(GoalMarker, AGoalOutOfViewGetsAnArrowOnTheEdgeTowardIt) {
  const EdgeCase cases[] = {
      {"far to the right", {100, 0, 1}, 0.0f, {1.0f - 0.1f / kAspect, 0.5f}},
      {"far to the left", {-100, 0, 1}, 180.0f, {0.1f / kAspect, 0.5f}},
      {"straight behind", {0, 0, -10}, 90.0f, {0.5f, 0.9f}},
      {"behind on the left", {-5, 0, -10}, 180.0f, {0.1f / kAspect, 0.5f}},
      {"high overhead, just ahead", {0, 10, 0.5f}, -90.0f, {0.5f, 0.1f}},
      {"behind and high on the right", {5, 10, -3}, 0.0f, {1.0f - 0.1f / kAspect, 0.5f}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const MarkerPlacement placed = Place(c.target);
    EXPECT_FALSE(placed.onScreen);
    // The way the arrow points, compared as a direction (180 and -180 degrees are one way).
    EXPECT_NEAR(std::cos(placed.angle), std::cos(glm::radians(c.angleDegrees)), 1e-4f);
    EXPECT_NEAR(std::sin(placed.angle), std::sin(glm::radians(c.angleDegrees)), 1e-4f);
    EXPECT_NEAR(placed.point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(placed.point.y, c.point.y, 1e-4f);
  }
}

TEST(GoalMarker, AGoalJustOutsideTheMarginsCountsAsOffScreen) {
  // About 28 degrees up is in the picture but inside a deep top margin.
  const glm::vec3 high{0, 5.3f, 10};
  EXPECT_TRUE(Place(high, kNone).onScreen);
  const MarkerPlacement placed = Place(high, ScreenMargins{0.07f, 0.22f, 0.07f, 0.1f});
  EXPECT_FALSE(placed.onScreen);
  EXPECT_NEAR(placed.point.y, 0.22f, 1e-4f) << "the arrow waits below the top margin";
  EXPECT_NEAR(glm::degrees(placed.angle), -90.0f, 1e-3f);
}

// Looking down at a goal, the point over it can lie above the picture: the marker stays in view,
// at the margin straight over the goal, rather than sending the player to look up.
TEST(GoalMarker, AGoalInViewKeepsItsMarkerInViewToo) {
  const MarkerPlacement placed = Place({1, -1, 4}, kTen, 5.0f);
  EXPECT_TRUE(placed.onScreen);
  EXPECT_NEAR(placed.point.y, 0.1f, 1e-5f);
  EXPECT_GT(placed.point.x, 0.5f);
  EXPECT_NEAR(glm::degrees(placed.angle), 90.0f, 1e-3f);
  // Neither the goal nor the point over it in view: an arrow.
  EXPECT_FALSE(Place({1, -2, -4}, kTen, 5.0f).onScreen);
}

}  // namespace
}  // namespace ih
