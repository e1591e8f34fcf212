#include "desktop/ui/ui_sprites.h"

#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "desktop/ui/ui_paint.h"
#include "desktop/ui/ui_pictures.h"
#include "desktop/ui/ui_portraits.h"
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
// A coin's rim is its face's colour, darker and warmer.
constexpr glm::vec3 kRimOfFace{0.78f, 0.65f, 0.36f};

// Each look is drawn in `colour`: the sprite's declared colour times the image's own.
using Look = void (*)(ImDrawList&, const Image&, glm::vec3 colour, const ScreenRect&, const SpriteContext&);

// Half the shorter side, so a circle stays inside a rectangle that is not square: 200 by 120 gives
// 60.
float Radius(const ScreenRect& rect) {
  return std::min(rect.size.x, rect.size.y) * 0.5f;
}

// Fits DrawPanel to the table's signature; DrawPanel itself needs no Image, so other callers can
// use it.
void Panel(ImDrawList& draw, const Image&, glm::vec3 colour, const ScreenRect& rect,
           const SpriteContext& context) {
  DrawPanel(draw, rect, colour, context.scale);
}

// A rounded track with the filled part in the colour; the fill is what the game sets, 0..1.
void Bar(ImDrawList& draw, const Image& image, glm::vec3 colour, const ScreenRect& rect,
         const SpriteContext& context) {
  const float round = rect.size.y * 0.5f;
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(kTrack, 0.85f), round);
  // The fill sits inside the track by 4 units at the UI scale, but at least 2 pixels, so a dark
  // margin stays visible in small windows.
  const ScreenRect inner = Inset(rect, std::max(2.0f, 4.0f * context.scale));
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  // An empty bar skips both fill and sheen, which would otherwise be rectangles of no width.
  if (fill > 0.0f) {
    // Grows from the left edge: an inner width of 200 at a fill of 0.25 gives 50 pixels.
    const ScreenRect filled{inner.min, {inner.size.x * fill, inner.size.y}};
    draw.AddRectFilled(Min(filled), Max(filled), Rgba(colour), inner.size.y * 0.5f);
    const ScreenRect sheen{filled.min, {filled.size.x, filled.size.y * 0.45f}};
    draw.AddRectFilled(Min(sheen), Max(sheen), Rgba(kWhite, 0.25f), sheen.size.y,
                       ImDrawFlags_RoundCornersTop);
  }
  // Drawn last so that the rim lies over the fill.
  draw.AddRect(Min(rect), Max(rect), Rgba(kWhite, 0.55f), round, 0, std::max(1.5f, 3.0f * context.scale));
}

// A translucent ring with a knob that follows the thumb.
void Joystick(ImDrawList& draw, const Image&, glm::vec3 colour, const ScreenRect& rect,
              const SpriteContext& context) {
  const ImVec2 centre = ToIm(rect.Center());
  const float radius = Radius(rect);
  const float line = std::max(2.0f, 5.0f * context.scale);
  draw.AddCircleFilled(centre, radius, Rgba(kBlack, 0.22f), 64);
  // ImGui centres a stroke on its radius, so pulling it in by half the line keeps the ring's outer
  // edge on the disc's.
  draw.AddCircle(centre, radius - line * 0.5f, Rgba(colour, 0.6f), 64, line);
  draw.AddCircle(centre, radius * 0.62f, Rgba(colour, 0.18f), 48, line * 0.5f);
  const glm::vec2 stick = glm::clamp(context.stick, -1.0f, 1.0f);
  // Forward is positive in the stick but screen y grows downwards, hence the minus. With a radius
  // of 100, a full push forward lifts the knob 50 pixels; its own radius of 38 then takes it to
  // 88, still inside the ring.
  const glm::vec2 knob = rect.Center() + glm::vec2(stick.x, -stick.y) * radius * 0.5f;
  const float knobRadius = radius * 0.38f;
  draw.AddCircleFilled(ToIm(knob + glm::vec2(0.0f, line)), knobRadius, Rgba(kBlack, 0.25f), 48);
  draw.AddCircleFilled(ToIm(knob), knobRadius, Rgba(Shade(colour, 0.92f), 0.78f), 48);
  draw.AddCircle(ToIm(knob), knobRadius, Rgba(kWhite, 0.9f), 48, line * 0.6f);
}

