/*
 * Draws a simulated network's banner and full-screen ads through ImGui, and passes clicks on the
 * close and skip buttons back to that network. BannerRect and LayoutAdScreen work out the
 * rectangles from the window and scale alone, and the drawing functions then paint into them.
 * DrawAdScreen paints from back to front: curtain, card, then the corner circle and the skip
 * button. It has to run inside an ImGui frame, because the buttons are real ImGui items.
 */
#include "desktop/ui/ui_ads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/ui/ui_button_look.h"
#include "desktop/ui/ui_paint.h"
#include "desktop/ui/ui_text.h"
#include "platform/i18n/localization.h"

namespace ih::desktop {

namespace {

using paint::Max;
using paint::Min;
using paint::Rgba;
using paint::ToIm;

constexpr glm::vec3 kCurtain{0.03f, 0.03f, 0.05f};
constexpr glm::vec3 kCardTop{0.16f, 0.42f, 0.86f};
constexpr glm::vec3 kBannerColour{0.97f, 0.97f, 0.95f};
constexpr glm::vec3 kBannerInk{0.15f, 0.16f, 0.20f};
constexpr glm::vec3 kSky{0.45f, 0.68f, 0.92f};
constexpr glm::vec3 kSkyLow{0.80f, 0.88f, 0.96f};
constexpr glm::vec3 kSun{1.0f, 0.85f, 0.35f};
constexpr glm::vec3 kHillFar{0.35f, 0.62f, 0.40f};
constexpr glm::vec3 kHillNear{0.22f, 0.48f, 0.30f};
constexpr glm::vec3 kCardNeutral{0.22f, 0.24f, 0.28f};
// A standard banner's most, in the layout's reference pixels.
constexpr float kBannerReferencePixels = 90.0f;

// A sample ad says what it is; below, what the player gets from it.
constexpr const char* kSampleAdTerm = "Sample ad";
// These terms are both the keys looked up in the localization and the text shown when there is
// none.
constexpr const char* kRewardedTitleTerm = "Watch to the end for your reward";
constexpr const char* kInterstitialLineTerm = "The game goes on when it closes";
constexpr const char* kSkipTerm = "Skip";

// A null `words` is allowed and gives the term itself.
std::string Say(const AdDrawContext& context, const char* term) {
  return context.words ? context.words->Text(term) : std::string(term);
}

// Heights in device-independent pixels. The standard size leaves the switch and takes the final
// return.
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

// The font is picked for the final pixel size: 64 reference pixels at scale 0.5 ask for a 32 pixel
// font. `context.fonts` must not be null.
TextLook Words(const AdDrawContext& context, float referencePixels, ImU32 colour,
               TextEdge edge = TextEdge::Shadow) {
  const float pixels = referencePixels * context.scale;
  return TextLook{context.fonts->Pick(FontWeight::Bold, pixels), pixels, colour, edge,
                  IM_COL32(0, 0, 0, 140)};
}

// A picture of no one's product, as a network's test ads show: a sun over hills in a sky.
void DrawSamplePicture(ImDrawList& draw, const ScreenRect& frame) {
  // ImGui takes the corner colours clockwise from the top left, so the first two are the upper
  // edge and the last two the lower.
  draw.AddRectFilledMultiColor(Min(frame), Max(frame), Rgba(kSky), Rgba(kSky), Rgba(kSkyLow), Rgba(kSkyLow));
  const glm::vec2 size = frame.size;
  draw.AddCircleFilled(ToIm(frame.min + size * glm::vec2(0.72f, 0.32f)), size.y * 0.14f, Rgba(kSun), 48);
  const float base = frame.min.y + size.y;
  const ImVec2 far[3] = {ToIm({frame.min.x, base}), ToIm(frame.min + size * glm::vec2(0.38f, 0.45f)),
                         ToIm({frame.min.x + size.x * 0.8f, base})};
  draw.AddTriangleFilled(far[0], far[1], far[2], Rgba(kHillFar));
  const ImVec2 near[3] = {ToIm({frame.min.x + size.x * 0.3f, base}),
                          ToIm(frame.min + size * glm::vec2(0.7f, 0.6f)), ToIm({frame.min.x + size.x, base})};
  // Drawn after the far hill so that it overlaps it; both stand on the frame's lower edge.
  draw.AddTriangleFilled(near[0], near[1], near[2], Rgba(kHillNear));
  draw.AddRect(Min(frame), Max(frame), Rgba(glm::vec3(1.0f), 0.9f), 0.0f, 0, 3.0f);
}

// Rounds up, so 4.2 seconds reads 5 and 0 appears only once the time has run out. Negative time
// also reads 0.
std::string Seconds(float remaining) {
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, remaining))));
}

