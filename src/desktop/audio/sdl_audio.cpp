/*
 * Mixes mono clips into the device's float buffer. `Play` and `Stop` edit the voice list on the
 * caller's side, while SDL calls `Callback` on its own thread to run `Mix` over the same list. The
 * device lock keeps the two apart. Without a device, `Play` returns voice 0 and `Stop` does
 * nothing.
 */
#include "desktop/audio/sdl_audio.h"

#include <algorithm>

#include "desktop/audio/sound_synth.h"

namespace ih::desktop {

namespace {
constexpr int kWantedRate = 48000;
constexpr Uint16 kBufferFrames = 512;  // about 10 ms: a click lands with the tap
// More voices than this at once is noise, not sound; the oldest gives way.
constexpr std::size_t kMaxVoices = 16;
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return audio;
  audio->ownsSubsystem_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudio::Callback;
  wanted.userdata = audio.get();
  SDL_AudioSpec got{};
  // Only rate and channel count may differ from the request, so the buffer stays 32-bit float, as
  // `Callback` assumes.
  audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (audio->device_ == 0) return audio;
  audio->channels_ = std::max<int>(1, got.channels);
  audio->rate_ = got.freq;
  // SDL opens a device paused, so `channels_` and `rate_` are set before the first callback reads
  // them.
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  // Closing the device ends the callbacks before the clips and voices they read are destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudio::Play(const std::string& name, const SoundClip& clip, float volume, bool loop) {
  if (device_ == 0) return 0;
  auto made = clips_.find(name);
  // Synthesis happens outside the lock, so a clip's first play doesn't hold up the audio thread.
  // Later plays under the same name reuse these samples.
  if (made == clips_.end()) made = clips_.emplace(name, SynthesizeClip(clip, rate_)).first;
  SDL_LockAudioDevice(device_);
  // Voices are appended and erased in order, so the front one is the oldest.
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  const VoiceId id = nextVoice_++;
  voices_.push_back(Voice{id, &made->second, 0, std::clamp(volume, 0.0f, 1.0f), loop});
  SDL_UnlockAudioDevice(device_);
  return id;
}

void SdlAudio::Stop(VoiceId voice) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  // An id whose voice has already finished matches nothing, so stopping it is harmless.
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::SetMasterVolume(float volume) {
  // Written so that NaN fails the comparison and becomes 0.
  const float clamped = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
  if (device_ == 0) {
    master_ = clamped;
    return;
  }
  SDL_LockAudioDevice(device_);
  master_ = clamped;
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  // For example, 4096 bytes in stereo are 4096 / 4 / 2 = 512 frames.
  const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) / std::size_t(audio->channels_);
  audio->Mix(reinterpret_cast<float*>(stream), frames, audio->channels_);
}

void SdlAudio::Mix(float* out, std::size_t frames, int channels) {
  // Voices are added onto the buffer, so it must start at zero; with no voices this is the silence
  // played.
  std::fill(out, out + frames * std::size_t(channels), 0.0f);
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = *voice.samples;
    if (samples.empty()) continue;
    for (std::size_t frame = 0; frame < frames; ++frame) {
      // Checked before each read, so a loop wraps mid-buffer without a gap and a one-shot leaves
      // the rest of its frames untouched.
      if (voice.position >= samples.size()) {
        if (!voice.loop) break;
        voice.position = 0;
      }
      const float sample = samples[voice.position++] * voice.volume * master_;
      for (int c = 0; c < channels; ++c) out[frame * std::size_t(channels) + std::size_t(c)] += sample;
    }
  }
  // A one-shot with no samples goes here too, since its position 0 already equals its size.
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.samples->size(); });
  // Several loud sounds at once can sum past full scale; clamping keeps them from wrapping round.
  for (std::size_t i = 0; i < frames * std::size_t(channels); ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace ih::desktop
