#pragma once
// The audio device through SDL: each clip is made at the device's rate the first time it plays
// and kept, and the voices are mixed in SDL's audio thread. A machine without an audio device
// plays silently; that is not an error.

#include <map>
#include <memory>
#include <vector>

#include <SDL.h>

#include "desktop/audio/sound_output.h"

namespace ih::desktop {

class SdlAudio : public SoundOutput {
 public:
  // Opens the default device; returns an output that stays silent when there is none.
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool HasDevice() const { return device_ != 0; }
  VoiceId Play(const std::string& name, const SoundClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  // Every sound, those already playing too, at this share of its own volume (0 to 1).
  void SetMasterVolume(float volume);
  float MasterVolume() const { return master_; }

 private:
  struct Voice {
    VoiceId id = 0;
    const std::vector<float>* samples = nullptr;
    std::size_t position = 0;
    float volume = 1.0f;
    bool loop = false;
  };

  SdlAudio() = default;
  static void Callback(void* self, Uint8* stream, int bytes);
  void Mix(float* out, std::size_t frames, int channels);

  SDL_AudioDeviceID device_ = 0;
  bool ownsSubsystem_ = false;
  int channels_ = 1;
  int rate_ = 48000;
  // By clip name. Map nodes never move, so the audio thread's pointers into them stay good
  // while clips are added on the main thread.
  std::map<std::string, std::vector<float>, std::less<>> clips_;
  std::vector<Voice> voices_;  // guarded by the device's lock
  VoiceId nextVoice_ = 1;
  float master_ = 1.0f;  // guarded by the device's lock
};

}  // namespace ih::desktop
