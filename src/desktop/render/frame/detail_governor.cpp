#include "desktop/render/frame/detail_governor.h"

#include <algorithm>

namespace ih::desktop {

void DetailGovernor::Frame(double seconds) {
  if (seconds > kHitch || seconds <= 0.0) return;
  frames_.push_back(seconds);
  if (frames_.size() < kJudged) return;
  // The median: one slow frame in a batch (a texture painted, a sound started) is not a trend.
  std::nth_element(frames_.begin(), frames_.begin() + std::ptrdiff_t(kJudged / 2), frames_.end());
  const double median = frames_[kJudged / 2];
  frames_.clear();
  Judge(median);
}

void DetailGovernor::Judge(double median) {
  if (median > kLong) {
    shortFrames_ = 0;
    if (step_ + 1 >= kShares.size()) return;
    if (cameUp_) wait_ *= 2;  // the larger step did not hold: try it again later
    ++step_;
    cameUp_ = false;
    heldFrames_ = 0;
    return;
  }
  heldFrames_ += kJudged;
  if (cameUp_ && heldFrames_ >= kFirstWait) {
    cameUp_ = false;  // it held: the next step up is tried as soon as the first was
    wait_ = kFirstWait;
  }
  if (median >= kShort || step_ == 0) {
    shortFrames_ = 0;
    return;
  }
  shortFrames_ += kJudged;
  if (shortFrames_ < wait_) return;
  --step_;
  shortFrames_ = 0;
  heldFrames_ = 0;
  cameUp_ = true;
}

}  // namespace ih::desktop
