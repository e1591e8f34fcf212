#include "desktop/ui/ui_ads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/ui/ui_button_look.h"
#include "desktop/ui/ui_paint.h"
#include "desktop/ui/ui_text.h"

namespace ih::desktop {

namespace {

using paint::Max;
using paint::Min;
using paint::Rgba;
using paint::ToIm;

constexpr glm::vec3 kCurtain{0.03f, 0.03f, 0.05f};
constexpr glm::vec3 kCardTop{0.16f, 0.42f, 0.86f};
constexpr glm::vec3 kCardBottom{0.52f, 0.18f, 0.72f};
constexpr glm::vec3 kBannerColour{0.97f, 0.97f, 0.95f};
constexpr glm::vec3 kBannerInk{0.15f, 0.16f, 0.20f};
// A standard banner's most, in the layout's reference pixels.
constexpr float kBannerReferencePixels = 90.0f;

float BannerDips(BannerSize size) {
  switch (size) {
    case BannerSize::Large:
      return 100.0f;
    case BannerSize::Rectangle:
      return 250.0f;
    case BannerSize::Standard:
      break;
  }
  return 50.0f;
}

ScreenRect Square(glm::vec2 centre, float side) {
  return ScreenRect{centre - glm::vec2(side * 0.5f), glm::vec2(side)};
}

ScreenRect Centred(glm::vec2 centre, glm::vec2 size) {
  return ScreenRect{centre - size * 0.5f, size};
}

TextLook Words(const AdDrawContext& context, float referencePixels, ImU32 colour,
               TextEdge edge = TextEdge::Shadow) {
  const float pixels = referencePixels * context.scale;
  return TextLook{context.fonts->Pick(FontWeight::Bold, pixels), pixels, colour, edge,
                  IM_COL32(0, 0, 0, 140)};
}

std::string Seconds(float remaining) {
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, remaining))));
}

void DrawCard(ImDrawList& draw, const AdScreenLayout& layout, const AdOnScreen& ad,
              const AdDrawContext& context) {
  const ScreenRect& card = layout.card;
  const ImU32 top = Rgba(kCardTop);
  const ImU32 bottom = Rgba(kCardBottom);
  draw.AddRectFilledMultiColor(Min(card), Max(card), top, top, bottom, bottom);
  const glm::vec2 centre = card.Center();
  const float radius = std::min(card.size.x, card.size.y) * 0.18f;
  const glm::vec2 badge = centre - glm::vec2(0.0f, card.size.y * 0.12f);
  draw.AddCircleFilled(ToIm(badge), radius, Rgba(glm::vec3(1.0f), 0.95f), 64);
  DrawTextCentred(draw, "AD", badge, Words(context, 110.0f, Rgba(kCardTop), TextEdge::None));
  const std::string network(AdNetworkName(ad.network));
  const bool rewarded = ad.type == AdType::Rewarded;
  const char* title = rewarded ? "Watch to the end for your reward" : "Advertisement";
  DrawTextInRect(draw, title,
                 {centre + card.size * glm::vec2(-0.45f, 0.12f), card.size * glm::vec2(0.9f, 0.14f)},
                 Words(context, 64.0f, IM_COL32_WHITE));
  DrawTextInRect(draw, network + " \xc2\xb7 " + ad.placement,
                 {centre + card.size * glm::vec2(-0.45f, 0.28f), card.size * glm::vec2(0.9f, 0.1f)},
                 Words(context, 40.0f, Rgba(glm::vec3(0.9f))));
}

void DrawCountdown(ImDrawList& draw, const ScreenRect& rect, float remaining, const AdDrawContext& context) {
  const float radius = rect.size.x * 0.5f;
  draw.AddCircleFilled(ToIm(rect.Center()), radius, Rgba(glm::vec3(0.0f), 0.6f), 48);
  draw.AddCircle(ToIm(rect.Center()), radius, Rgba(glm::vec3(1.0f), 0.8f), 48,
                 std::max(1.5f, 3.0f * context.scale));
  const float pixels = radius;
  const TextLook look{context.fonts->Pick(FontWeight::Bold, pixels), pixels, IM_COL32_WHITE, TextEdge::None};
  DrawTextCentred(draw, Seconds(remaining), rect.Center(), look);
}

// An invisible ImGui button for hit testing; true when the player clicked it this frame.
bool Clicked(const char* id, const ScreenRect& rect, bool& held) {
  ImGui::SetCursorScreenPos(Min(rect));
  const bool clicked = ImGui::InvisibleButton(id, ToIm(rect.size));
  held = ImGui::IsItemActive();
  return clicked;
}

