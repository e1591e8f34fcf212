#pragma once
// Draws the game's UI tree with Dear ImGui, styled as a game: every active panel, text,
// translated text, button (greyed when not interactable), image with its fill, input field,
// the simulated ads' full-screen overlays and the banner strip. Clicks are queued into the
// world's input step, as a player's click lands; typed text goes through the field's own rules.

#include <vector>

#include <glm/glm.hpp>

#include "desktop/render/scene_renderer.h"
#include "desktop/ui/screen_layout.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/core/world.h"

namespace ih::desktop {

class UiRenderer {
 public:
  // Sets the style and the font sizes; call once after ImGui's context exists. `density` is
  // the display's pixels per device-independent pixel.
  void Init(float density);
  // Call between ImGui::NewFrame and ImGui::Render.
  void Draw(World& world, SimulatedAdNetwork& ads, glm::vec2 window, const std::vector<ScreenLabel>& labels);
  // Whether this point (window pixels) lies on a shown button, field, panel or ad overlay, so
  // that a drag starting there does not turn the player.
  bool Covers(World& world, SimulatedAdNetwork& ads, glm::vec2 point, glm::vec2 window) const;

 private:
  float density_ = 1.0f;
};

}  // namespace ih::desktop
