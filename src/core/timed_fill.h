#pragma once
// The progress bar that the timed actions share (GameManager.slider): the wipe, the repair, the
// floor and wall fills and the billboard fill. Each action keeps its own `Isslider` (the fill
// runs) and `targetValue` (how full it is), as scene data and the tools name them; a TimedFill
// works over those two fields, so every action shows, fills and takes down the bar the same
// way. A scene without a bar runs every fill all the same, with nothing shown.

#include "platform/core/ref.h"

namespace ih {

class Image;

class TimedFill {
 public:
  TimedFill(bool& running, float& value) : running_(running), value_(value) {}

  // From empty, with the bar shown at empty. Starting a fill that runs starts it again.
  void Start(const Ref<Image>& bar);
  // One frame at `speed` bar lengths per second. True while it fills; false on the first frame
  // that begins full (the frame after it got there), when the action finishes and calls Stop.
  bool Advance(const Ref<Image>& bar, float speed, float seconds);
  // The bar taken down and the fill idle.
  void Stop(const Ref<Image>& bar);

 private:
  bool& running_;
  float& value_;
};

}  // namespace ih