void DrawCloseButton(ImDrawList& draw, SimulatedAdNetwork& ads, const ScreenRect& rect,
                     const AdDrawContext& context) {
  bool held = false;
  if (Clicked("##ad_close", rect, held)) ads.Finish();
  const glm::vec2 centre = rect.Center();
  const float radius = rect.size.x * 0.5f;
  draw.AddCircleFilled(ToIm(centre), radius, Rgba(glm::vec3(held ? 0.25f : 0.0f), 0.75f), 48);
  draw.AddCircle(ToIm(centre), radius, Rgba(glm::vec3(1.0f)), 48, std::max(1.5f, 3.0f * context.scale));
  const float arm = radius * 0.42f;
  const float line = std::max(2.0f, radius * 0.16f);
  draw.AddLine(ToIm(centre - glm::vec2(arm)), ToIm(centre + glm::vec2(arm)), IM_COL32_WHITE, line);
  draw.AddLine(ToIm(centre + glm::vec2(-arm, arm)), ToIm(centre + glm::vec2(arm, -arm)), IM_COL32_WHITE,
               line);
}

void DrawSkipButton(ImDrawList& draw, SimulatedAdNetwork& ads, const ScreenRect& rect,
                    const AdDrawContext& context) {
  bool held = false;
  const bool clicked = Clicked("##ad_skip", rect, held);
  const ButtonState state =
      held ? ButtonState::Pressed : (ImGui::IsItemHovered() ? ButtonState::Hovered : ButtonState::Idle);
  const glm::vec3 grey{0.7f};
  const ScreenRect face = DrawGameButton(draw, rect, state, grey, context.scale);
  TextLook look = Words(context, 44.0f, ButtonLabelColour(state), TextEdge::Outline);
  look.edgeColor = ButtonLabelEdge(state, grey);
  DrawTextInRect(draw, "Skip", paint::Inset(face, face.size.y * 0.15f), look);
  if (clicked) ads.Skip();
}

}  // namespace

AdScreenLayout LayoutAdScreen(glm::vec2 window, float scale, float minButtonPixels) {
  AdScreenLayout layout;
  layout.screen = ScreenRect{glm::vec2(0.0f), window};
  const glm::vec2 cardSize = glm::min(glm::vec2(1400.0f, 820.0f) * scale, window * 0.92f);
  layout.card = Centred(window * 0.5f, cardSize);
  const float corner = std::max(110.0f * scale, minButtonPixels);
  const float margin = std::max(30.0f * scale, 8.0f);
  layout.countdown = Square({window.x - margin - corner * 0.5f, margin + corner * 0.5f}, corner);
  layout.close = layout.countdown;
  const glm::vec2 skip = glm::max(glm::vec2(280.0f, 110.0f) * scale, glm::vec2(minButtonPixels));
  layout.skip = ScreenRect{window - margin - skip, skip};
  return layout;
}

bool InterstitialClosable(const AdOnScreen& ad) {
  return ad.type == AdType::Interstitial && ad.remainingSeconds <= kInterstitialClosableWithin;
}

std::optional<ScreenRect> BannerRect(const BannerState& banner, glm::vec2 window, float density) {
  if (!banner.shown) return std::nullopt;
  // Its size in dp, but on a small or low screen no larger a share of it than the layout gives a
  // row of the HUD: a standard banner then takes a twelfth of the height, not an eighth.
  const float dips = BannerDips(banner.size);
  const float fitted = kBannerReferencePixels * UiScale(window) * dips / BannerDips(BannerSize::Standard);
  const float height = std::min({dips * density, fitted, window.y});
  // A rectangle keeps its 300 by 250 shape.
  const float width = banner.size == BannerSize::Rectangle ? std::min(height * 1.2f, window.x) : window.x;
  const float top = banner.position == BannerPosition::Top ? 0.0f : window.y - height;
  return ScreenRect{{(window.x - width) * 0.5f, top}, {width, height}};
}

void DrawBanner(ImDrawList& draw, const BannerState& banner, const AdDrawContext& context) {
  const std::optional<ScreenRect> rect = BannerRect(banner, context.window, context.density);
  if (!rect) return;
  draw.AddRectFilled(Min(*rect), Max(*rect), Rgba(kBannerColour));
  const float line = std::max(1.0f, 2.0f * context.density);
  draw.AddRectFilled(ToIm({rect->min.x, rect->min.y + rect->size.y - line}), Max(*rect), Rgba(kCardTop));
  const float pixels = std::min(rect->size.y * 0.45f, 28.0f * context.density);
  const TextLook look{context.fonts->Pick(FontWeight::Bold, pixels), pixels, Rgba(kBannerInk),
                      TextEdge::None};
  const std::string words = "Ad \xc2\xb7 " + std::string(AdNetworkName(banner.network));
  DrawTextCentred(draw, words, rect->Center(), look);
}

void DrawAdScreen(ImDrawList& draw, SimulatedAdNetwork& ads, const AdDrawContext& context) {
  if (!ads.OnScreen()) return;
  const AdOnScreen ad = *ads.OnScreen();  // a button below may close it
  const AdScreenLayout layout = LayoutAdScreen(context.window, context.scale, context.minButtonPixels);
  draw.AddRectFilled(Min(layout.screen), Max(layout.screen), Rgba(kCurtain));
  DrawCard(draw, layout, ad, context);
  if (InterstitialClosable(ad))
    DrawCloseButton(draw, ads, layout.close, context);
  else
    DrawCountdown(draw, layout.countdown, ad.remainingSeconds, context);
  if (ad.type == AdType::Rewarded) DrawSkipButton(draw, ads, layout.skip, context);
}

}  // namespace ih::desktop
