/*
 * Steps a world with one particle effect at 60 frames per second and checks when it plays: on
 * request, on being shown, until stopped, or until its duration runs out. The scene's constructor
 * sets the three options that decide this while the world is being built, so an effect that plays
 * on enable is already playing before the first frame.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace ih {
namespace {

constexpr float kFrame = 1.0f / 60;

struct ParticleScene {
  World world;
  Object* object = nullptr;
  ParticleSystem* particles = nullptr;

  explicit ParticleScene(bool playOnEnable, bool loop = true, float duration = 1.0f) {
    world.Build([&](World& w) {
      object = &w.Create("Sparkle");
      particles = &object->Add<ParticleSystem>();
      particles->playOnEnable = playOnEnable;
      particles->loop = loop;
      particles->duration = duration;
    });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(FrameInput{}, kFrame);
  }
};

TEST(ParticleSystem, PlaysUntilStopped) {
  ParticleScene scene(/*playOnEnable=*/false);
  EXPECT_FALSE(scene.particles->IsPlaying());
  scene.particles->Play();
  // 300 frames are 5 s, five times the default duration of 1 s, so a one-shot effect would have
  // ended long before.
  scene.Frames(300);
  EXPECT_TRUE(scene.particles->IsPlaying()) << "a looping effect plays on";
  scene.particles->Stop();
  EXPECT_FALSE(scene.particles->IsPlaying());
  scene.particles->Play();
  EXPECT_TRUE(scene.particles->IsPlaying());
  EXPECT_EQ(scene.particles->PlayCount(), 2);
}

TEST(ParticleSystem, AOneShotEffectEndsAfterItsDurationOfScaledTime) {
  ParticleScene scene(/*playOnEnable=*/true, /*loop=*/false, /*duration=*/0.5f);
  ASSERT_TRUE(scene.particles->IsPlaying());
  scene.Frames(20);
  scene.world.GetTime().SetTimeScale(0.0f);
  // The 20 frames so far are 0.333 s of the 0.5 s; these 120 would pass the end if they counted.
  // With time running again, 8 more make 28 frames, 0.467 s, and the last 4 make 32, 0.533 s.
  scene.Frames(120);
  EXPECT_TRUE(scene.particles->IsPlaying()) << "a paused game holds its effects";
  scene.world.GetTime().SetTimeScale(1.0f);
  scene.Frames(8);
  EXPECT_TRUE(scene.particles->IsPlaying());
  scene.Frames(4);
  EXPECT_FALSE(scene.particles->IsPlaying());
}

// Hiding ends the effect; showing plays it again only when the effect plays on enable.
TEST(ParticleSystem, HidingStopsAndShowingReplaysWhenAsked) {
  for (bool playOnEnable : {true, false}) {
    ParticleScene scene(playOnEnable);
    scene.particles->Play();
    scene.object->SetActive(false);
    EXPECT_FALSE(scene.particles->IsPlaying());
    // This request is refused and must not be remembered either: with playOnEnable false, showing
    // the object again leaves the effect stopped.
    scene.particles->Play();
    EXPECT_FALSE(scene.particles->IsPlaying()) << "a hidden effect does not play";
    scene.object->SetActive(true);
    EXPECT_EQ(scene.particles->IsPlaying(), playOnEnable);
  }
}

TEST(ParticleSystem, ASpawnedCopyDoesNotInheritPlaying) {
  ParticleScene scene(/*playOnEnable=*/false);
  // The source is playing with a count of 1 when it is copied, so the copy's zero count shows that
  // the running state was left behind.
  scene.particles->Play();
  auto* copy =
      scene.world.Spawn(*scene.object, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0)).Get<ParticleSystem>();
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->IsPlaying());
  EXPECT_EQ(copy->PlayCount(), 0);
}

}  // namespace
}  // namespace ih
