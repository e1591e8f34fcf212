#include "desktop/ui/screen_layout.h"

#include <algorithm>

#include "platform/ui/rect_layout.h"

namespace ih::desktop {

float UiScale(glm::vec2 window, float userScale) {
  return std::min(window.x / kReferenceWidth, window.y / kReferenceHeight) * userScale;
}

ScreenRect LayoutRect(const Object& object, glm::vec2 window, float scale) {
  const ScreenRect parent =
      object.Parent() ? LayoutRect(*object.Parent(), window, scale) : ScreenRect{{0.0f, 0.0f}, window};
  const RectLayout* layout = object.Get<RectLayout>();
  if (!layout || layout->stretch) return parent;
  const glm::vec2 size = layout->size * scale;
  // Anchor y counts from the bottom; screen y counts from the top.
  const glm::vec2 anchorPoint{parent.min.x + layout->anchor.x * parent.size.x,
                              parent.min.y + (1.0f - layout->anchor.y) * parent.size.y};
  const glm::vec2 center = anchorPoint + glm::vec2(layout->offset.x, -layout->offset.y) * scale;
  return ScreenRect{center - size * 0.5f, size};
}

}  // namespace ih::desktop
