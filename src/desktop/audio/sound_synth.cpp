// Index: noise; envelopes; the layers; mixing a clip.
#include "desktop/audio/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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

// ---- Envelopes -------------------------------------------------------------------------------

// How loud a layer is `local` seconds after its start, in a clip that ends `left` seconds later.
float Envelope(const SoundLayer& layer, float local, float left, float extraDecay = 0.0f) {
  float level = std::exp(-local * (layer.decay + extraDecay));
  if (layer.attack > 0.0f) level *= std::min(1.0f, local / layer.attack);
  if (layer.release > 0.0f) level *= std::clamp(left / layer.release, 0.0f, 1.0f);
  return level;
}

// ---- The layers ------------------------------------------------------------------------------

// A tone with its partials. Phase is summed sample by sample, so a sweeping pitch stays smooth.
void AddTone(const SoundLayer& layer, float length, int rate, std::vector<float>& out) {
  static const std::vector<SoundPartial> kFundamental{SoundPartial{}};
  const std::vector<SoundPartial>& partials = layer.partials.empty() ? kFundamental : layer.partials;
  std::vector<float> phases(partials.size(), 0.0f);
  const auto first = static_cast<std::size_t>(layer.start * float(rate));
  for (std::size_t i = first; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    const float local = t - layer.start;
    const float pitch = layer.frequency + layer.sweep * std::exp(-local * layer.sweepRate);
    float sample = 0.0f;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      phases[p] += kTau * pitch * partials[p].ratio / float(rate);
      const float level = Envelope(layer, local, length - t, layer.decayPerRatio * partials[p].ratio);
      sample += partials[p].gain * std::sin(phases[p]) * level;
    }
    out[i] += layer.gain * sample;
  }
}

// White noise, maybe with its low end taken off, softened by a one-pole low-pass.
void AddNoise(const SoundLayer& layer, float length, int rate, std::vector<float>& out) {
  Noise noise;
  float previous = 0.0f;
  float smooth = 0.0f;
  const auto first = static_cast<std::size_t>(layer.start * float(rate));
  for (std::size_t i = first; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    float sample = noise.Next();
    if (layer.highPass) {
      const float white = sample;
      sample = white - previous;  // a first difference keeps the hiss, drops the rumble
      previous = white;
    }
    smooth += layer.smoothing * (sample - smooth);
    out[i] += layer.gain * smooth * Envelope(layer, t - layer.start, length - t);
  }
}

struct Layer {
  std::string_view kind;
  void (*add)(const SoundLayer&, float length, int rate, std::vector<float>& out);
};

constexpr std::array<Layer, 2> kLayers{{{"tone", AddTone}, {"noise", AddNoise}}};

constexpr auto kLayerNames = [] {
  std::array<std::string_view, kLayers.size()> names{};
  for (std::size_t i = 0; i < kLayers.size(); ++i) names[i] = kLayers[i].kind;
  return names;
}();

}  // namespace

// ---- Mixing a clip ---------------------------------------------------------------------------

std::vector<float> SynthesizeClip(const SoundClip& clip, int sampleRate) {
  std::vector<float> out(static_cast<std::size_t>(clip.length * float(sampleRate)), 0.0f);
  for (const SoundLayer& layer : clip.layers)
    for (const Layer& known : kLayers)
      if (known.kind == layer.kind) known.add(layer, clip.length, sampleRate, out);
  // Layers that add up past full scale would clip harshly in the mixer.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
  return out;
}

std::span<const std::string_view> SynthesizedLayers() {
  return kLayerNames;
}

}  // namespace ih::desktop
