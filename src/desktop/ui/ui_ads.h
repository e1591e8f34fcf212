#pragma once
// The simulated ads as the player meets them. An interstitial or a rewarded video covers the
// whole game; the player closes the one and watches or skips the other. The game is held while
// an ad shows, so its buttons call the ad network at once rather than waiting for a game frame.
// The banner is a strip at its edge of the screen, over the game.

#include <optional>

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"
#include "desktop/ui/ui_fonts.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/i18n/localization.h"

namespace ih::desktop {

// The network closes an interstitial by itself when its countdown ends, so its close button
// comes up for the last seconds of it: after a short unskippable stretch of a standard ad.
inline constexpr float kInterstitialClosableWithin = 3.0f;

struct AdScreenLayout {
  ScreenRect screen;     // the whole window
  ScreenRect card;       // the advert itself
  ScreenRect countdown;  // the seconds left, top right
  ScreenRect close;      // the interstitial's X, where the countdown was
  ScreenRect skip;       // the rewarded video's Skip, bottom right
};

AdScreenLayout LayoutAdScreen(glm::vec2 window, float scale, float minButtonPixels);
bool InterstitialClosable(const AdOnScreen& ad);

// Where the shown banner lies; nothing when no banner is shown. Its height is the banner size's
// in device-independent pixels.
std::optional<ScreenRect> BannerRect(const BannerState& banner, glm::vec2 window, float density);

struct AdDrawContext {
  const UiFonts* fonts = nullptr;
  glm::vec2 window{0.0f};
  float scale = 1.0f;
  float density = 1.0f;
  float minButtonPixels = 48.0f;
  // The texts of the ad screen in the player's language; without it they are the terms.
  Localization* words = nullptr;
};

void DrawBanner(ImDrawList& draw, const BannerState& banner, const AdDrawContext& context);
// The full-screen ad with its buttons; call while ads.IsShowing().
void DrawAdScreen(ImDrawList& draw, SimulatedAdNetwork& ads, const AdDrawContext& context);

}  // namespace ih::desktop
