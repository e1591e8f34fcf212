#include "desktop/ui/ui_button_look.h"

#include <algorithm>

#include "desktop/ui/ui_paint.h"

namespace ih::desktop {

namespace {

using paint::Lighten;
using paint::Max;
using paint::Min;
using paint::Rgba;
using paint::Rounding;
using paint::Shade;

constexpr glm::vec3 kGrey{0.55f, 0.57f, 0.61f};

glm::vec3 FaceColour(ButtonState state, glm::vec3 base) {
  switch (state) {
    case ButtonState::Hovered:
      return Lighten(base, 0.18f);
    case ButtonState::Pressed:
      return Shade(base, 0.92f);
    case ButtonState::Disabled:
      return kGrey;
    case ButtonState::Idle:
      break;
  }
  return base;
}

// Draws only what `paint` puts at or below the height `top`.
template <class Paint>
void DrawFrom(ImDrawList& draw, float top, Paint paint) {
  const ImVec2 low = draw.GetClipRectMin();
  draw.PushClipRect(ImVec2(low.x, std::max(low.y, top - 1.0f)), draw.GetClipRectMax(), true);
  paint();
  draw.PopClipRect();
}

}  // namespace

ScreenRect DrawGameButton(ImDrawList& draw, const ScreenRect& rect, ButtonState state, glm::vec3 tint,
                          float scale) {
  const glm::vec3 base = state == ButtonState::Disabled ? kGrey : kButtonColour * tint;
  const float depth = std::clamp(8.0f * scale, 3.0f, rect.size.y * 0.14f);
  const float round = Rounding(rect, std::max(6.0f, std::min(rect.size.y * 0.3f, 30.0f * scale)));
  const glm::vec2 lift{0.0f, depth};
  const bool down = state == ButtonState::Pressed;
  const ScreenRect face{down ? rect.min + lift : rect.min, rect.size - lift};
  const ScreenRect shadow = paint::Moved(rect, lift * 0.6f);
  const ScreenRect lip{rect.min + lift, rect.size - lift};
  // The face and the lip are opaque, and the lip and (unless the button is pressed) the shadow
  // lie straight below the face, so they show only from where the face rounds off at its lower
  // corners: they are drawn from there alone, not under the whole button (the same picture,
  // fewer pixels). A pressed face sinks below the shadow's top, which then shows above it.
  const float lipShows = face.min.y + face.size.y - round;
  DrawFrom(draw, down ? shadow.min.y : lipShows,
           [&] { draw.AddRectFilled(Min(shadow), Max(shadow), Rgba(glm::vec3(0.0f), 0.3f), round); });
  DrawFrom(draw, lipShows, [&] { draw.AddRectFilled(Min(lip), Max(lip), Rgba(Shade(base, 0.6f)), round); });

  const glm::vec3 faceColour = FaceColour(state, base);
  draw.AddRectFilled(Min(face), Max(face), Rgba(faceColour), round);
  const ScreenRect sheen{face.min, {face.size.x, face.size.y * 0.48f}};
  draw.AddRectFilled(Min(sheen), Max(sheen), Rgba(glm::vec3(1.0f), 0.2f), round, ImDrawFlags_RoundCornersTop);
  draw.AddRect(Min(face), Max(face), Rgba(Shade(base, 0.45f), 0.9f), round, 0, std::max(1.0f, 2.5f * scale));
  return face;
}

ImU32 ButtonLabelColour(ButtonState state) {
  return state == ButtonState::Disabled ? Rgba(glm::vec3(0.88f), 0.85f) : Rgba(glm::vec3(1.0f));
}

ImU32 ButtonLabelEdge(ButtonState state, glm::vec3 tint) {
  const glm::vec3 base = state == ButtonState::Disabled ? kGrey : kButtonColour * tint;
  return Rgba(Shade(base, 0.35f), 0.95f);
}

}  // namespace ih::desktop
