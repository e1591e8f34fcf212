/*
 * Times a particle effect: Play restarts the clock and OnFrame advances it.
 */
#include "platform/render/particle_system.h"

#include "platform/core/world.h"

namespace ih {

void ParticleSystem::Play() {
  if (!IsActiveAndEnabled()) return;
  run_.playing = true;
  run_.elapsed = 0.0f;
  ++run_.playCount;
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnFrame() {
  if (!run_.playing) return;
  run_.elapsed += GetWorld().GetTime().DeltaTime();
  // With duration 1.0 and frames of 0.4, it stops on the third.
  if (!loop && run_.elapsed >= duration) run_.playing = false;
}

}  // namespace ih
