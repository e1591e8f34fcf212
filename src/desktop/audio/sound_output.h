#pragma once
// Where sounds go: the audio device, or a recorder in tests. A voice is one sound playing.

#include <cstdint>
#include <string>

#include "platform/assets/asset_catalogue.h"

namespace ih::desktop {

using VoiceId = std::uint64_t;

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts the clip `name`, as `clip` declares it; a looping voice plays until stopped.
  virtual VoiceId Play(const std::string& name, const SoundClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace ih::desktop
