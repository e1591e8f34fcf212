#pragma once
// The screen looks of generated_art.h, drawn from shapes instead of bitmaps so that they stay
// sharp on every window: the panel (and the notice strip, which looks the same but lets presses
// through), the progress bar, the joystick, the bouncing arrow, the coin, the flat cover (fades),
// the text box, the plate and the portrait (ui_portraits.h). Each is drawn in its sprite's
// declared colour times the image's; a sprite without a look shows as a plate.

#include <span>
#include <string_view>

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"
#include "desktop/ui/screen_sprite.h"
#include "platform/ui/image.h"

namespace ih::desktop {

struct SpriteContext {
  float scale = 1.0f;      // the UI scale, for borders and corners
  double seconds = 0.0;    // UI time, for the looks that move
  glm::vec2 stick{0.0f};   // the joystick's deflection, -1..1 with y forward
  ImFont* bold = nullptr;  // for the coin's sign
  float opacity = 1.0f;    // a fade clearing
};

void DrawSprite(ImDrawList& draw, const Image& image, const ScreenSprite& sprite, const ScreenRect& rect,
                const SpriteContext& context);

// The screen looks this UI draws, for the check that it draws every look of generated_art.h.
std::span<const std::string_view> DrawnScreenLooks();

// The panel look, shared with the ad overlays.
void DrawPanel(ImDrawList& draw, const ScreenRect& rect, glm::vec3 tint, float scale);

}  // namespace ih::desktop