// A downward arrow bobbing over what the player should look for.
void Arrow(ImDrawList& draw, const Image&, glm::vec3 colour, const ScreenRect& rect,
           const SpriteContext& context) {
  // The sine is taken in double, since a float would lose the small steps as the seconds add up.
  // The arrow moves a tenth of its height either way, about once every 1.26 seconds (2 pi / 5).
  const float bob = static_cast<float>(std::sin(context.seconds * 5.0)) * rect.size.y * 0.1f;
  const glm::vec2 at = rect.min + glm::vec2(0.0f, bob);
  const glm::vec2 size = rect.size;
  const ImU32 edge = Rgba(Shade(colour, 0.35f), 0.9f);
  const float line = std::max(1.5f, 4.0f * context.scale);
  const ImVec2 stemMin = ToIm(at + size * glm::vec2(0.36f, 0.08f));
  const ImVec2 stemMax = ToIm(at + size * glm::vec2(0.64f, 0.5f));
  const ImVec2 left = ToIm(at + size * glm::vec2(0.12f, 0.48f));
  const ImVec2 right = ToIm(at + size * glm::vec2(0.88f, 0.48f));
  const ImVec2 tip = ToIm(at + size * glm::vec2(0.5f, 0.92f));
  // The stem ends at 0.5 of the height and the head starts at 0.48, so the head, painted
  // afterwards, overlaps the stem's lower end and leaves no gap.
  draw.AddRectFilled(stemMin, stemMax, Rgba(colour), line);
  draw.AddRect(stemMin, stemMax, edge, line, 0, line);
  draw.AddTriangleFilled(left, right, tip, Rgba(colour));
  draw.AddTriangle(left, right, tip, edge, line);
}

// A coin with a dollar sign, its face in the colour.
void Coin(ImDrawList& draw, const Image&, glm::vec3 colour, const ScreenRect& rect,
          const SpriteContext& context) {
  const ImVec2 centre = ToIm(rect.Center());
  const float radius = Radius(rect);
  const glm::vec3 rim = colour * kRimOfFace;
  draw.AddCircleFilled(ImVec2(centre.x, centre.y + radius * 0.08f), radius, Rgba(kBlack, 0.3f), 48);
  // The rim is a full disc; the face painted over it at 0.82 of the radius leaves the outer 18
  // percent showing.
  draw.AddCircleFilled(centre, radius, Rgba(rim), 48);
  draw.AddCircleFilled(centre, radius * 0.82f, Rgba(colour), 48);
  draw.AddCircle(centre, radius * 0.68f, Rgba(Lighten(colour, 0.5f), 0.8f), 48,
                 std::max(1.0f, radius * 0.06f));
  // The sign scales with the coin, not with the UI scale. If the context has no bold font,
  // DrawTextCentred draws nothing and the coin stays blank.
  TextLook sign{context.bold, radius * 1.1f, Rgba(rim), TextEdge::None};
  DrawTextCentred(draw, "$", rect.Center(), sign);
}

// Full-screen fades: a flat cover, square to the window's edges.
void Flat(ImDrawList& draw, const Image&, glm::vec3 colour, const ScreenRect& rect,
          const SpriteContext& context) {
  // The only look here that applies the context's opacity; the others ignore it, so a clearing
  // fade has to use this one.
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(colour, context.opacity));
}

// The text box behind an input field: a light plate with an inner edge.
void Field(ImDrawList& draw, const Image&, glm::vec3 colour, const ScreenRect& rect,
           const SpriteContext& context) {
  const float round = Rounding(rect, rect.size.y * 0.22f);
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(colour), round);
  draw.AddRect(Min(rect), Max(rect), Rgba(Shade(colour, 0.55f)), round, 0,
               std::max(1.5f, 3.0f * context.scale));
}

