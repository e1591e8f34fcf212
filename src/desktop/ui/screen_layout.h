#pragma once
// Where a widget lands on a screen of any size. Layouts are written in reference pixels of a
// 1920x1080 screen; they scale by the smaller of the two ratios, so nothing is cut off, while
// anchors follow the parent's real rectangle, so corner widgets stay in their corners. Buttons
// never shrink below what a thumb can hit, except on windows smaller than the smallest phone
// (640x360), where everything shrinks together so the game still fits.

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/object.h"

namespace ih::desktop {

inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;
// The smallest phone screen laid out at full thumb size.
inline constexpr float kSmallestWidth = 640.0f;
inline constexpr float kSmallestHeight = 360.0f;

struct ScreenRect {
  glm::vec2 min{0.0f};  // top-left, in window pixels, y down
  glm::vec2 size{0.0f};
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
  }
  bool Overlaps(const ScreenRect& other) const {
    return min.x < other.min.x + other.size.x && other.min.x < min.x + size.x &&
           min.y < other.min.y + other.size.y && other.min.y < min.y + size.y;
  }
  glm::vec2 Center() const { return min + size * 0.5f; }
};

// Reference pixels to window pixels for this window, times the player's UI scale.
float UiScale(glm::vec2 window, float userScale = 1.0f);

// How much of a thumb-sized minimum this window affords: 1 from 640x360 up, less below it.
float SmallWindowShare(glm::vec2 window);

// The object's rectangle, through its parents' layouts; the screen for an object without one.
// Anchors are given with y up (0 bottom, 1 top), as designers place things. A button comes out
// at least `minButtonPixels` each way, grown about its centre, and moved inside the window when
// growing would push it over an edge.
ScreenRect LayoutRect(const Object& object, glm::vec2 window, float scale, float minButtonPixels = 0.0f);

}  // namespace ih::desktop
