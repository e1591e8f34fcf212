#include "desktop/ui/ui_marker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "desktop/ui/screen_layout.h"
#include "desktop/ui/screen_sprite.h"
#include "desktop/ui/ui_elements.h"
#include "desktop/ui/ui_paint.h"
#include "desktop/ui/ui_sprites.h"
#include "platform/ui/goal_marker.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"

namespace ih::desktop {

namespace {

// Clear of the HUD at the top (its rows, the objective line and the notification strip) and of
// the stick and the buttons at the bottom.
constexpr ScreenMargins kMargins{0.07f, 0.32f, 0.07f, 0.1f};
// An arrow on the side edges also keeps clear of the columns of buttons there (the HUD's on the
// left, the context buttons on the right), so it never sits on a button it has nothing to do with.
constexpr ScreenMargins kArrowMargins{0.44f, 0.32f, 0.3f, 0.1f};
constexpr glm::vec3 kArrowColour{1.0f, 0.84f, 0.18f};

glm::vec2 Rotated(glm::vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A round plate with an arrow on it pointing along `angle`, nudged outward in time: a long head
// on a shaft, so which way it points reads at a glance whatever the angle.
void DrawEdgeArrow(ImDrawList& draw, glm::vec2 centre, float size, float angle, glm::vec3 tint, float scale,
                   double seconds) {
  const float radius = size * 0.5f;
  const glm::vec2 nudge = Rotated({radius * 0.12f * float(std::sin(seconds * 6.0)), 0.0f}, angle);
  const glm::vec2 at = centre + nudge;
  const glm::vec3 colour = kArrowColour * tint;
  draw.AddCircleFilled(paint::ToIm(at), radius, paint::Rgba(glm::vec3(0.0f), 0.45f), 40);
  draw.AddCircle(paint::ToIm(at), radius, paint::Rgba(colour, 0.9f), 40, std::max(1.5f, 4.0f * scale));
  auto point = [&](float x, float y) { return paint::ToIm(at + Rotated({x * radius, y * radius}, angle)); };
  // Clockwise on screen, as ImGui's filled shapes want their points.
  const std::array<ImVec2, 3> head{point(0.78f, 0.0f), point(0.05f, 0.52f), point(0.05f, -0.52f)};
  const std::array<ImVec2, 4> shaft{point(0.1f, 0.2f), point(-0.68f, 0.2f), point(-0.68f, -0.2f),
                                    point(0.1f, -0.2f)};
  draw.AddConvexPolyFilled(head.data(), int(head.size()), paint::Rgba(colour));
  draw.AddConvexPolyFilled(shaft.data(), int(shaft.size()), paint::Rgba(colour));
}

}  // namespace

void DrawGoalMarkers(ImDrawList& draw, const World& world, glm::vec2 window, float scale, double seconds) {
  if (window.x <= 0.0f || window.y <= 0.0f) return;
  const float aspect = window.x / window.y;
  for (const auto& object : world.Objects()) {
    if (object->IsDestroyed() || !object->ActiveInScene()) continue;
    const GoalMarker* marker = EnabledWidget<GoalMarker>(*object);
    const Image* image = EnabledWidget<Image>(*object);
    if (!marker || !marker->target || !image) continue;
    const RectLayout* layout = object->Get<RectLayout>();
    const glm::vec2 size = (layout ? layout->size : glm::vec2(100.0f)) * scale;
    const std::optional<MarkerView> view = ViewOf(world, aspect);
    if (!view) return;
    MarkerPlacement placed = PlaceMarker(*view, marker->target->Position(), marker->height, kMargins);
    if (!placed.onScreen)
      placed = PlaceMarker(*view, marker->target->Position(), marker->height, kArrowMargins);
    glm::vec2 point = placed.point * window;
    if (placed.onScreen) {
      // The marker hangs above its point: all of it stays below the top margin.
      point.y = std::max(point.y, kMargins.top * window.y + size.y);
      // Its tip just over the goal.
      const SpriteContext context{scale, seconds, glm::vec2(0.0f), nullptr, 1.0f};
      DrawSprite(draw, *image, ScreenSpriteOf(world, image->sprite),
                 ScreenRect{point - glm::vec2(size.x * 0.5f, size.y), size}, context);
    } else {
      DrawEdgeArrow(draw, point, std::min(size.x, size.y), placed.angle, image->color, scale, seconds);
    }
  }
}

}  // namespace ih::desktop
