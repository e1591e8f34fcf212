#include "desktop/audio/audio_watcher.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ih::desktop {
namespace {

constexpr float kFrame = 1.0f / 60;

// Notes what would have been heard.
class Recorder : public SoundOutput {
 public:
  struct Played {
    Sound sound;
    float volume;
    bool loop;
  };
  std::vector<Played> played;
  std::vector<VoiceId> stopped;

  VoiceId Play(Sound sound, float volume, bool loop) override {
    played.push_back({sound, volume, loop});
    return VoiceId(played.size());
  }
  void Stop(VoiceId voice) override { stopped.push_back(voice); }
};

struct SoundScene {
  World world;
  Recorder output;
  AudioWatcher watcher{output};
  AudioSource* source = nullptr;

  explicit SoundScene(std::string clip, bool loop = false) {
    world.Build([&](World& w) {
      source = &w.Create("Sound").Add<AudioSource>();
      source->clip = std::move(clip);
      source->loop = loop;
      source->volume = 0.5f;
    });
  }
  void Frame() {
    world.Step(FrameInput{}, kFrame);
    watcher.Update(world);
  }
};

TEST(AudioWatcher, EachRiseOfThePlayCountStartsTheClipsSound) {
  SoundScene scene("cash");
  scene.Frame();
  EXPECT_TRUE(scene.output.played.empty());
  scene.source->Play();
  scene.Frame();
  scene.Frame();
  ASSERT_EQ(scene.output.played.size(), 1u);
  EXPECT_EQ(scene.output.played[0].sound, Sound::Cash);
  EXPECT_FLOAT_EQ(scene.output.played[0].volume, 0.5f);
  // Two plays within one frame are heard as one, started again from the top.
  scene.source->Play();
  scene.source->Play();
  scene.Frame();
  EXPECT_EQ(scene.output.played.size(), 2u);
  EXPECT_EQ(scene.output.stopped, std::vector<VoiceId>{1});
}

TEST(AudioWatcher, ALoopStopsWithItsSourceAndAnySoundWithItsObject) {
  SoundScene loop("spray", true);
  loop.source->Play();
  loop.Frame();
  ASSERT_EQ(loop.output.played.size(), 1u);
  EXPECT_TRUE(loop.output.played[0].loop);
  loop.source->Stop();
  loop.Frame();
  EXPECT_EQ(loop.output.stopped, std::vector<VoiceId>{1});

  SoundScene once("dustbin");
  once.source->Play();
  once.Frame();
  once.source->GetObject().SetActive(false);
  once.Frame();
  EXPECT_EQ(once.output.stopped, std::vector<VoiceId>{1});
}

TEST(AudioWatcher, AClipNamingNoSoundIsSilent) {
  SoundScene scene("violin");
  scene.source->Play();
  scene.Frame();
  EXPECT_TRUE(scene.output.played.empty());
}

TEST(SoundSynth, ClipNamesFindTheirSound) {
  const std::pair<const char*, std::optional<Sound>> cases[] = {
      {"spray", Sound::Spray},        {"SpraySound", Sound::Spray},     {"cash", Sound::Cash},
      {"CashChime", Sound::Cash},     {"dustbin", Sound::Thud},         {"TrushBinDrop", Sound::Thud},
      {"click", Sound::Click},        {"ButtonClick", Sound::Click},    {"", std::nullopt},
      {"RepairSound", Sound::Repair}, {"TurnAwaySound", Sound::Refuse}, {"violin", std::nullopt},
  };
  for (const auto& [clip, sound] : cases) EXPECT_EQ(SoundForClip(clip), sound) << clip;
}

TEST(SoundSynth, EverySoundIsShortAudibleAndInRange) {
  constexpr int kRate = 48000;
  for (Sound sound : {Sound::Click, Sound::Cash, Sound::Spray, Sound::Thud, Sound::Repair, Sound::Refuse}) {
    const std::vector<float> samples = SynthesizeSound(sound, kRate);
    ASSERT_FALSE(samples.empty());
    EXPECT_LE(samples.size(), std::size_t(kRate));  // under a second
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.05f) << int(sound);
    EXPECT_LE(peak, 1.0f) << int(sound);
    EXPECT_LT(std::abs(samples.back()), 0.05f) << int(sound);  // ends quietly, without a click
  }
}

}  // namespace
}  // namespace ih::desktop
