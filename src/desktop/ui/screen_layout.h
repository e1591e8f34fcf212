#pragma once
// Where a widget lands on a screen of any size. Layouts are written in reference pixels of a
// 1920x1080 screen; they scale by the smaller of the two ratios, so nothing is cut off, while
// anchors follow the parent's real rectangle, so corner widgets stay in their corners.

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/object.h"

namespace ih::desktop {

inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;

struct ScreenRect {
  glm::vec2 min{0.0f};  // top-left, in window pixels, y down
  glm::vec2 size{0.0f};
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
  }
  glm::vec2 Center() const { return min + size * 0.5f; }
};

// Reference pixels to window pixels for this window, times the player's UI scale.
float UiScale(glm::vec2 window, float userScale = 1.0f);

// The object's rectangle, through its parents' layouts; the screen for an object without one.
// Anchors are given with y up (0 bottom, 1 top), as designers place things.
ScreenRect LayoutRect(const Object& object, glm::vec2 window, float scale);

}  // namespace ih::desktop
