#pragma once
// Plays the scene's audio sources: the game counts the plays of each source, and whenever a
// count rises the clip it names starts, as the world's asset declarations make it. A looping sound stops when
// its source stops; any sound stops when its source's object is hidden or destroyed.

#include <map>

#include "desktop/audio/sound_output.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/render/audio_source.h"

namespace ih::desktop {

class AudioWatcher {
 public:
  explicit AudioWatcher(SoundOutput& output) : output_(&output) {}

  // Call once a frame, after the game's step.
  void Update(World& world);

 private:
  struct Watched {
    Ref<AudioSource> source;
    int playsHeard = 0;
    VoiceId voice = 0;
  };

  void Hear(AudioSource& source);
  void StopWhatEnded();

  SoundOutput* output_;
  const AssetCatalogue* assets_ = nullptr;
  std::map<const AudioSource*, Watched> watched_;
};

}  // namespace ih::desktop