// A sample ad, as an ad network's test mode shows one: a neutral card, a sample picture and
// what the ad is, without any network's brand as its content.
void DrawCard(ImDrawList& draw, const AdScreenLayout& layout, const AdOnScreen& ad,
              const AdDrawContext& context) {
  const ScreenRect& card = layout.card;
  draw.AddRectFilled(Min(card), Max(card), Rgba(kCardNeutral), 12.0f * context.scale);
  const glm::vec2 centre = card.Center();
  // Offsets are shares of the card measured from its centre. The picture spans 20% to 80% of the
  // width and 8% to 58% of the height; the two text lines below start at 62% and 78%, so none of
  // them overlap.
  const ScreenRect picture{centre + card.size * glm::vec2(-0.3f, -0.42f), card.size * glm::vec2(0.6f, 0.5f)};
  DrawSamplePicture(draw, picture);
  const bool rewarded = ad.type == AdType::Rewarded;
  DrawTextInRect(draw, Say(context, kSampleAdTerm),
                 {centre + card.size * glm::vec2(-0.45f, 0.12f), card.size * glm::vec2(0.9f, 0.14f)},
                 Words(context, 64.0f, IM_COL32_WHITE));
  const char* what = rewarded ? kRewardedTitleTerm : kInterstitialLineTerm;
  DrawTextInRect(draw, Say(context, what),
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
  // ImGui places the next item at the cursor, so the cursor has to be moved first.
  ImGui::SetCursorScreenPos(Min(rect));
  const bool clicked = ImGui::InvisibleButton(id, ToIm(rect.size));
  // This asks about the last item submitted, so it must directly follow the button. Held is true
  // while the press lasts, clicked only in the frame it is released over the button.
  held = ImGui::IsItemActive();
  return clicked;
}

// The click is handled before painting, so the held shade shows in the same frame. Finish may end
// the ad, but the rest of the function needs only the rectangle and the context.
void DrawCloseButton(ImDrawList& draw, SimulatedAdNetwork& ads, const ScreenRect& rect,
                     const AdDrawContext& context) {
  bool held = false;
  if (Clicked("##ad_close", rect, held)) ads.Finish();
  const glm::vec2 centre = rect.Center();
  const float radius = rect.size.x * 0.5f;
  draw.AddCircleFilled(ToIm(centre), radius, Rgba(glm::vec3(held ? 0.25f : 0.0f), 0.75f), 48);
  draw.AddCircle(ToIm(centre), radius, Rgba(glm::vec3(1.0f)), 48, std::max(1.5f, 3.0f * context.scale));
  // Each arm reaches 0.42 of the radius along both axes, about 0.59 along the diagonal, which
  // keeps the cross inside the circle.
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
  // Held is tested first because a pressed button is usually hovered as well. The hover test still
  // refers to the item made in Clicked, so no other item may come between them.
  const ButtonState state =
      held ? ButtonState::Pressed : (ImGui::IsItemHovered() ? ButtonState::Hovered : ButtonState::Idle);
  const glm::vec3 grey{0.7f};
  const ScreenRect face = DrawGameButton(draw, rect, state, grey, context.scale);
  TextLook look = Words(context, 44.0f, ButtonLabelColour(state), TextEdge::Outline);
  look.edgeColor = ButtonLabelEdge(state, grey);
  DrawTextInRect(draw, Say(context, kSkipTerm), paint::Inset(face, face.size.y * 0.15f), look);
  if (clicked) ads.Skip();
}

}  // namespace

