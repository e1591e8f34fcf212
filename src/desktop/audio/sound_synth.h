#pragma once
// The game's sounds, made by our own code rather than loaded: each clip of assets/sounds.json
// is mixed from its layers (tones and noise, each with its own envelope) into a short mono run
// of float samples from -1 to 1.

#include <span>
#include <string_view>
#include <vector>

#include "platform/assets/asset_catalogue.h"

namespace ih::desktop {

std::vector<float> SynthesizeClip(const SoundClip& clip, int sampleRate);

// The sound layers this synthesiser makes, for the check that it makes every layer of
// generated_art.h.
std::span<const std::string_view> SynthesizedLayers();

}  // namespace ih::desktop
