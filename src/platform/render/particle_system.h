#pragma once
// A particle effect, named for the front end. Effects belong to what is on screen: hiding the
// object stops its effect, and showing it again plays it when `playOnEnable` is set. A system
// that does not loop stops by itself after `duration` seconds of scaled game time, so a paused
// game holds its effects where they are.

#include <string>

#include "platform/core/object.h"

namespace ih {

class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  static constexpr const char* kTypeName = "ParticleSystem";
  std::string effect;
  bool loop = true;
  float duration = 1.0f;  // seconds of one run; only a system that does not loop ends by itself
  bool playOnEnable = true;

  // Starts the effect from its beginning; on a hidden object it does nothing.
  void Play();
  void Stop() { run_.playing = false; }
  bool IsPlaying() const { return run_.playing; }
  float Elapsed() const { return run_.elapsed; }  // seconds since the last Play
  int PlayCount() const { return run_.playCount; }

  // A spawned copy takes the fields, not whether the original is playing.
  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<ParticleSystem>(*this);
    copy->run_ = {};
    return copy;
  }

  void Fields(FieldVisitor& v) override {
    v.Visit("effect", effect);
    v.Names(AssetKind::Effect);
    v.Visit("loop", loop);
    v.Visit("duration", duration);
    v.Rule(rules::Above(0.0f));
    v.Visit("playOnEnable", playOnEnable);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnFrame() override;

 private:
  struct Run {
    bool playing = false;
    float elapsed = 0.0f;
    int playCount = 0;
  };
  Run run_;
};

}  // namespace ih
