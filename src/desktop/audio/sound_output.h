#pragma once
// Where sounds go: the audio device, or a recorder in tests. A voice is one sound playing.

#include <cstdint>

#include "desktop/audio/sound_synth.h"

namespace ih::desktop {

using VoiceId = std::uint64_t;

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts the sound; a looping voice plays until stopped.
  virtual VoiceId Play(Sound sound, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace ih::desktop