// Also the fallback of DrawSprite, so an unknown look name still shows as a visible shape.
void Plate(ImDrawList& draw, const Image&, glm::vec3 colour, const ScreenRect& rect,
           const SpriteContext& context) {
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(colour), Rounding(rect, 16.0f * context.scale));
}

// One row of the table that DrawSprite searches and DrawnScreenLooks lists, so a look added there
// reaches both.
struct NamedLook {
  std::string_view look;
  Look draw;
};

// Drawn from the sprite's declared face, so it has no entry of its own below.
constexpr std::string_view kPortraitLook = "portrait";

// "notice" looks like a panel but, not being one, lets presses through: strips that inform.
constexpr NamedLook kLooks[] = {{"panel", Panel},       {"notice", Panel}, {"bar", Bar},
                                {"joystick", Joystick}, {"arrow", Arrow},  {"coin", Coin},
                                {"flat", Flat},         {"field", Field},  {"plate", Plate}};

}  // namespace

void DrawPanel(ImDrawList& draw, const ScreenRect& rect, glm::vec3 tint, float scale) {
  const float round = Rounding(rect, 28.0f * scale);
  const glm::vec2 drop{0.0f, std::max(2.0f, 10.0f * scale)};
  // The shadow lies straight below the panel, which is opaque, so it shows only from where the
  // panel's lower corners begin to round off: it is drawn there alone, not blended under the
  // whole panel (a large panel's worth of pixels fewer each frame, the same picture).
  draw.PushClipRect(ImVec2(rect.min.x - 1.0f, rect.min.y + rect.size.y - round - 1.0f),
                    ImVec2(rect.min.x + rect.size.x + 1.0f, rect.min.y + rect.size.y + drop.y + 1.0f), true);
  draw.AddRectFilled(ToIm(rect.min + drop), ToIm(rect.min + rect.size + drop), Rgba(kBlack, 0.35f), round);
  draw.PopClipRect();
  draw.AddRectFilled(Min(rect), Max(rect), Rgba(tint), round);
  const ScreenRect sheen{rect.min, {rect.size.x, std::min(rect.size.y * 0.5f, 90.0f * scale)}};
  draw.AddRectFilled(Min(sheen), Max(sheen), Rgba(kWhite, 0.06f), round, ImDrawFlags_RoundCornersTop);
  const float border = std::max(1.5f, 4.0f * scale);
  const ScreenRect edge = Inset(rect, border * 0.5f);
  draw.AddRect(Min(edge), Max(edge), Rgba(Lighten(tint, 0.3f), 0.95f), round, 0, border);
}

void DrawSprite(ImDrawList& draw, const Image& image, const ScreenSprite& sprite, const ScreenRect& rect,
                const SpriteContext& context) {
  const glm::vec3 colour = sprite.color * image.color;
  if (sprite.look == kPortraitLook) {
    // Built once and shared by the portraits whose sprite declares no face.
    static const PortraitFace kDefaultFace;
    DrawPortrait(draw, sprite.face ? *sprite.face : kDefaultFace, colour, image.color, rect);
    return;
  }
  for (const NamedLook& named : kLooks) {
    if (named.look == sprite.look) {
      named.draw(draw, image, colour, rect, context);
      return;
    }
  }
  // Only a sprite without a look name may show a picture. A false result means that no icon was
  // drawn, so the plate takes its place.
  if (sprite.look.empty() && DrawPictureIcon(draw, sprite.picture, colour, rect)) return;
  Plate(draw, image, colour, rect, context);
}

std::span<const std::string_view> DrawnScreenLooks() {
  // Built on the first call and never changed afterwards, so the returned span stays valid for
  // callers that keep it.
  static const auto names = [] {
    std::vector<std::string_view> all;
    for (const NamedLook& named : kLooks) all.push_back(named.look);
    all.push_back(kPortraitLook);
    return all;
  }();
  return names;
}

}  // namespace ih::desktop
