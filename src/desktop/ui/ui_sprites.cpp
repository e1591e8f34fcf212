#include "desktop/ui/ui_sprites.h"

#include <cmath>
#include <string_view>

#include "desktop/ui/ui_paint.h"
#include "desktop/ui/ui_text.h"

namespace ih::desktop {

namespace {

using paint::Inset;
using paint::Lighten;
using paint::Max;
using paint::Min;
using paint::Rgba;
using paint::Rounding;
using paint::Shade;
using paint::ToIm;

constexpr glm::vec3 kBlack{0.0f};
constexpr glm::vec3 kWhite{1.0f};
constexpr glm::vec3 kTrack{0.07f, 0.08f, 0.11f};
constexpr glm::vec3 kFillGreen{0.30f, 0.86f, 0.40f};
constexpr glm::vec3 kArrowYellow{1.0f, 0.84f, 0.18f};
constexpr glm::vec3 kGoldFace{1.0f, 0.80f, 0.22f};
constexpr glm::vec3 kGoldRim{0.78f, 0.52f, 0.08f};

using Look = void (*)(ImDrawList&, const Image&, const ScreenRect&, const SpriteContext&);

float Radius(const ScreenRect& rect) {
  return std::min(rect.size.x, rect.size.y) * 0.5f;
}

void Panel(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context) {
  DrawPanel(draw, rect, image.color, context.scale);
}

// A rounded track with the filled part in green; the fill is what the game sets, 0..1.
void Bar(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context) {
  const float round = rect.size.y * 0.5f;
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(kTrack, 0.85f), round);
  const ScreenRect inner = Inset(rect, std::max(2.0f, 4.0f * context.scale));
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (fill > 0.0f) {
    const glm::vec3 colour = kFillGreen * image.color;
    const ScreenRect filled{inner.min, {inner.size.x * fill, inner.size.y}};
    draw.AddRectFilled(Min(filled), Max(filled), Rgba(colour), inner.size.y * 0.5f);
    const ScreenRect sheen{filled.min, {filled.size.x, filled.size.y * 0.45f}};
    draw.AddRectFilled(Min(sheen), Max(sheen), Rgba(kWhite, 0.25f), sheen.size.y,
                       ImDrawFlags_RoundCornersTop);
  }
  draw.AddRect(Min(rect), Max(rect), Rgba(kWhite, 0.55f), round, 0, std::max(1.5f, 3.0f * context.scale));
}

// A translucent ring with a knob that follows the thumb.
void Joystick(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context) {
  const ImVec2 centre = ToIm(rect.Center());
  const float radius = Radius(rect);
  const float line = std::max(2.0f, 5.0f * context.scale);
  draw.AddCircleFilled(centre, radius, Rgba(kBlack, 0.22f), 64);
  draw.AddCircle(centre, radius - line * 0.5f, Rgba(image.color, 0.6f), 64, line);
  draw.AddCircle(centre, radius * 0.62f, Rgba(image.color, 0.18f), 48, line * 0.5f);
  const glm::vec2 stick = glm::clamp(context.stick, -1.0f, 1.0f);
  const glm::vec2 knob = rect.Center() + glm::vec2(stick.x, -stick.y) * radius * 0.5f;
  const float knobRadius = radius * 0.38f;
  draw.AddCircleFilled(ToIm(knob + glm::vec2(0.0f, line)), knobRadius, Rgba(kBlack, 0.25f), 48);
  draw.AddCircleFilled(ToIm(knob), knobRadius, Rgba(Shade(image.color, 0.92f), 0.78f), 48);
  draw.AddCircle(ToIm(knob), knobRadius, Rgba(kWhite, 0.9f), 48, line * 0.6f);
}

// A downward arrow bobbing over what the player should look for.
void Arrow(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context) {
  const float bob = static_cast<float>(std::sin(context.seconds * 5.0)) * rect.size.y * 0.1f;
  const glm::vec2 at = rect.min + glm::vec2(0.0f, bob);
  const glm::vec2 size = rect.size;
  const glm::vec3 colour = kArrowYellow * image.color;
  const ImU32 edge = Rgba(Shade(colour, 0.35f), 0.9f);
  const float line = std::max(1.5f, 4.0f * context.scale);
  const ImVec2 stemMin = ToIm(at + size * glm::vec2(0.36f, 0.08f));
  const ImVec2 stemMax = ToIm(at + size * glm::vec2(0.64f, 0.5f));
  const ImVec2 left = ToIm(at + size * glm::vec2(0.12f, 0.48f));
  const ImVec2 right = ToIm(at + size * glm::vec2(0.88f, 0.48f));
  const ImVec2 tip = ToIm(at + size * glm::vec2(0.5f, 0.92f));
  draw.AddRectFilled(stemMin, stemMax, Rgba(colour), line);
  draw.AddRect(stemMin, stemMax, edge, line, 0, line);
  draw.AddTriangleFilled(left, right, tip, Rgba(colour));
  draw.AddTriangle(left, right, tip, edge, line);
}

// A gold coin with a dollar sign.
void Coin(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context) {
  const ImVec2 centre = ToIm(rect.Center());
  const float radius = Radius(rect);
  draw.AddCircleFilled(ImVec2(centre.x, centre.y + radius * 0.08f), radius, Rgba(kBlack, 0.3f), 48);
  draw.AddCircleFilled(centre, radius, Rgba(kGoldRim * image.color), 48);
  draw.AddCircleFilled(centre, radius * 0.82f, Rgba(kGoldFace * image.color), 48);
  draw.AddCircle(centre, radius * 0.68f, Rgba(Lighten(kGoldFace, 0.5f) * image.color, 0.8f), 48,
                 std::max(1.0f, radius * 0.06f));
  TextLook sign{context.bold, radius * 1.1f, Rgba(kGoldRim * image.color), TextEdge::None};
  DrawTextCentred(draw, "$", rect.Center(), sign);
}

// Full-screen fades: a flat cover, square to the window's edges.
void Flat(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context) {
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(image.color, context.opacity));
}

