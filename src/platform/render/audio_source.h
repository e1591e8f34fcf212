#pragma once
// A sound by clip name, as assets/sounds.json declares it. The front end plays the clip when
// the play count rises; the game reads the count, the time of the last play and whether the
// clip is still sounding. Sound runs on unscaled time, as a paused game's buttons still click.
// Hiding the object stops its sound.

#include <string>

#include "platform/core/object.h"

namespace ih {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  std::string clip;
  float clipLength = 1.0f;  // seconds; the front end may set it from the decoded clip
  float volume = 1.0f;
  bool loop = false;
  bool playOnEnable = false;

  // Plays the clip from its start; a source on a hidden object stays silent.
  void Play();
  void Stop() { run_.playing = false; }
  bool IsPlaying() const;
  int PlayCount() const { return run_.playCount; }
  // Unscaled seconds since the world began at the last play; negative before the first.
  double LastPlayTime() const { return run_.lastPlayTime; }

  // A spawned copy takes the fields, not the original's plays.
  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<AudioSource>(*this);
    copy->run_ = {};
    return copy;
  }

  void Fields(FieldVisitor& v) override {
    v.Visit("clip", clip);
    v.Names(AssetKind::Sound);
    v.Visit("clipLength", clipLength);
    v.Rule(rules::Above(0.0f));
    v.Visit("volume", volume);
    v.Rule(rules::Between(0.0f, 1.0f));
    v.Visit("loop", loop);
    v.Visit("playOnEnable", playOnEnable);
  }

 protected:
  void OnEnable() override {
    if (playOnEnable) Play();
  }
  void OnDisable() override { Stop(); }

 private:
  struct Run {
    bool playing = false;
    int playCount = 0;
    double lastPlayTime = -1.0;
  };
  Run run_;
};

}  // namespace ih
