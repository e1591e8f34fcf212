/*
 * Checks two halves of desktop sound: how AudioWatcher turns changes in a world's audio sources
 * into plays and stops on an output, and what samples SynthesizeClip makes of a clip's layers. The
 * watcher tests go through SoundScene, whose Frame steps the world and then lets the watcher look
 * at it, while Recorder keeps the calls that reach the output. The synthesis tests need no world:
 * they measure the returned samples, mostly through Peak.
 */
#include "desktop/audio/audio_watcher.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/audio/sound_synth.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/generated_art.h"
#include "scenes/game_scenes.h"

namespace ih::desktop {
namespace {

constexpr float kFrame = 1.0f / 60;

// Notes what would have been heard.
class Recorder : public SoundOutput {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
  };
  std::vector<Played> played;
  std::vector<VoiceId> stopped;

  VoiceId Play(const std::string& name, const SoundClip&, float volume, bool loop) override {
    played.push_back({name, volume, loop});
    // The size is taken after the push, so voices are numbered from 1 in the order they were
    // played; the tests expect the first one to be stopped as voice 1.
    return VoiceId(played.size());
  }
  void Stop(VoiceId voice) override { stopped.push_back(voice); }
};

SoundClip Beep(float length = 0.2f) {
  SoundClip clip;
  clip.length = length;
  SoundLayer& tone = clip.layers.emplace_back();
  tone.kind = "tone";
  return clip;
}

struct SoundScene {
  // The order of the members matters: the world is handed a pointer to the assets and the watcher
  // a reference to the output, so each is declared before, and destroyed after, what uses it.
  AssetCatalogue assets;
  World world;
  Recorder output;
  AudioWatcher watcher{output};
  AudioSource* source = nullptr;

  explicit SoundScene(std::string clip, bool loop = false) {
    for (const char* name : {"cash", "spray", "thud"}) assets.sounds[name] = Beep();
    world.SetAssets(&assets);
    world.Build([&](World& w) {
      source = &w.Create("Sound").Add<AudioSource>();
      source->clip = std::move(clip);
      source->loop = loop;
      source->volume = 0.5f;
    });
  }
  void Frame() {
    // The world steps first, so the watcher compares sources as they stand at the end of this
    // frame.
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
  // A second frame without a new Play shows that a count that stays the same starts nothing.
  scene.Frame();
  ASSERT_EQ(scene.output.played.size(), 1u);
  EXPECT_EQ(scene.output.played[0].clip, "cash");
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

  SoundScene once("thud");
  once.source->Play();
  once.Frame();
  // The source itself is never told to stop here; switching its object off has to be enough, even
  // for a sound that does not loop.
  once.source->GetObject().SetActive(false);
  once.Frame();
  EXPECT_EQ(once.output.stopped, std::vector<VoiceId>{1});
}

TEST(AudioWatcher, AClipNoDeclarationNamesIsSilent) {
  SoundScene scene("violin");
  scene.source->Play();
  scene.Frame();
  EXPECT_TRUE(scene.output.played.empty());
}

constexpr int kRate = 48000;

// Takes the half-open range from..to and cuts it at the end of the buffer, so a range too long is
// allowed and an empty one gives 0.
float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float peak = 0.0f;
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
    peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

// Every clip the game ships is short, audible, never past full scale, and fades out rather
// than stopping with a click.
TEST(SoundSynth, EveryShippedClipIsShortAudibleAndInRange) {
  AssetCatalogue assets;
  std::string error;
  ASSERT_TRUE(LoadAssetCatalogue(DefaultAssetsDirectory(), assets, error)) << error;
  ASSERT_FALSE(assets.sounds.empty());
  for (const auto& [name, clip] : assets.sounds) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = SynthesizeClip(clip, kRate);
    ASSERT_EQ(samples.size(), std::size_t(clip.length * kRate));
    EXPECT_LE(samples.size(), std::size_t(kRate)) << "under a second";
    EXPECT_GT(Peak(samples, 0, samples.size()), 0.05f);
    EXPECT_LE(Peak(samples, 0, samples.size()), 1.0f);
    EXPECT_LT(std::abs(samples.back()), 0.05f);
  }
}

TEST(SoundSynth, ALayerSoundsAtItsPitchFromItsStartAndDiesAtItsDecay) {
  SoundClip clip = Beep(1.0f);
  SoundLayer& tone = clip.layers[0];
  tone.frequency = 500.0f;
  tone.start = 0.25f;
  tone.decay = 4.0f;
  const std::vector<float> samples = SynthesizeClip(clip, kRate);
  EXPECT_EQ(Peak(samples, 0, kRate / 4), 0.0f) << "silent before its start";
  int crossings = 0;
  // Starts one past the layer's first sample, so that both samples of each pair lie in the
  // sounding part.
  for (std::size_t i = kRate / 4 + 1; i < std::size_t(kRate / 2); ++i)
    crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
  EXPECT_NEAR(crossings, 2 * 500 / 4, 2) << "two crossings a cycle over a quarter second";
  // Each window is 960 samples, 20 ms or ten whole cycles at 500 Hz, so it holds full crests. The
  // two start half a second apart, which makes the expected ratio e^-2, about 0.135.
  const float early = Peak(samples, kRate / 4, kRate / 4 + kRate / 50);
  const float later = Peak(samples, kRate * 3 / 4, kRate * 3 / 4 + kRate / 50);
  EXPECT_NEAR(later / early, std::exp(-4.0f * 0.5f), 0.02f) << "it falls by e^-(decay t)";
}

TEST(SoundSynth, EveryLayerKindTheDeclarationsAllowIsMade) {
  for (std::string_view kind : art::SoundLayers()) {
    const auto made = SynthesizedLayers();
    EXPECT_NE(std::find(made.begin(), made.end(), kind), made.end()) << kind;
    SoundClip clip = Beep();
    clip.layers[0].kind = std::string(kind);
    EXPECT_GT(Peak(SynthesizeClip(clip, kRate), 0, kRate), 0.01f) << kind;
  }
}

}  // namespace
}  // namespace ih::desktop