// The text box behind an input field: a light plate with an inner edge.
void Field(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context) {
  const float round = Rounding(rect, rect.size.y * 0.22f);
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(image.color), round);
  draw.AddRect(Min(rect), Max(rect), Rgba(Shade(image.color, 0.55f)), round, 0,
               std::max(1.5f, 3.0f * context.scale));
}

void Plate(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context) {
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(image.color), Rounding(rect, 16.0f * context.scale));
}

struct NamedLook {
  std::string_view sprite;
  Look look;
};

// "notice" looks like a panel but, not being one, lets presses through: strips that inform.
constexpr NamedLook kLooks[] = {{"panel", Panel}, {"notice", Panel}, {"bar", Bar},    {"joystick", Joystick},
                                {"arrow", Arrow}, {"cash", Coin},    {"black", Flat}, {"field", Field}};

}  // namespace

void DrawPanel(ImDrawList& draw, const ScreenRect& rect, glm::vec3 tint, float scale) {
  const float round = Rounding(rect, 28.0f * scale);
  const glm::vec2 drop{0.0f, std::max(2.0f, 10.0f * scale)};
  draw.AddRectFilled(ToIm(rect.min + drop), ToIm(rect.min + rect.size + drop), Rgba(kBlack, 0.35f), round);
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(tint), round);
  const ScreenRect sheen{rect.min, {rect.size.x, std::min(rect.size.y * 0.5f, 90.0f * scale)}};
  draw.AddRectFilled(Min(sheen), Max(sheen), Rgba(kWhite, 0.06f), round, ImDrawFlags_RoundCornersTop);
  const float border = std::max(1.5f, 4.0f * scale);
  const ScreenRect edge = Inset(rect, border * 0.5f);
  draw.AddRect(Min(edge), Max(edge), Rgba(Lighten(tint, 0.3f), 0.95f), round, 0, border);
}

void DrawSprite(ImDrawList& draw, const Image& image, const ScreenRect& rect, const SpriteContext& context) {
  for (const NamedLook& named : kLooks) {
    if (named.sprite == image.sprite) {
      named.look(draw, image, rect, context);
      return;
    }
  }
  Plate(draw, image, rect, context);
}

}  // namespace ih::desktop
