/*
 * Turns play counts into voices on the sound output by polling once per `Update`. Ended or hidden
 * sources are silenced first, then each active object's sources are compared with the count last
 * heard. `watched_` carries that count and the current voice from frame to frame.
 */
#include "desktop/audio/audio_watcher.h"

namespace ih::desktop {

void AudioWatcher::Update(World& world) {
  StopWhatEnded();
  assets_ = world.Assets();
  for (const auto& object : world.Objects()) {
    if (!object->ActiveInScene()) continue;
    for (const auto& component : object->Components())
      if (auto* source = dynamic_cast<AudioSource*>(component.get())) Hear(*source);
  }
}

void AudioWatcher::Hear(AudioSource& source) {
  auto [entry, isNew] = watched_.try_emplace(&source);
  Watched& watched = entry->second;
  if (isNew || !watched.source) watched = Watched{Ref<AudioSource>(&source), 0, 0};
  const int plays = source.PlayCount();
  if (plays <= watched.playsHeard) return;
  // Noted before the clip lookup, so an unknown clip isn't looked up again every frame. A count
  // going from 1 to 3 between updates starts one sound, not two.
  watched.playsHeard = plays;
  const SoundClip* clip = assets_ ? assets_->FindSound(source.clip) : nullptr;
  if (!clip) return;  // undeclared: silent (the scene loader lets none through)
  // A replay starts the sound again from its beginning, as the game's source does.
  if (watched.voice != 0) output_->Stop(watched.voice);
  watched.voice = output_->Play(source.clip, *clip, source.volume, source.loop);
}

void AudioWatcher::StopWhatEnded() {
  for (auto it = watched_.begin(); it != watched_.end();) {
    Watched& watched = it->second;
    AudioSource* source = watched.source.Get();
    const bool gone = !source || !source->GetObject().ActiveInScene();
    // Only loops are cut off here; a one-shot whose source stops playing runs to its end.
    const bool loopEnded = source && source->loop && !source->IsPlaying();
    if ((gone || loopEnded) && watched.voice != 0) {
      output_->Stop(watched.voice);
      watched.voice = 0;
    }
    // A hidden source keeps its entry, so showing it again doesn't replay a count already heard.
    if (!source) {
      it = watched_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace ih::desktop
