#include "desktop/ui/ui_portraits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "desktop/ui/ui_paint.h"

namespace ih::desktop {

namespace {

using glm::vec3;
using paint::Lighten;
using paint::Rgba;
using paint::Shade;
using paint::ToIm;

bool Style(const PortraitFace& face, std::string_view style) {
  return face.hairStyle == style;
}

// Hair behind the head: long hair falls to the shoulders, a bun sits on top.
void HairBehind(ImDrawList& draw, const PortraitFace& face, ImVec2 head, float r) {
  const ImU32 hair = Rgba(face.hair);
  if (Style(face, "long"))
    draw.AddRectFilled(ImVec2(head.x - r * 1.08f, head.y - r * 0.2f),
                       ImVec2(head.x + r * 1.08f, head.y + r * 1.35f), hair, r * 0.5f);
  if (Style(face, "bun")) draw.AddCircleFilled(ImVec2(head.x, head.y - r * 1.15f), r * 0.45f, hair, 32);
}

// Hair over the top of the head.
void HairOnTop(ImDrawList& draw, const PortraitFace& face, ImVec2 head, float r) {
  const ImU32 hair = Rgba(face.hair);
  if (Style(face, "curly")) {
    for (int i = 0; i < 7; ++i) {
      const float t = -2.85f + 0.425f * static_cast<float>(i);  // across the top, left to right
      draw.AddCircleFilled(ImVec2(head.x + std::cos(t) * r * 0.9f, head.y + std::sin(t) * r * 0.85f),
                           r * 0.32f, hair, 20);
    }
    return;
  }
  // A cap of hair: the top of a circle, cut level across the forehead.
  draw.PathArcTo(head, r * 1.04f, 3.14159f * 1.02f, 3.14159f * 1.98f, 32);
  draw.PathFillConvex(hair);
  const float fringe = Style(face, "short") ? 0.32f : 0.42f;
  draw.AddRectFilled(ImVec2(head.x - r * 0.98f, head.y - r * 0.62f),
                     ImVec2(head.x + r * 0.98f, head.y - r * fringe), hair, r * 0.2f);
}

void Features(ImDrawList& draw, const PortraitFace& face, ImVec2 head, float r) {
  const ImU32 dark = Rgba(vec3(0.12f, 0.1f, 0.1f));
  draw.AddCircleFilled(ImVec2(head.x - r * 0.36f, head.y + r * 0.02f), r * 0.1f, dark, 16);
  draw.AddCircleFilled(ImVec2(head.x + r * 0.36f, head.y + r * 0.02f), r * 0.1f, dark, 16);
  if (face.beard) {
    draw.PathArcTo(ImVec2(head.x, head.y + r * 0.1f), r * 0.95f, 0.15f * 3.14159f, 0.85f * 3.14159f, 24);
    draw.PathFillConvex(Rgba(face.hair));
  }
  const ImU32 mouth = Rgba(face.beard ? Lighten(face.skin, 0.2f) : Shade(face.skin, 0.55f));
  draw.PathArcTo(ImVec2(head.x, head.y + r * 0.3f), r * 0.32f, 0.2f * 3.14159f, 0.8f * 3.14159f, 16);
  draw.PathStroke(mouth, 0, std::max(1.5f, r * 0.09f));
}

// The part of one disc that lies inside another, filled: both are convex, so their overlap is a
// convex outline made of the points of each circle that lie inside the other.
void FillDiscInDisc(ImDrawList& draw, glm::vec2 centre, float radius, glm::vec2 outerCentre,
                    float outerRadius, ImU32 colour) {
  constexpr int kSteps = 96;
  constexpr float kTurn = 6.2831853f;
  std::vector<glm::vec2> outline;
  auto collect = [&](glm::vec2 c, float r, glm::vec2 otherCentre, float otherRadius) {
    for (int i = 0; i < kSteps; ++i) {
      const float a = kTurn * static_cast<float>(i) / kSteps;
      const glm::vec2 point = c + r * glm::vec2(std::cos(a), std::sin(a));
      if (glm::distance(point, otherCentre) <= otherRadius) outline.push_back(point);
    }
  };
  collect(centre, radius, outerCentre, outerRadius);
  collect(outerCentre, outerRadius, centre, radius);
  if (outline.size() < 3) return;
  glm::vec2 middle(0.0f);
  for (glm::vec2 p : outline) middle += p;
  middle /= static_cast<float>(outline.size());
  std::sort(outline.begin(), outline.end(), [&](glm::vec2 a, glm::vec2 b) {
    return std::atan2(a.y - middle.y, a.x - middle.x) < std::atan2(b.y - middle.y, b.x - middle.x);
  });
  for (glm::vec2 p : outline) draw.PathLineTo(ToIm(p));
  draw.PathFillConvex(colour);
}

}  // namespace

void DrawPortrait(ImDrawList& draw, const PortraitFace& face, glm::vec3 backdrop, glm::vec3 tint,
                  const ScreenRect& rect) {
  const float size = std::min(rect.size.x, rect.size.y);
  const glm::vec2 centre = rect.Center();
  const float radius = size * 0.5f;
  draw.AddCircleFilled(ToIm(centre), radius, Rgba(backdrop), 64);
  const float r = radius * 0.34f;
  const ImVec2 head(centre.x, centre.y - radius * 0.14f);
  HairBehind(draw, face, head, r);
  // The shoulders: a wide disc below the head, cut off where the backdrop ends.
  const glm::vec2 chest = centre + glm::vec2(0.0f, radius * 0.95f);
  FillDiscInDisc(draw, chest, radius * 0.72f, centre, radius * 0.985f, Rgba(face.shirt * tint));
  draw.AddRectFilled(ImVec2(head.x - r * 0.3f, head.y + r * 0.6f),
                     ImVec2(head.x + r * 0.3f, head.y + r * 1.3f), Rgba(Shade(face.skin, 0.9f)));
  draw.AddCircleFilled(head, r, Rgba(face.skin), 40);
  HairOnTop(draw, face, head, r);
  Features(draw, face, head, r);
  draw.AddCircle(ToIm(centre), radius - 1.0f, Rgba(vec3(1.0f), 0.9f), 64, std::max(2.0f, size * 0.03f));
}

}  // namespace ih::desktop
