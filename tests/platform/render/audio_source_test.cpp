/*
 * Steps a world holding one half-second sound at 60 frames per second and checks when its source
 * counts as playing. Play and Stop show their effect at once, with no step between, while the end
 * of a clip is reached by stepping frames.
 */
#include "platform/render/audio_source.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace ih {
namespace {

constexpr float kFrame = 1.0f / 60;

struct AudioScene {
  World world;
  Object* object = nullptr;
  AudioSource* audio = nullptr;

  AudioScene() {
    world.Build([&](World& w) {
      object = &w.Create("CashSound");
      audio = &object->Add<AudioSource>();
      audio->clip = "cash";
      audio->clipLength = 0.5f;
    });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(FrameInput{}, kFrame);
  }
};

TEST(AudioSource, EachPlayIsCountedAndSoundsForTheClipLength) {
  AudioScene scene;
  scene.Frames(6);
  EXPECT_FALSE(scene.audio->IsPlaying());
  EXPECT_LT(scene.audio->LastPlayTime(), 0.0);

  scene.audio->Play();
  EXPECT_EQ(scene.audio->PlayCount(), 1);
  EXPECT_NEAR(scene.audio->LastPlayTime(), 6 * kFrame, 1e-4);
  // Sound runs on unscaled time: a paused game's sounds finish.
  scene.world.GetTime().SetTimeScale(0.0f);
  // 27 frames are 0.45 s, just short of the 0.5 s clip; the 4 after them make 31 frames, about
  // 0.517 s. The margin on both sides absorbs float rounding.
  scene.Frames(27);
  EXPECT_TRUE(scene.audio->IsPlaying());
  scene.Frames(4);
  EXPECT_FALSE(scene.audio->IsPlaying());

  scene.audio->Play();
  scene.audio->Play();
  EXPECT_EQ(scene.audio->PlayCount(), 3);
  EXPECT_TRUE(scene.audio->IsPlaying());
  scene.audio->Stop();
  EXPECT_FALSE(scene.audio->IsPlaying());
}

TEST(AudioSource, AHiddenSourceIsSilent) {
  AudioScene scene;
  // Looping rules out the clip's end as the reason for the silence.
  scene.audio->loop = true;
  scene.audio->Play();
  scene.object->SetActive(false);
  EXPECT_FALSE(scene.audio->IsPlaying());
  scene.audio->Play();
  EXPECT_FALSE(scene.audio->IsPlaying());
  EXPECT_EQ(scene.audio->PlayCount(), 1) << "a play on a hidden source is not heard";
}

}  // namespace
}  // namespace ih
