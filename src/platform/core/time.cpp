#include "platform/core/time.h"

#include <algorithm>

namespace ih {

void Time::Advance(float unscaledSeconds) {
  unscaledDelta_ = std::clamp(unscaledSeconds, 0.0f, kMaxFrameTime);
  // The smoothed time is kept unscaled and multiplied by the scale on read, so that a paused
  // game reads exactly 0 and progress fills stop dead rather than creeping on.
  if (frames_ == 0) {
    smoothUnscaled_ = unscaledDelta_;
  } else {
    smoothUnscaled_ += (unscaledDelta_ - smoothUnscaled_) * 0.2f;
  }
  delta_ = unscaledDelta_ * scale_;
  scaledTime_ += delta_;
  unscaledTime_ += unscaledDelta_;
  ++frames_;
}

}  // namespace ih
