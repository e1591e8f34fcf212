// Bodies: impulses, the kinematic flag, gravity onto a floor, friction and walls.
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace ih::test {
namespace {

// One impulse on a lone body. The last field is the expected change in velocity, not the final
// velocity.
struct ImpulseCase {
  const char* name;
  float mass;
  bool kinematic;
  glm::vec3 impulse;
  glm::vec3 velocity;
};

class BodyImpulse : public ::testing::TestWithParam<ImpulseCase> {};

TEST_P(BodyImpulse, ChangesTheVelocityByImpulseOverMass) {
  Rigidbody body;
  body.mass = GetParam().mass;
  body.isKinematic = GetParam().kinematic;
  // Starting with some upward speed shows that an impulse adds to the velocity instead of
  // replacing it.
  body.velocity = {0.0f, 1.0f, 0.0f};
  body.AddImpulse(GetParam().impulse);
  const glm::vec3 expected = glm::vec3(0.0f, 1.0f, 0.0f) + GetParam().velocity;
  EXPECT_FLOAT_EQ(body.velocity.x, expected.x);
  EXPECT_FLOAT_EQ(body.velocity.y, expected.y);
  EXPECT_FLOAT_EQ(body.velocity.z, expected.z);
}

// For example, an impulse of (2, 4, 0) on mass 4 adds (0.5, 1, 0), so the body ends at (0.5, 2,
// 0). A mass of zero must leave the velocity alone rather than divide by it. The lambda names each
// test after its case, so those names must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyImpulse,
    ::testing::Values(ImpulseCase{"UnitMass", 1.0f, false, {2.0f, 0.0f, -1.0f}, {2.0f, 0.0f, -1.0f}},
                      ImpulseCase{"HeavyFliesLess", 4.0f, false, {2.0f, 4.0f, 0.0f}, {0.5f, 1.0f, 0.0f}},
                      ImpulseCase{"LightFliesFarther", 0.5f, false, {2.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}},
                      ImpulseCase{"KinematicIgnoresIt", 1.0f, true, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                      ImpulseCase{"NoMassNoMotion", 0.0f, false, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}),
    [](const auto& param) { return std::string(param.param.name); });

// A box body above a gym-sized floor, with room for a wall where a case wants one.
struct BodyScene {
  World world;
  Object* crate = nullptr;
  Rigidbody* body = nullptr;

  explicit BodyScene(glm::vec3 start = {0.0f, 3.0f, 0.0f}) {
    world.Build([&](World& w) {
      MakeFloor(w);
      crate = &MakeBox(w, "Crate", start, glm::vec3(0.5f), false);
      body = &crate->Add<Rigidbody>();
    });
  }
  // Counts 60 frames to the second. Adding a half before the cast rounds to the nearest frame,
  // where a plain cast could lose one to float error.
  void Seconds(float seconds) { Frames(world, int(seconds * 60.0f + 0.5f)); }
  glm::vec3 Position() const { return crate->Position(); }
};

TEST(Body, FallsUnderGravityAndRestsOnTheFloor) {
  BodyScene scene;
  scene.Seconds(0.1f);
  EXPECT_LT(scene.Position().y, 3.0f);
  EXPECT_LT(scene.body->velocity.y, 0.0f);
  scene.Seconds(2.0f);
  EXPECT_NEAR(scene.Position().y, 0.25f, 1e-3f);  // half its size above the floor's top
  // Resting means a vertical speed of zero, not a small leftover from gravity. The five seconds
  // after this catch slow sinking or sideways creep.
  EXPECT_FLOAT_EQ(scene.body->velocity.y, 0.0f);
  EXPECT_TRUE(scene.body->Grounded());
  const glm::vec3 rest = scene.Position();
  scene.Seconds(5.0f);
  EXPECT_NEAR(scene.Position().y, rest.y, 1e-4f);
  EXPECT_FLOAT_EQ(scene.Position().x, rest.x);
  EXPECT_FLOAT_EQ(scene.Position().z, rest.z);
}

TEST(Body, RoundShapesRestOnTheFloorToo) {
  World world;
  Object *ball = nullptr, *capsule = nullptr;
  world.Build([&](World& w) {
    MakeFloor(w);
    ball = &MakeSphere(w, "Ball", {0.0f, 2.0f, 0.0f}, 0.3f, false);
    ball->Add<Rigidbody>();
    capsule = &w.Create("Bag");
    capsule->transform.position = {3.0f, 2.0f, 0.0f};
    auto& shape = capsule->Add<CapsuleCollider>();
    shape.radius = 0.2f;
    shape.height = 1.0f;
    capsule->Add<Rigidbody>();
  });
  Frames(world, 180);
  EXPECT_NEAR(ball->Position().y, 0.3f, 1e-3f);
  // A capsule's height includes its round ends: 1.0 tall puts the centre at 0.5. Were the 0.2 caps
  // added on top, it would rest at 0.7.
  EXPECT_NEAR(capsule->Position().y, 0.5f, 1e-3f);
}

// In mid-air nothing slows the crate, so 1 m/s for one second gives 1 m. Any damping added to
// bodies would show up here.
TEST(Body, WithoutGravityKeepsItsVelocity) {
  BodyScene scene;
  scene.body->useGravity = false;
  scene.body->AddImpulse({1.0f, 0.0f, 0.0f});
  scene.Seconds(1.0f);
  EXPECT_NEAR(scene.Position().x, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(scene.Position().y, 3.0f);
}

TEST(Body, KinematicStaysWhereCodePutsItAndHoldsNoVelocity) {
  BodyScene scene;
  scene.body->isKinematic = true;
  scene.body->velocity = {3.0f, 0.0f, 0.0f};
  scene.Seconds(1.0f);
  EXPECT_EQ(scene.Position(), glm::vec3(0.0f, 3.0f, 0.0f));
  EXPECT_EQ(scene.body->velocity, glm::vec3(0.0f));
  // Given back to physics, it falls as if just let go.
  scene.body->isKinematic = false;
  scene.Seconds(2.0f);
  // The 3 m/s set while it was kinematic must be gone, or the crate would drift along x as it
  // falls.
  EXPECT_NEAR(scene.Position().x, 0.0f, 1e-6f);
  EXPECT_NEAR(scene.Position().y, 0.25f, 1e-3f);
}

// The crate starts at its resting height and gets half a second to settle, so the impulse meets
// friction from the start. The wide range for the stopping place leaves room to tune friction, but
// the stop itself must be complete.
TEST(Body, FrictionBringsAThrownBodyToAFullStop) {
  BodyScene scene({0.0f, 0.25f, 0.0f});
  scene.Seconds(0.5f);
  scene.body->AddImpulse({5.0f, 0.0f, 0.0f});
  scene.Seconds(0.2f);
  EXPECT_GT(scene.body->velocity.x, 0.0f);
  EXPECT_LT(scene.body->velocity.x, 5.0f);
  scene.Seconds(2.0f);
  EXPECT_FLOAT_EQ(scene.body->velocity.x, 0.0f);
  const glm::vec3 stop = scene.Position();
  EXPECT_GT(stop.x, 1.0f);
  EXPECT_LT(stop.x, 4.0f);
  scene.Seconds(2.0f);
  EXPECT_FLOAT_EQ(scene.Position().x, stop.x);
}

// Thrown at a wall hard and harder; the fastest would pass a thin wall in one step unguarded.
class BodyAgainstWall : public ::testing::TestWithParam<float> {};

// The wall's near face is at 3.1 - 0.1 = 3.0 and the crate is 0.25 from centre to side, so it must
// stop at 2.75 whatever its speed.
TEST_P(BodyAgainstWall, StopsAtItsFace) {
  BodyScene scene({0.0f, 0.25f, 0.0f});
  scene.world.Build([&](World& w) { MakeBox(w, "Wall", {3.1f, 1.5f, 0.0f}, {0.2f, 3.0f, 10.0f}, false); });
  scene.body->AddImpulse({GetParam(), 0.0f, 0.0f});
  scene.Seconds(3.0f);
  EXPECT_NEAR(scene.Position().x, 3.0f - 0.25f, 1e-3f);  // touching the wall's face
  EXPECT_FLOAT_EQ(scene.body->velocity.x, 0.0f);
  EXPECT_NEAR(scene.Position().y, 0.25f, 1e-3f);
}

// Even the slowest throw has to slide 2.75 m against friction to reach the wall. A much lower
// speed could stop short and fail for that reason.
INSTANTIATE_TEST_SUITE_P(Speeds, BodyAgainstWall, ::testing::Values(8.0f, 30.0f, 80.0f));

// The two impulses add up: 6 / 2 gives 3 m/s forward and 3 m/s up. After landing, every component
// of the velocity must reach exactly zero.
TEST(Body, ThrownForwardAndUpLandsAndSlidesToRest) {
  BodyScene scene({0.0f, 1.5f, 0.0f});
  scene.body->mass = 2.0f;
  scene.body->AddImpulse({0.0f, 0.0f, 6.0f});
  scene.body->AddImpulse({0.0f, 6.0f, 0.0f});
  scene.Seconds(4.0f);
  EXPECT_NEAR(scene.Position().y, 0.25f, 1e-3f);
  EXPECT_GT(scene.Position().z, 1.0f);
  EXPECT_EQ(scene.body->velocity, glm::vec3(0.0f));
}

TEST(Body, StacksOnAnotherBody) {
  BodyScene scene({0.0f, 0.25f, 0.0f});
  Object* top = nullptr;
  scene.world.Build([&](World& w) {
    top = &MakeBox(w, "Top", {0.1f, 2.0f, 0.0f}, glm::vec3(0.5f), false);
    top->Add<Rigidbody>();
  });
  scene.Seconds(3.0f);
  EXPECT_NEAR(scene.Position().y, 0.25f, 1e-3f);
  // The lower crate's top is at 0.5, so the upper one rests with its centre at 0.5 + 0.25, even
  // though it landed 0.1 off centre.
  EXPECT_NEAR(top->Position().y, 0.75f, 1e-3f);
}

TEST(Body, APausedGameHoldsIt) {
  BodyScene scene;
  scene.body->AddImpulse({1.0f, 0.0f, 0.0f});
  scene.world.GetTime().SetTimeScale(0.0f);
  scene.Seconds(1.0f);
  EXPECT_EQ(scene.Position(), glm::vec3(0.0f, 3.0f, 0.0f));
  // Unlike a kinematic body, a paused one keeps its velocity, and gravity has added nothing to it,
  // so the motion can go on where it left off.
  EXPECT_EQ(scene.body->velocity, glm::vec3(1.0f, 0.0f, 0.0f));
}

// The zone spans y = 1 to 2. The crate starts above it and comes to rest with its top at 0.5, so
// it passes right through and the last report must be the exit.
TEST(Body, FallsThroughTriggersAndTheyReportIt) {
  BodyScene scene;
  Journal journal;
  scene.world.Build([&](World& w) {
    MakeBox(w, "Zone", {0.0f, 1.5f, 0.0f}, glm::vec3(1.0f), true).Add<TriggerProbe>(journal);
  });
  scene.Seconds(2.0f);
  EXPECT_NEAR(scene.Position().y, 0.25f, 1e-3f);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "Zone.enter.Crate");
  EXPECT_EQ(journal.back(), "Zone.exit.Crate");
}

// The body is switched off first, then its whole object. No step runs between enabling the one and
// hiding the other, so the crate gets no chance to fall in between.
TEST(Body, HiddenOrDisabledStandsStill) {
  BodyScene scene;
  scene.body->SetEnabled(false);
  scene.Seconds(0.5f);
  EXPECT_EQ(scene.Position(), glm::vec3(0.0f, 3.0f, 0.0f));
  scene.body->SetEnabled(true);
  scene.crate->SetActive(false);
  scene.Seconds(0.5f);
  EXPECT_EQ(scene.Position(), glm::vec3(0.0f, 3.0f, 0.0f));
}

}  // namespace
}  // namespace ih::test
