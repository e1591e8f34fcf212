// The exact tests between world shapes, and how colliders place their shapes in the world.
#include "platform/physics/shapes.h"

#include <functional>

#include <gtest/gtest.h>

#include "physics_scene.h"
#include "platform/core/transform.h"

namespace ih::test {
namespace {

// Checks the overlap and push-out functions on pairs of hand-placed world shapes, then the shapes
// that colliders build from their own fields and the transforms above them. Each table case runs
// as a separate test with its numbers chosen so that the answer can be worked out by hand. The
// collider tests run no physics step: they write fields, ask for the shape at once and compare its
// bounds. World boxes take half extents, so this shared box spans -0.5 to 0.5 on each axis, while
// a box collider's size is the full width.
const WorldShape kUnitBox = WorldShape::Box({0.0f, 0.0f, 0.0f}, glm::vec3(0.5f));

// One pair of shapes and the verdict expected for it, whichever of the two is passed first.
struct OverlapCase {
  const char* name;
  WorldShape a;
  WorldShape b;
  // Shapes that merely touch count as apart: unit boxes with centres 1.0 apart share a face and
  // expect false.
  bool overlaps;
};

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Overlaps must not depend on argument order, since each mix of shape kinds can arrive either way
// round. Penetrate must give a result for exactly the pairs that Overlaps accepts, or a caller
// using both would get contradictory answers.
TEST_P(ShapeOverlap, AgreesBothWays) {
  EXPECT_EQ(Overlaps(GetParam().a, GetParam().b), GetParam().overlaps);
  EXPECT_EQ(Overlaps(GetParam().b, GetParam().a), GetParam().overlaps);
  EXPECT_EQ(Penetrate(GetParam().a, GetParam().b).has_value(), GetParam().overlaps);
}

// Several cases sit close to either side of a limit. From (1, 1, 1) to the unit box's corner is
// √0.75, about 0.866, so a sphere of radius 0.8 misses and one of 0.9 hits. A capsule's height
// includes its caps: at y = 1.6 with height 2 its bottom is at 0.6, above the box top at 0.5,
// while at y = 1.4 it reaches down to 0.4. The capsule off the edge has height 0.8, twice its
// radius, so it acts as a sphere about 0.424 from the edge, more than 0.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOverlap,
    ::testing::Values(
        OverlapCase{"BoxesSharingAVolume", kUnitBox, WorldShape::Box({0.9f, 0.9f, 0.0f}, glm::vec3(0.5f)),
                    true},
        OverlapCase{"BoxesFaceToFace", kUnitBox, WorldShape::Box({1.0f, 0.0f, 0.0f}, glm::vec3(0.5f)), false},
        OverlapCase{"BoxesApartOnOneAxisOnly", kUnitBox, WorldShape::Box({0.0f, 0.0f, 1.2f}, glm::vec3(0.5f)),
                    false},
        OverlapCase{"SpheresClose", WorldShape::Sphere({}, 1.0f),
                    WorldShape::Sphere({1.9f, 0.0f, 0.0f}, 1.0f), true},
        OverlapCase{"SpheresTouching", WorldShape::Sphere({}, 1.0f),
                    WorldShape::Sphere({0.0f, 2.0f, 0.0f}, 1.0f), false},
        // The corner of the box is farther from the sphere than its faces are.
        OverlapCase{"SphereNearABoxFace", WorldShape::Sphere({1.2f, 0.0f, 0.0f}, 0.75f), kUnitBox, true},
        OverlapCase{"SphereOffABoxCorner", WorldShape::Sphere({1.0f, 1.0f, 1.0f}, 0.8f), kUnitBox, false},
        OverlapCase{"SphereAtABoxCorner", WorldShape::Sphere({1.0f, 1.0f, 1.0f}, 0.9f), kUnitBox, true},
        OverlapCase{"SphereInsideABox", WorldShape::Sphere({0.1f, 0.0f, 0.0f}, 0.1f), kUnitBox, true},
        OverlapCase{"CapsuleBesideABoxAtItsMiddle", WorldShape::Capsule({0.8f, 0.0f, 0.0f}, 0.4f, 4.0f),
                    kUnitBox, true},
        OverlapCase{"CapsuleAboveABoxClearOfItsCap", WorldShape::Capsule({0.0f, 1.6f, 0.0f}, 0.4f, 2.0f),
                    kUnitBox, false},
        OverlapCase{"CapsuleCapInABox", WorldShape::Capsule({0.0f, 1.4f, 0.0f}, 0.4f, 2.0f), kUnitBox, true},
        OverlapCase{"CapsuleOffABoxEdge", WorldShape::Capsule({0.8f, 0.8f, 0.0f}, 0.4f, 0.8f), kUnitBox,
                    false},
        OverlapCase{"CapsulesSideBySide", WorldShape::Capsule({}, 0.5f, 2.0f),
                    WorldShape::Capsule({0.9f, 0.7f, 0.0f}, 0.5f, 2.0f), true},
        OverlapCase{"CapsulesEndToEnd", WorldShape::Capsule({}, 0.5f, 2.0f),
                    WorldShape::Capsule({0.0f, 2.1f, 0.0f}, 0.5f, 2.0f), false},
        OverlapCase{"CapsuleAndSphereAtItsSide", WorldShape::Capsule({}, 0.5f, 3.0f),
                    WorldShape::Sphere({0.0f, 0.9f, 0.9f}, 0.5f), true},
        OverlapCase{"CapsuleAndSphereBeyondItsCap", WorldShape::Capsule({}, 0.5f, 3.0f),
                    WorldShape::Sphere({0.6f, 2.0f, 0.0f}, 0.5f), false}),
    [](const auto& param) { return std::string(param.param.name); });

// An overlapping pair in which only the first shape gives way, so swapping the two would reverse
// the expected normal.
struct PenetrationCase {
  const char* name;
  WorldShape moving;
  WorldShape fixed;
  // Unit direction in which the moving shape leaves the fixed one.
  glm::vec3 normal;
  // Distance along the normal that brings the shapes to bare contact.
  float depth;
};

class ShapePenetration : public ::testing::TestWithParam<PenetrationCase> {};

// Checks direction and distance separately, then applies them together to a copy of the moving
// shape.
TEST_P(ShapePenetration, PushesOutTheShortestWay) {
  const auto penetration = Penetrate(GetParam().moving, GetParam().fixed);
  // Must stop the test here on an empty result, because the lines below dereference it.
  ASSERT_TRUE(penetration.has_value());
  EXPECT_NEAR(penetration->normal.x, GetParam().normal.x, 1e-5f);
  EXPECT_NEAR(penetration->normal.y, GetParam().normal.y, 1e-5f);
  EXPECT_NEAR(penetration->normal.z, GetParam().normal.z, 1e-5f);
  EXPECT_NEAR(penetration->depth, GetParam().depth, 1e-5f);
  // Pushed that far, the shapes no longer overlap.
  WorldShape moved = GetParam().moving;
  // The extra 0.0001 keeps float rounding from leaving a sliver of overlap after a push of exactly
  // the depth.
  moved.Translate(penetration->normal * (penetration->depth + 1e-4f));
  EXPECT_FALSE(Overlaps(moved, GetParam().fixed));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapePenetration,
    ::testing::Values(PenetrationCase{"BoxSunkIntoTheFloor",
                                      WorldShape::Box({2.0f, 0.2f, 1.0f}, glm::vec3(0.25f)),
                                      WorldShape::Box({0.0f, -0.5f, 0.0f}, {20.0f, 0.5f, 20.0f}),
                                      {0.0f, 1.0f, 0.0f},
                                      0.05f},
                      PenetrationCase{"BoxIntoAWallFromTheLeft",
                                      WorldShape::Box({2.8f, 1.0f, 0.0f}, glm::vec3(0.25f)),
                                      WorldShape::Box({3.1f, 1.5f, 0.0f}, {0.1f, 1.5f, 5.0f}),
                                      {-1.0f, 0.0f, 0.0f},
                                      0.05f},
                      PenetrationCase{"SphereSunkIntoTheFloor",
                                      WorldShape::Sphere({0.0f, 0.2f, 0.0f}, 0.3f),
                                      WorldShape::Box({0.0f, -0.5f, 0.0f}, {20.0f, 0.5f, 20.0f}),
                                      {0.0f, 1.0f, 0.0f},
                                      0.1f},
                      PenetrationCase{"SphereCentreInsideABox",
                                      WorldShape::Sphere({0.0f, 0.0f, 0.4f}, 0.2f),
                                      kUnitBox,
                                      {0.0f, 0.0f, 1.0f},
                                      0.3f},
                      PenetrationCase{"CapsuleIntoAWallSideways",
                                      WorldShape::Capsule({0.0f, 1.0f, 1.75f}, 0.4f, 1.8f),
                                      WorldShape::Box({0.0f, 1.5f, 2.1f}, {10.0f, 1.5f, 0.1f}),
                                      {0.0f, 0.0f, -1.0f},
                                      0.15f},
                      // The capsule's core lies on the wall's face: it must go a whole radius back.
                      PenetrationCase{"CapsuleCoreOnAWallFace",
                                      WorldShape::Capsule({0.0f, 1.0f, 2.0f}, 0.4f, 1.8f),
                                      WorldShape::Box({0.0f, 1.5f, 2.1f}, {10.0f, 1.5f, 0.1f}),
                                      {0.0f, 0.0f, -1.0f},
                                      0.4f},
                      PenetrationCase{"SmallBoxInsideABigOne",
                                      WorldShape::Box({0.0f, 0.0f, 0.3f}, glm::vec3(0.1f)),
                                      WorldShape::Box({}, glm::vec3(1.0f)),
                                      {0.0f, 0.0f, 1.0f},
                                      0.8f},
                      PenetrationCase{"SpheresAlongTheirCentres",
                                      WorldShape::Sphere({0.0f, 0.0f, 1.5f}, 1.0f),
                                      WorldShape::Sphere({}, 1.0f),
                                      {0.0f, 0.0f, 1.0f},
                                      0.5f}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- Colliders in the world ------------------------------------------------------------------

void ExpectBounds(const Aabb& bounds, glm::vec3 min, glm::vec3 max) {
  // Bounds are compared per axis with a small tolerance, and a mismatch on one axis doesn't hide
  // the others.
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(bounds.min[axis], min[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(bounds.max[axis], max[axis], 1e-4f) << "axis " << axis;
  }
}

// Along x the centre lands at 1 + 2 × 0.5 = 2 and the width becomes 2 × 1 = 2, so the box spans 1
// to 3.
TEST(ColliderShape, BoxFollowsPositionScaleAndCentre) {
  World world;
  Object& object = world.Create("Crate");
  object.transform.position = {1.0f, 2.0f, 3.0f};
  object.transform.scale = {2.0f, 1.0f, 1.0f};
  auto& box = object.Add<BoxCollider>();
  box.size = {1.0f, 2.0f, 3.0f};
  box.center = {0.5f, 0.0f, 0.0f};
  // The centre is in the object's own space, so it is scaled too.
  ExpectBounds(box.ShapeInWorld().Bounds(), {1.0f, 1.0f, 1.5f}, {3.0f, 3.0f, 4.5f});
}

// World boxes stay aligned to the axes. With half widths of 1, a 45 degree turn about y reaches
// cos 45° + sin 45° = √2 along x and z, and leaves y unchanged.
TEST(ColliderShape, RotatedBoxBecomesTheBoxThatEnclosesIt) {
  World world;
  Object& object = world.Create("Turned");
  object.transform.rotation = EulerDegrees({0.0f, 45.0f, 0.0f});
  auto& box = object.Add<BoxCollider>();
  box.size = {2.0f, 1.0f, 2.0f};
  const float reach = std::sqrt(2.0f);
  ExpectBounds(box.ShapeInWorld().Bounds(), {-reach, -0.5f, -reach}, {reach, 0.5f, reach});
}

// The parent's scale applies to the child's offset as well as its radius: the centre is at 10 + 2
// × 1 = 12 and the radius is 2 × 0.5 = 1, so x spans 11 to 13.
TEST(ColliderShape, ChildOfAScaledParentIsPlacedAndScaledThroughIt) {
  World world;
  Object& parent = world.Create("Parent");
  parent.transform.position = {10.0f, 0.0f, 0.0f};
  parent.transform.scale = glm::vec3(2.0f);
  Object& child = world.Create("Child", &parent);
  child.transform.position = {1.0f, 0.0f, 0.0f};
  auto& sphere = child.Add<SphereCollider>();
  sphere.radius = 0.5f;
  ExpectBounds(sphere.ShapeInWorld().Bounds(), {11.0f, -1.0f, -1.0f}, {13.0f, 1.0f, 1.0f});
}

// The radius becomes 0.25 × 2 = 0.5 and the full height 1 × 3 = 3, which is 1.5 either way from
// the centre.
TEST(ColliderShape, CapsuleStandsUprightAndScalesItsHeightAndRadiusApart) {
  World world;
  Object& object = world.Create("Bag");
  object.transform.scale = {2.0f, 3.0f, 1.0f};
  auto& capsule = object.Add<CapsuleCollider>();
  capsule.radius = 0.25f;
  capsule.height = 1.0f;
  // Radius by the wider of x and z, height by y.
  ExpectBounds(capsule.ShapeInWorld().Bounds(), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f});
}

// A shape asked for once and then changed through any of its inputs is the shape a collider
// that never was asked before gives.
struct ShapeChange {
  const char* name;
  // Gets both objects, since a collider's shape depends on its parent's transform as well as its
  // own.
  std::function<void(Object& parent, Object& child)> change;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const ShapeChange& c, std::ostream* out) {
  *out << c.name;
}

class ColliderShapeAfterChange : public ::testing::TestWithParam<ShapeChange> {};

// Builds the same pair of objects in two worlds and asks for shapes before the change in only one.
// A shape wrongly kept from that first request would differ from the one computed in the other
// world.
TEST_P(ColliderShapeAfterChange, IsTheShapeOfTheChangedPlacement) {
  // The return type is spelled out because a plain lambda would deduce Object and return by value
  // instead of referring to the child in its world.
  auto make = [](World& world) -> Object& {
    Object& parent = world.Create("Parent");
    parent.transform.position = {1.0f, 0.0f, 2.0f};
    Object& child = world.Create("Child", &parent);
    child.transform.position = {0.5f, 0.0f, 0.0f};
    // Three different sizes make swapped axes show up in the bounds.
    child.Add<BoxCollider>().size = {1.0f, 2.0f, 3.0f};
    child.Add<CapsuleCollider>();
    return child;
  };
  World asked, fresh;
  Object& child = make(asked);
  Object& untouched = make(fresh);
  // The cast holds only because make adds nothing but colliders to the child. The returned shapes
  // are dropped, as the request itself is what matters.
  for (const auto& c : child.Components()) static_cast<Collider&>(*c).ShapeInWorld();
  GetParam().change(*child.Parent(), child);
  GetParam().change(*untouched.Parent(), untouched);
  // Components are paired by index, which works because make adds them in the same order in both
  // worlds.
  for (std::size_t i = 0; i < child.Components().size(); ++i) {
    const auto& now = static_cast<const Collider&>(*child.Components()[i]).ShapeInWorld();
    const auto& first = static_cast<const Collider&>(*untouched.Components()[i]).ShapeInWorld();
    ExpectBounds(now.Bounds(), first.Bounds().min, first.Bounds().max);
  }
}

// Between them the cases alter the parent's transform, the child's own, the link between the two
// and the colliders' fields.
INSTANTIATE_TEST_SUITE_P(
    ColliderShape, ColliderShapeAfterChange,
    ::testing::Values(ShapeChange{"ParentMoved",
                                  [](Object& p, Object&) {
                                    p.transform.position = {-3.0f, 1.0f, 0.0f};
                                  }},
                      ShapeChange{"ParentTurned",
                                  [](Object& p, Object&) {
                                    // A quarter turn swaps the box's extents along x and z, 1 and
                                    // 3, and swings the child's 0.5 offset from the x axis onto z.
                                    p.transform.rotation = EulerDegrees({0, 90, 0});
                                  }},
                      ShapeChange{"ChildScaled",
                                  [](Object&, Object& c) {
                                    c.transform.scale = {2.0f, 3.0f, 1.0f};
                                  }},
                      ShapeChange{"ChildMadeARoot", [](Object&, Object& c) { c.SetParent(nullptr, false); }},
                      ShapeChange{"SizeRadiusHeightAndCentre",
                                  [](Object&, Object& c) {
                                    c.Get<BoxCollider>()->size = {4.0f, 1.0f, 1.0f};
                                    c.Get<BoxCollider>()->center = {0.0f, 1.0f, 0.0f};
                                    c.Get<CapsuleCollider>()->radius = 2.0f;
                                    // Taller than the two caps together, 2 × 2 = 4, so the new
                                    // height still shows in the bounds.
                                    c.Get<CapsuleCollider>()->height = 6.0f;
                                  }}),
    [](const ::testing::TestParamInfo<ShapeChange>& info) { return std::string(info.param.name); });

// Two caps of radius 1 already need a height of 2, so the requested 0.5 gives way and the bounds
// reach 1 along y, not 0.25.
TEST(ColliderShape, CapsuleShorterThanItsCapsIsASphere) {
  const WorldShape shape = WorldShape::Capsule({}, 1.0f, 0.5f);
  ExpectBounds(shape.Bounds(), glm::vec3(-1.0f), glm::vec3(1.0f));
}

}  // namespace
}  // namespace ih::test
