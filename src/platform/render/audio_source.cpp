/*
 * Starts a sound and judges from the unscaled clock whether it still sounds.
 */
#include "platform/render/audio_source.h"

#include "platform/core/world.h"

namespace ih {

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  run_.playing = true;
  ++run_.playCount;
  run_.lastPlayTime = GetWorld().GetTime().UnscaledTime();
}

bool AudioSource::IsPlaying() const {
  if (!run_.playing) return false;
  if (loop) return true;
  // Played at 10.0 with clipLength 1.5, it sounds until 11.5.
  return GetWorld().GetTime().UnscaledTime() - run_.lastPlayTime < static_cast<double>(clipLength);
}

}  // namespace ih
