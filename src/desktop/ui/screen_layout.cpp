#include "desktop/ui/screen_layout.h"

#include <algorithm>

#include "platform/ui/rect_layout.h"

namespace ih::desktop {

float UiScale(glm::vec2 window, float userScale) {
  return std::min(window.x / kReferenceWidth, window.y / kReferenceHeight) * userScale;
}

UiGeometry GameUiGeometry(glm::vec2 window, const std::optional<ScreenRect>& banner, float userScale,
                          float minButtonPixels) {
  ScreenRect area{{0.0f, 0.0f}, window};
  if (banner && banner->size.x >= window.x * 0.5f) {
    // A strip across the screen takes its edge; the UI lies beside it, not under it.
    const bool atTop = banner->Center().y < window.y * 0.5f;
    const float strip = std::min(banner->size.y, window.y);
    area.size.y = window.y - strip;
    if (atTop) area.min.y = banner->min.y + strip;
  }
  const float fit = UiScale(area.size);
  float scale = fit * userScale;
  if (userScale < 1.0f) scale = std::max(scale, std::min(fit, minButtonPixels / kStandardButtonHeight));
  return UiGeometry{area, scale};
}

Placement PlaceWidget(const Object& object, const UiGeometry& geometry) {
  const Placement parent =
      object.Parent() ? PlaceWidget(*object.Parent(), geometry) : Placement{geometry.area, geometry.scale};
  const RectLayout* layout = object.Get<RectLayout>();
  if (!layout || layout->stretch) return parent;
  float scale = parent.scale;
  glm::vec2 size = layout->size * scale;
  // A widget larger than its parent (a big UI scale on a small screen) shrinks to fit it.
  if (size.x > parent.rect.size.x || size.y > parent.rect.size.y) {
    const float shrink =
        std::min(parent.rect.size.x / std::max(size.x, 1.0f), parent.rect.size.y / std::max(size.y, 1.0f));
    scale *= shrink;
    size *= shrink;
  }
  // Anchor y counts from the bottom; screen y counts from the top.
  const ScreenRect& frame = parent.rect;
  const glm::vec2 anchorPoint{frame.min.x + layout->anchor.x * frame.size.x,
                              frame.min.y + (1.0f - layout->anchor.y) * frame.size.y};
  const glm::vec2 center = anchorPoint + glm::vec2(layout->offset.x, -layout->offset.y) * parent.scale;
  return Placement{ScreenRect{center - size * 0.5f, size}, scale};
}

ScreenRect LayoutRect(const Object& object, const UiGeometry& geometry) {
  return PlaceWidget(object, geometry).rect;
}

ScreenRect LayoutRect(const Object& object, glm::vec2 window, float scale) {
  return LayoutRect(object, UiGeometry{ScreenRect{{0.0f, 0.0f}, window}, scale});
}

}  // namespace ih::desktop
