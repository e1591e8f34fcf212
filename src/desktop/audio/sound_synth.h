#pragma once
// The game's sounds, made by our own code at start-up rather than loaded: each is a short mono
// clip of float samples from -1 to 1. Scene audio sources name their clip; a name is matched
// to a sound by the words in it, so "spray", "SpraySound" and "spray_hiss" all hiss.

#include <optional>
#include <string_view>
#include <vector>

namespace ih::desktop {

enum class Sound { Click, Cash, Spray, Thud, Repair, Refuse };
inline constexpr int kSoundCount = 6;

std::vector<float> SynthesizeSound(Sound sound, int sampleRate);

// The sound a clip name asks for; nothing for a name that fits none.
std::optional<Sound> SoundForClip(std::string_view clip);

}  // namespace ih::desktop
