// Queries that code moving things itself (the player) asks of physics, and the registry's count.
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace ih::test {
namespace {

// A solid wall, a trigger zone and a player with a solid child box, built without a step, so the
// queries must work before physics has run once.
struct QueryScene {
  World world;
  Object* wall = nullptr;
  Object* zone = nullptr;
  Object* player = nullptr;

  QueryScene() {
    world.Build([&](World& w) {
      wall = &MakeBox(w, "Wall", {0.0f, 1.5f, 3.0f}, {10.0f, 3.0f, 0.2f}, false);
      zone = &MakeBox(w, "Zone", {0.0f, 1.0f, -3.0f}, glm::vec3(2.0f), true);
      player = &w.Create("Player");
      player->Add<CapsuleCollider>();
      MakeBox(w, "Hand", {}, glm::vec3(0.3f), false, player);
    });
  }
};

// The wall is 0.2 thick around z = 3, so its near face is at 2.9. This capsule reaches 2.7 + 0.4 =
// 3.1 and overlaps it by 0.2.
const WorldShape kAtTheWall = WorldShape::Capsule({0.0f, 1.0f, 2.7f}, 0.4f, 1.8f);
const WorldShape kInTheZone = WorldShape::Capsule({0.0f, 1.0f, -3.0f}, 0.4f, 1.8f);
const WorldShape kOnThePlayer = WorldShape::Sphere({}, 0.5f);

TEST(PhysicsQueries, SeeSolidsButNotTriggers) {
  QueryScene scene;
  EXPECT_TRUE(scene.world.Physics().OverlapsSolid(kAtTheWall));
  EXPECT_FALSE(scene.world.Physics().OverlapsSolid(kInTheZone));
}

// The sphere at the origin touches both the player's capsule and the Hand box. Leaving out the
// player alone would still report the Hand, so the second result proves that children are skipped
// too.
TEST(PhysicsQueries, LeaveOutTheIgnoredObjectAndItsChildren) {
  QueryScene scene;
  EXPECT_TRUE(scene.world.Physics().OverlapsSolid(kOnThePlayer));
  EXPECT_FALSE(scene.world.Physics().OverlapsSolid(kOnThePlayer, scene.player));
}

// No step runs between the changes below, so each query must notice by itself that a collider was
// disabled, hidden, destroyed or added.
TEST(PhysicsQueries, FollowWhatChangedSinceTheLastStep) {
  QueryScene scene;
  Steps(scene.world, 1);
  PhysicsWorld& physics = scene.world.Physics();
  scene.wall->Get<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(physics.OverlapsSolid(kAtTheWall));
  scene.wall->Get<BoxCollider>()->SetEnabled(true);
  scene.wall->SetActive(false);
  EXPECT_FALSE(physics.OverlapsSolid(kAtTheWall));
  scene.wall->SetActive(true);
  EXPECT_TRUE(physics.OverlapsSolid(kAtTheWall));
  scene.world.Destroy(*scene.wall);
  EXPECT_FALSE(physics.OverlapsSolid(kAtTheWall));
  // Made in this frame, after the last step.
  MakeBox(scene.world, "New", {0.0f, 1.0f, -3.0f}, glm::vec3(1.0f), false);
  // The Zone here is a trigger and does not count, so the answer comes from the new box.
  EXPECT_TRUE(physics.OverlapsSolid(kInTheZone));
}

// The position is written straight into the transform after a first query, so a pose remembered
// from that query would give the wrong answer. At z = 3.3 the near face is at 3.2, just past the
// capsule's reach of 3.1.
TEST(PhysicsQueries, SeeAColliderWhereItStandsNowAfterItMovedALittle) {
  QueryScene scene;
  PhysicsWorld& physics = scene.world.Physics();
  ASSERT_TRUE(physics.OverlapsSolid(kAtTheWall));
  scene.wall->transform.position.z = 3.3f;  // moved in this frame, after the query above
  EXPECT_FALSE(physics.OverlapsSolid(kAtTheWall));
  scene.wall->transform.position.z = 2.8f;  // its face now at the capsule's axis
  std::vector<SolidContact> contacts;
  physics.SolidContacts(kAtTheWall, nullptr, contacts);
  ASSERT_EQ(contacts.size(), 1u);
  EXPECT_EQ(&contacts[0].collider->GetObject(), scene.wall);
  // The normal points from the wall toward the queried shape, the way the shape must move to get
  // free. The face at 2.7 lies on the capsule's axis, so the depth equals its radius, 0.4.
  EXPECT_EQ(contacts[0].penetration.normal, glm::vec3(0.0f, 0.0f, -1.0f));
  EXPECT_NEAR(contacts[0].penetration.depth, 0.4f, 1e-5f);
}

// The boxes share one place and size, and their names are out of alphabetical order, so neither
// depth nor name can produce C, A, B by chance.
TEST(PhysicsQueries, ContactsComeInRegistrationOrder) {
  World world;
  world.Build([&](World& w) {
    for (const char* name : {"C", "A", "B"}) MakeBox(w, name, {}, glm::vec3(1.0f), false);
  });
  std::vector<SolidContact> contacts;
  world.Physics().SolidContacts(WorldShape::Sphere({}, 0.2f), nullptr, contacts);
  ASSERT_EQ(contacts.size(), 3u);
  EXPECT_EQ(contacts[0].collider->GetObject().name, "C");
  EXPECT_EQ(contacts[1].collider->GetObject().name, "A");
  EXPECT_EQ(contacts[2].collider->GetObject().name, "B");
}

TEST(PhysicsRegistry, CountsEveryColliderAndBodyUntilFreed) {
  World world;
  Object* crate = nullptr;
  world.Build([&](World& w) {
    MakeFloor(w);
    Object& pattern = w.MakeTemplate("Pattern");
    pattern.Add<SphereCollider>();
    pattern.Add<Rigidbody>();
    crate = &MakeBox(w, "Crate", {0.0f, 1.0f, 0.0f}, glm::vec3(0.5f), false);
    crate->Add<Rigidbody>();
    crate->SetActive(false);
  });
  PhysicsWorld& physics = world.Physics();
  // Floor, template sphere and crate box make three: templates and inactive objects count as well.
  // The two bodies are those of the template and the hidden crate.
  EXPECT_EQ(physics.ColliderCount(), 3u);
  EXPECT_EQ(physics.BodyCount(), 2u);
  world.Destroy(*crate);
  Steps(world, 1);
  EXPECT_EQ(physics.ColliderCount(), 2u);
  EXPECT_EQ(physics.BodyCount(), 1u);
  Steps(world, 1);  // the step after the free squeezes the registry; nothing else changes
  EXPECT_EQ(physics.ColliderCount(), 2u);
}

}  // namespace
}  // namespace ih::test
