// Index: scales; a widget's own size; stacks; LayoutRect.
#include "desktop/ui/screen_layout.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/stack_layout.h"

namespace ih::desktop {

// ---- Scales ----------------------------------------------------------------------------------

float UiScale(glm::vec2 window, float userScale) {
  return std::min(window.x / kReferenceWidth, window.y / kReferenceHeight) * userScale;
}

float MinButtonPixels(glm::vec2 window, float density) {
  return std::min(kMinButtonDips * density, kMaxButtonFloor * UiScale(window));
}

namespace {

// ---- A widget's own size ---------------------------------------------------------------------

bool IsButton(const Object& object) {
  const Button* button = object.Get<Button>();
  return button && button->Enabled();
}

glm::vec2 OwnSize(const Object& object, const RectLayout& layout, float scale, float minButtonPixels) {
  const glm::vec2 size = layout.size * scale;
  return IsButton(object) ? glm::max(size, glm::vec2(minButtonPixels)) : size;
}

ScreenRect Grown(const ScreenRect& rect, glm::vec2 size) {
  return ScreenRect{rect.Center() - size * 0.5f, size};
}

ScreenRect Inside(ScreenRect rect, glm::vec2 window) {
  rect.min = glm::clamp(rect.min, glm::vec2(0.0f), glm::max(window - rect.size, glm::vec2(0.0f)));
  return rect;
}

// ---- Stacks ----------------------------------------------------------------------------------

// The child's place in its parent's stack: the shown children before it fill each column from
// the bottom up; one that no longer fits starts the next column to the left.
ScreenRect StackedRect(const Object& child, const Object& parent, const StackLayout& stack,
                       const ScreenRect& area, float scale, float minButtonPixels) {
  const float spacing = stack.spacing * scale;
  glm::vec2 corner{area.min.x + area.size.x, area.min.y + area.size.y};  // bottom-right, y down
  float columnWidth = 0.0f;
  for (const Object* sibling : parent.Children()) {
    const RectLayout* layout = sibling->Get<RectLayout>();
    if (!layout || (!sibling->ActiveSelf() && sibling != &child)) continue;
    const glm::vec2 size = OwnSize(*sibling, *layout, scale, minButtonPixels);
    const bool columnStarted = corner.y < area.min.y + area.size.y;
    if (columnStarted && corner.y - size.y < area.min.y) {
      corner = {corner.x - columnWidth - spacing, area.min.y + area.size.y};
      columnWidth = 0.0f;
    }
    const ScreenRect placed{{corner.x - size.x, corner.y - size.y}, size};
    if (sibling == &child) return placed;
    corner.y -= size.y + spacing;
    columnWidth = std::max(columnWidth, size.x);
  }
  return area;
}

}  // namespace

// ---- LayoutRect ------------------------------------------------------------------------------

ScreenRect LayoutRect(const Object& object, glm::vec2 window, float scale, float minButtonPixels) {
  const Object* parent = object.Parent();
  const ScreenRect parentRect =
      parent ? LayoutRect(*parent, window, scale, minButtonPixels) : ScreenRect{{0.0f, 0.0f}, window};
  const RectLayout* layout = object.Get<RectLayout>();
  if (!layout || layout->stretch) return parentRect;
  if (const StackLayout* stack = parent ? parent->Get<StackLayout>() : nullptr; stack && stack->Enabled())
    return Inside(StackedRect(object, *parent, *stack, parentRect, scale, minButtonPixels), window);
  const glm::vec2 size = layout->size * scale;
  // Anchor y counts from the bottom; screen y counts from the top.
  const glm::vec2 anchorPoint{parentRect.min.x + layout->anchor.x * parentRect.size.x,
                              parentRect.min.y + (1.0f - layout->anchor.y) * parentRect.size.y};
  const glm::vec2 center = anchorPoint + glm::vec2(layout->offset.x, -layout->offset.y) * scale;
  const ScreenRect placed{center - size * 0.5f, size};
  if (!IsButton(object)) return placed;
  return Inside(Grown(placed, OwnSize(object, *layout, scale, minButtonPixels)), window);
}

}  // namespace ih::desktop
