#pragma once
// Draws the game's UI tree with Dear ImGui, styled as a game: every active panel, text,
// translated text, button (greyed when not interactable), image with its fill, input field,
// the simulated ads' full-screen overlays and the banner strip. Clicks are queued into the
// world's input step, as a player's click lands; typed text goes through the field's own rules.

#include <vector>

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"
#include "desktop/ui/ui_elements.h"
#include "desktop/ui/ui_fades.h"
#include "desktop/ui/ui_fonts.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/ui/input_field.h"

namespace ih {
class Button;
class Image;
class Text;
}  // namespace ih

namespace ih::desktop {

class UiRenderer {
 public:
  // Sets the style and the font sizes; call once after ImGui's context exists. `density` is
  // the display's pixels per device-independent pixel.
  void Init(float density);
  // Call between ImGui::NewFrame and ImGui::Render.
  void Draw(World& world, SimulatedAdNetwork& ads, glm::vec2 window);
  // Whether this point (window pixels) lies on a shown button, field, panel or ad overlay, so
  // that a drag starting there does not turn the player.
  bool Covers(World& world, SimulatedAdNetwork& ads, glm::vec2 point, glm::vec2 window) const;
  // A text drawn has brought letters the atlas lacks: ReloadFonts before the next frame.
  bool FontsStale() const { return fonts_.Stale(); }
  void ReloadFonts(ImFontAtlas& atlas) { fonts_.Reload(atlas); }
  // How the scene under the UI is to be dimmed (colour, and how far towards it): an open modal
  // panel's backdrop is drawn into the scene itself, not laid over it.
  static glm::vec4 SceneDim(const World& world);

  // Where the player holds the on-screen stick, -1..1 with y forward, so its knob follows the
  // thumb; zero when it is let go.
  void SetStickDeflection(glm::vec2 deflection) { stick_ = deflection; }
  // The smallest side of a button in window pixels (screen_layout.h's rule at this density),
  // over the whole window (the ads' screens) ...
  float MinButtonPixels(glm::vec2 window) const;
  // ... and over what the banner leaves of it (the game's UI).
  float MinButtonPixels(const SimulatedAdNetwork& ads, glm::vec2 window) const;
  // Where the game's UI lies this frame: beside the banner, at the player's UI scale.
  UiGeometry Geometry(const World& world, const SimulatedAdNetwork& ads, glm::vec2 window) const;

 private:
  void DrawElement(World& world, const UiElement& element, bool onTop);
  void DrawImage(const Image& image, const UiElement& element, float scale);
  void DrawButton(World& world, Button& button, const UiElement& element, bool onTop, float scale);
  void DrawText(const Text& text, const ScreenRect& rect, float scale) const;
  void DrawField(InputField& field, const UiElement& element, bool onTop, float scale);
  void DrawUndrawableNote(const InputField& field, const ScreenRect& rect, float scale) const;
  bool PointOnAds(SimulatedAdNetwork& ads, glm::vec2 point, glm::vec2 window) const;

  float density_ = 1.0f;
  float labelFloor_ = 18.0f;  // the smallest label, in pixels, on the window being drawn
  UiFonts fonts_;
  glm::vec2 stick_{0.0f};
  FadeClock fades_;
  Ref<InputField> editing_;  // the field that had the keyboard last frame
};

}  // namespace ih::desktop
