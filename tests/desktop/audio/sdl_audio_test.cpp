/*
 * Runs the SDL output against a driver picked through SDL's own environment variable, once a name
 * SDL does not know and otherwise its dummy driver. The variable is set before Open because SDL
 * reads it when its audio starts.
 */
#include "desktop/audio/sdl_audio.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace ih::desktop {
namespace {

SoundClip Hiss() {
  SoundClip clip;
  clip.layers.emplace_back().kind = "noise";
  return clip;
}

// A missing device is not a failure to open: the object exists, Play answers with voice 0, and
// Stop accepts that 0.
TEST(SdlAudio, WithoutADeviceTheGamePlaysSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const std::unique_ptr<SdlAudio> audio = SdlAudio::Open();
  ASSERT_TRUE(audio);
  EXPECT_FALSE(audio->HasDevice());
  EXPECT_EQ(audio->Play("click", Hiss(), 1.0f, false), 0u);
  audio->Stop(0);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, VoicesStartAndStopOnADevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's own silent device, which still mixes
  const std::unique_ptr<SdlAudio> audio = SdlAudio::Open();
  ASSERT_TRUE(audio);
  if (!audio->HasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  const VoiceId spray = audio->Play("spray", Hiss(), 0.5f, true);
  const VoiceId cash = audio->Play("cash", Hiss(), 1.0f, false);
  EXPECT_NE(spray, 0u);
  EXPECT_NE(cash, spray);
  SDL_Delay(30);  // a few of the device's buffers are mixed meanwhile
  audio->Stop(spray);
  unsetenv("SDL_AUDIODRIVER");
}

// Values past either end land on that end: 3 becomes 1 and -1 becomes 0.
TEST(SdlAudio, TheMasterVolumeStaysBetweenSilentAndFull) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<SdlAudio> audio = SdlAudio::Open();
  ASSERT_TRUE(audio);
  audio->SetMasterVolume(0.4f);
  EXPECT_FLOAT_EQ(audio->MasterVolume(), 0.4f);
  audio->SetMasterVolume(3.0f);
  EXPECT_FLOAT_EQ(audio->MasterVolume(), 1.0f);
  audio->SetMasterVolume(-1.0f);
  EXPECT_FLOAT_EQ(audio->MasterVolume(), 0.0f);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace ih::desktop
