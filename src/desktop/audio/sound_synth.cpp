// Index: noise; the sounds; clip names.
#include "desktop/audio/sound_synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace ih::desktop {

namespace {

constexpr float kTau = 6.28318530718f;

// ---- Noise -----------------------------------------------------------------------------------

// A fixed generator, so every run makes the same sounds.
class Noise {
 public:
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return float(state_ >> 8) / float(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x2545F491u;
};

std::vector<float> Silence(float seconds, int rate) {
  return std::vector<float>(static_cast<std::size_t>(seconds * float(rate)), 0.0f);
}

// ---- The sounds -------------------------------------------------------------------------------

// A short tick: a high tone that dies in a few milliseconds over a click of noise.
std::vector<float> Click(int rate) {
  std::vector<float> out = Silence(0.035f, rate);
  Noise noise;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    const float tone = std::sin(kTau * 2200.0f * t) * std::exp(-t * 160.0f);
    const float tick = noise.Next() * std::exp(-t * 900.0f);
    out[i] = 0.45f * tone + 0.3f * tick;
  }
  return out;
}

// Two bell notes, the second a fourth above the first, each with a few inharmonic partials.
std::vector<float> Cash(int rate) {
  std::vector<float> out = Silence(0.7f, rate);
  struct Note {
    float start;
    float pitch;
  };
  constexpr std::array notes{Note{0.0f, 1318.5f}, Note{0.09f, 1760.0f}};
  constexpr std::array partials{std::array{1.0f, 1.0f}, std::array{2.76f, 0.35f}, std::array{5.4f, 0.12f}};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    float sample = 0.0f;
    for (const Note& note : notes) {
      const float local = t - note.start;
      if (local < 0.0f) continue;
      float bell = 0.0f;
      for (const auto& [ratio, gain] : partials)
        bell += gain * std::sin(kTau * note.pitch * ratio * local) * std::exp(-local * (5.0f + 3.0f * ratio));
      sample += bell * std::min(1.0f, local / 0.003f);  // a 3 ms attack keeps the strike from popping
    }
    out[i] = 0.3f * sample;
  }
  return out;
}

// A hiss: noise with its low end taken off, swelling in quickly and fading out.
std::vector<float> Spray(int rate) {
  std::vector<float> out = Silence(0.5f, rate);
  Noise noise;
  float previous = 0.0f;
  float smooth = 0.0f;
  const float length = float(out.size()) / float(rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    const float white = noise.Next();
    const float high = white - previous;  // a first difference keeps the hiss, drops the rumble
    previous = white;
    smooth += 0.5f * (high - smooth);  // and a gentle low-pass takes the harshest top off
    const float envelope = std::min(1.0f, t / 0.03f) * std::min(1.0f, (length - t) / 0.12f);
    out[i] = 0.35f * smooth * envelope;
  }
  return out;
}

// A dull thud: a low tone falling in pitch under a muffled burst of noise.
std::vector<float> Thud(int rate) {
  std::vector<float> out = Silence(0.3f, rate);
  Noise noise;
  float muffled = 0.0f;
  float phase = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    const float pitch = 55.0f + 70.0f * std::exp(-t * 30.0f);
    phase += kTau * pitch / float(rate);
    muffled += 0.06f * (noise.Next() - muffled);
    const float body = std::sin(phase) * std::exp(-t * 14.0f);
    const float knock = muffled * 4.0f * std::exp(-t * 40.0f);
    out[i] = 0.6f * body + 0.35f * knock;
  }
  return out;
}

// A repair done: three quick ratchet clicks, then a bright two-note ding a fifth apart.
std::vector<float> Repair(int rate) {
  std::vector<float> out = Silence(0.6f, rate);
  Noise noise;
  constexpr std::array clicks{0.0f, 0.06f, 0.12f};
  constexpr std::array dings{std::array{0.2f, 1046.5f}, std::array{0.27f, 1568.0f}};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    float sample = 0.0f;
    const float grit = noise.Next();
    for (float start : clicks) {
      const float local = t - start;
      if (local >= 0.0f) sample += 0.5f * grit * std::exp(-local * 400.0f);
    }
    for (const auto& [start, pitch] : dings) {
      const float local = t - start;
      if (local < 0.0f) continue;
      sample +=
          0.5f * std::sin(kTau * pitch * local) * std::exp(-local * 9.0f) * std::min(1.0f, local / 0.003f);
    }
    out[i] = 0.4f * sample;
  }
  return out;
}

// A customer turned away: two low, buzzing notes, the second a step below the first.
std::vector<float> Refuse(int rate) {
  std::vector<float> out = Silence(0.45f, rate);
  constexpr std::array notes{std::array{0.0f, 196.0f}, std::array{0.2f, 164.8f}};
  constexpr float kNoteLength = 0.2f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    float sample = 0.0f;
    for (const auto& [start, pitch] : notes) {
      const float local = t - start;
      if (local < 0.0f || local > kNoteLength) continue;
      // A square-ish tone: the sine pushed towards its extremes buzzes without aliasing much.
      const float tone = std::tanh(3.0f * std::sin(kTau * pitch * local));
      const float envelope = std::min(1.0f, local / 0.01f) * std::min(1.0f, (kNoteLength - local) / 0.03f);
      sample += tone * envelope;
    }
    out[i] = 0.22f * sample;
  }
  return out;
}

// ---- Clip names ------------------------------------------------------------------------------

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

struct ClipWord {
  std::string_view word;
  Sound sound;
};

// The game's own spellings are among them ("trush").
constexpr std::array kClipWords{
    ClipWord{"spray", Sound::Spray},     ClipWord{"hiss", Sound::Spray},
    ClipWord{"cash", Sound::Cash},       ClipWord{"coin", Sound::Cash},
    ClipWord{"money", Sound::Cash},      ClipWord{"chime", Sound::Cash},
    ClipWord{"dustbin", Sound::Thud},    ClipWord{"bin", Sound::Thud},
    ClipWord{"trash", Sound::Thud},      ClipWord{"trush", Sound::Thud},
    ClipWord{"garbage", Sound::Thud},    ClipWord{"thud", Sound::Thud},
    ClipWord{"throw", Sound::Thud},      ClipWord{"click", Sound::Click},
    ClipWord{"button", Sound::Click},    ClipWord{"btn", Sound::Click},
    ClipWord{"tap", Sound::Click},       ClipWord{"repair", Sound::Repair},
    ClipWord{"fixed", Sound::Repair},    ClipWord{"refuse", Sound::Refuse},
    ClipWord{"turnaway", Sound::Refuse}, ClipWord{"turn_away", Sound::Refuse},
    ClipWord{"buzz", Sound::Refuse},
};

}  // namespace

std::vector<float> SynthesizeSound(Sound sound, int sampleRate) {
  switch (sound) {
    case Sound::Click:
      return Click(sampleRate);
    case Sound::Cash:
      return Cash(sampleRate);
    case Sound::Spray:
      return Spray(sampleRate);
    case Sound::Thud:
      return Thud(sampleRate);
    case Sound::Repair:
      return Repair(sampleRate);
    case Sound::Refuse:
      return Refuse(sampleRate);
  }
  return {};
}

std::optional<Sound> SoundForClip(std::string_view clip) {
  const std::string lower = Lower(clip);
  for (const ClipWord& entry : kClipWords)
    if (lower.find(entry.word) != std::string::npos) return entry.sound;
  return std::nullopt;
}

}  // namespace ih::desktop
