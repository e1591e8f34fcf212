#pragma once
// The images' looks, drawn from shapes instead of bitmaps so that they stay sharp on every
// window: the panel (and the notice strip, which looks the same), the progress bar, the joystick,
// the bouncing arrow, the coin, the fade and the text box. An unknown sprite shows as a rounded plate in its
// tint.

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"
#include "platform/ui/image.h"

namespace ih::desktop {

struct SpriteContext {
  float scale = 1.0f;      // the UI scale, for borders and corners
  double seconds = 0.0;    // UI time, for the looks that move
  glm::vec2 stick{0.0f};   // the joystick's deflection, -1..1 with y forward
  ImFont* bold = nullptr;  // for the coin's sign
  float opacity = 1.0f;    // a fade clearing
};

void DrawSprite(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context);

// The panel look, shared with the ad overlays.
void DrawPanel(ImDrawList& draw, const ScreenRect& rect, glm::vec3 tint, float scale);

}  // namespace ih::desktop
