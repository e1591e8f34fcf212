#pragma once
// Frame time as components see it. Scaled time drives every timer, body and progress fill,
// so a time scale of 0 holds them all.

namespace ih {

class Time {
 public:
  static constexpr float kMaxFrameTime = 0.1f;

  // Called once a frame by the world with the measured (or fixed) unscaled frame time.
  void Advance(float unscaledSeconds);

  float DeltaTime() const { return delta_; }
  float SmoothDeltaTime() const { return smoothUnscaled_ * scale_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  float TimeScale() const { return scale_; }
  void SetTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }
  double ScaledTime() const { return scaledTime_; }
  double UnscaledTime() const { return unscaledTime_; }
  long long FrameCount() const { return frames_; }

 private:
  float delta_ = 0.0f;
  float unscaledDelta_ = 0.0f;
  float smoothUnscaled_ = 0.0f;
  float scale_ = 1.0f;
  double scaledTime_ = 0.0;
  double unscaledTime_ = 0.0;
  long long frames_ = 0;
};

}  // namespace ih
