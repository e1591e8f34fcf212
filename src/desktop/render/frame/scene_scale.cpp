/*
 * Turns the detail setting into a fraction of the window's sides, and that fraction into a pixel
 * size.
 */
#include "desktop/render/frame/scene_scale.h"

#include <algorithm>
#include <cmath>

namespace ih::desktop {

float SceneScale(SceneDetail detail, glm::ivec2 window) {
  switch (detail) {
    case SceneDetail::High:
      return 1.0f;
    case SceneDetail::Medium:
      return 0.75f;
    case SceneDetail::Low:
      return 0.5f;
    case SceneDetail::Automatic:
      break;
  }
  const double pixels = std::max(1.0, double(window.x) * double(window.y));
  // The root turns a ratio of areas into one of sides: 2560x1440 holds four times the budget, so
  // 0.5.
  return float(std::min(1.0, std::sqrt(kAutomaticScenePixels / pixels)));
}

glm::ivec2 ScaledSceneSize(glm::ivec2 window, float scale) {
  const auto scaled = [scale](int side) { return std::max(1, int(std::lround(float(side) * scale))); };
  return {scaled(window.x), scaled(window.y)};
}

}  // namespace ih::desktop
