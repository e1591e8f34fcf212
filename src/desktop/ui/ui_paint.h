#pragma once
// Small conversions between the game's glm values and Dear ImGui's, and the colour arithmetic
// the procedural looks share. A widget's colour is a tint: it multiplies the look's own colours,
// so a white tint shows a look as designed and a dark tint darkens all of it.

#include <algorithm>

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"

namespace ih::desktop::paint {

inline ImVec2 ToIm(glm::vec2 v) {
  return ImVec2(v.x, v.y);
}
inline glm::vec2 FromIm(ImVec2 v) {
  return glm::vec2(v.x, v.y);
}
inline ImVec2 Min(const ScreenRect& rect) {
  return ToIm(rect.min);
}
inline ImVec2 Max(const ScreenRect& rect) {
  return ToIm(rect.min + rect.size);
}

inline ImU32 Rgba(glm::vec3 colour, float alpha = 1.0f) {
  const glm::vec3 c = glm::clamp(colour, 0.0f, 1.0f);
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, std::clamp(alpha, 0.0f, 1.0f)));
}

// Toward white by t (0..1); Shade darkens or brightens by a factor.
inline glm::vec3 Lighten(glm::vec3 colour, float t) {
  return glm::mix(colour, glm::vec3(1.0f), t);
}
inline glm::vec3 Shade(glm::vec3 colour, float factor) {
  return glm::clamp(colour * factor, 0.0f, 1.0f);
}

inline ScreenRect Inset(const ScreenRect& rect, float by) {
  const glm::vec2 inset = glm::min(glm::vec2(by), rect.size * 0.5f);
  return ScreenRect{rect.min + inset, rect.size - inset * 2.0f};
}

inline ScreenRect Moved(const ScreenRect& rect, glm::vec2 by) {
  return ScreenRect{rect.min + by, rect.size};
}

// Corner rounding that looks the same on every size of widget.
inline float Rounding(const ScreenRect& rect, float wanted) {
  return std::max(0.0f, std::min(wanted, std::min(rect.size.x, rect.size.y) * 0.5f));
}

}  // namespace ih::desktop::paint
