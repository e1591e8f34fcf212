/*
 * Checks that a route's length is the sum of its legs and that sampling by distance stays within
 * its ends, down to routes of one point or none.
 */
#include "platform/path/waypoint_path.h"

#include <gtest/gtest.h>

namespace ih {
namespace {

struct PointCase {
  float distance;
  glm::vec3 expected;
};

TEST(WaypointPath, MeasuresAndSamplesAlongItsPoints) {
  WaypointPath route;
  // The repeated point makes a leg of zero length: 3 + 0 + 4 gives 7, and sampling at 3 must
  // survive it.
  route.points = {{0, 0, 0}, {0, 0, 3}, {0, 0, 3}, {4, 0, 3}};
  EXPECT_EQ(route.Count(), 4);
  EXPECT_FLOAT_EQ(route.Length(), 7.0f);
  const PointCase cases[] = {
      {-1.0f, {0, 0, 0}}, {0.0f, {0, 0, 0}}, {1.5f, {0, 0, 1.5f}}, {3.0f, {0, 0, 3}},
      {5.0f, {2, 0, 3}},  {7.0f, {4, 0, 3}}, {9.0f, {4, 0, 3}},
  };
  for (const auto& c : cases) {
    const glm::vec3 at = route.PointAt(c.distance);
    EXPECT_NEAR(glm::distance(at, c.expected), 0.0f, 1e-5f) << "at " << c.distance;
  }
}

TEST(WaypointPath, ShortRoutesHaveNoLength) {
  WaypointPath route;
  EXPECT_EQ(route.Length(), 0.0f);
  EXPECT_EQ(route.PointAt(2.0f), glm::vec3(0.0f));
  route.points = {{1, 2, 3}};
  EXPECT_EQ(route.Length(), 0.0f);
  EXPECT_EQ(route.PointAt(2.0f), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace ih