// Sizes are reference pixels times the scale. At scale 1 in a 1920x1080 window the card is
// 1400x820; in a 1280x720 window at the same scale, the 92% limit cuts it to about 1178x662.
AdScreenLayout LayoutAdScreen(glm::vec2 window, float scale, float minButtonPixels) {
  AdScreenLayout layout;
  layout.screen = ScreenRect{glm::vec2(0.0f), window};
  const glm::vec2 cardSize = glm::min(glm::vec2(1400.0f, 820.0f) * scale, window * 0.92f);
  layout.card = Centred(window * 0.5f, cardSize);
  // The corner circle never gets smaller than the button minimum, since it also serves as the
  // close button. At scale 1, with a minimum below 110, it is 110 wide with a margin of 30, so its
  // centre lies 85 from the top and right edges.
  const float corner = std::max(110.0f * scale, minButtonPixels);
  const float margin = std::max(30.0f * scale, 8.0f);
  layout.countdown = Square({window.x - margin - corner * 0.5f, margin + corner * 0.5f}, corner);
  // The close button appears exactly where the countdown was.
  layout.close = layout.countdown;
  const glm::vec2 skip = glm::max(glm::vec2(280.0f, 110.0f) * scale, glm::vec2(minButtonPixels));
  layout.skip = ScreenRect{window - margin - skip, skip};
  return layout;
}

// The limit itself counts as closable. A rewarded ad is refused whatever time remains, so it keeps
// its countdown and offers skipping instead.
bool InterstitialClosable(const AdOnScreen& ad) {
  return ad.type == AdType::Interstitial && ad.remainingSeconds <= kInterstitialClosableWithin;
}

std::optional<ScreenRect> BannerRect(const BannerState& banner, glm::vec2 window, float density) {
  if (!banner.shown) return std::nullopt;
  // Its size in dp, but on a small or low screen no larger a share of it than the layout gives a
  // row of the HUD: a standard banner then takes a twelfth of the height, not an eighth.
  const float dips = BannerDips(banner.size);
  // For a standard banner in a 1920x1080 window at density 3, the dp height is 150 and the fitted
  // one 90, so 90 wins. A large banner doubles both figures. The window's height is the last
  // limit.
  const float fitted = kBannerReferencePixels * UiScale(window) * dips / BannerDips(BannerSize::Standard);
  const float height = std::min({dips * density, fitted, window.y});
  // A rectangle keeps its 300 by 250 shape.
  const float width = banner.size == BannerSize::Rectangle ? std::min(height * 1.2f, window.x) : window.x;
  // Screen y grows downwards, so a bottom banner starts its own height above the window's lower
  // edge.
  const float top = banner.position == BannerPosition::Top ? 0.0f : window.y - height;
  return ScreenRect{{(window.x - width) * 0.5f, top}, {width, height}};
}

void DrawBanner(ImDrawList& draw, const BannerState& banner, const AdDrawContext& context) {
  const std::optional<ScreenRect> rect = BannerRect(banner, context.window, context.density);
  if (!rect) return;
  draw.AddRectFilled(Min(*rect), Max(*rect), Rgba(kBannerColour));
  const float line = std::max(1.0f, 2.0f * context.density);
  // The stripe runs along the banner's lower edge, whichever end of the screen the banner is at.
  draw.AddRectFilled(ToIm({rect->min.x, rect->min.y + rect->size.y - line}), Max(*rect), Rgba(kCardTop));
  // The text follows the banner's height but stops at 28 dp, so a tall rectangle does not get huge
  // letters.
  const float pixels = std::min(rect->size.y * 0.45f, 28.0f * context.density);
  const TextLook look{context.fonts->Pick(FontWeight::Bold, pixels), pixels, Rgba(kBannerInk),
                      TextEdge::None};
  DrawTextCentred(draw, Say(context, kSampleAdTerm), rect->Center(), look);
}

void DrawAdScreen(ImDrawList& draw, SimulatedAdNetwork& ads, const AdDrawContext& context) {
  if (!ads.OnScreen()) return;
  const AdOnScreen ad = *ads.OnScreen();  // a button below may close it
  const AdScreenLayout layout = LayoutAdScreen(context.window, context.scale, context.minButtonPixels);
  draw.AddRectFilled(Min(layout.screen), Max(layout.screen), Rgba(kCurtain));
  DrawCard(draw, layout, ad, context);
  // One or the other is drawn, as both use the same corner. While the countdown shows, no close
  // button exists to be clicked.
  if (InterstitialClosable(ad))
    DrawCloseButton(draw, ads, layout.close, context);
  else
    DrawCountdown(draw, layout.countdown, ad.remainingSeconds, context);
  if (ad.type == AdType::Rewarded) DrawSkipButton(draw, ads, layout.skip, context);
}

}  // namespace ih::desktop
