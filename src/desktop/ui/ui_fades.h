#pragma once
// Full-screen fades that hide themselves after a while (an AutoHide on a black image) clear
// gradually over that while, from the frame they are first drawn, instead of cutting from black
// to the game. The clock is the game's scaled time, the one the hiding runs on.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace ih::desktop {

class FadeClock {
 public:
  // Call once a frame before the first Opacity.
  void BeginFrame(double now);
  // 1 when first drawn, easing to 0 at `seconds` after.
  float Opacity(const Object& fade, float seconds);
  // Forgets the fades not drawn this frame, so one shown again starts dark again.
  void EndFrame();

 private:
  struct Entry {
    Ref<const Object> object;
    double shownAt = 0.0;
    bool drawn = false;
  };
  std::vector<Entry> entries_;
  double now_ = 0.0;
};

}  // namespace ih::desktop
