/*
 * Scales by the tighter side, so both fit.
 */
#include "desktop/window_fit.h"

#include <algorithm>
#include <cmath>

namespace ih::desktop {

WindowRect FitWindow(glm::ivec2 requested, const WindowRect& usable) {
  if (usable.size.x <= 0 || usable.size.y <= 0) return {{0, 0}, requested};
  const float shrink =
      std::min({1.0f, float(usable.size.x) / float(requested.x), float(usable.size.y) / float(requested.y)});
  // 1600x900 in 1280x1000 shrinks by 0.8 to 1280x720. The lower limit of 1 keeps very flat shapes
  // from losing a side.
  const glm::ivec2 size{std::clamp(int(std::floor(float(requested.x) * shrink)), 1, usable.size.x),
                        std::clamp(int(std::floor(float(requested.y) * shrink)), 1, usable.size.y)};
  return {usable.position + (usable.size - size) / 2, size};
}

}  // namespace ih::desktop
