// Index: scales; a widget's own size; stacks; the UI's area; PlaceWidget.
#include "desktop/ui/screen_layout.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/stack_layout.h"

namespace ih::desktop {

// ---- Scales ----------------------------------------------------------------------------------

float UiScale(glm::vec2 window, float userScale) {
  // The smaller ratio wins, so the reference screen fits both ways: a 2400x1080 window gives
  // min(1.25, 1) = 1, a 1280x1080 one min(0.67, 1) = 0.67.
  return std::min(window.x / kReferenceWidth, window.y / kReferenceHeight) * userScale;
}

// The player's UI scale is left out on purpose of the formula, so changing it does not move the
// floor. At density 3 on a 2400x1080 area the 144 pixels for a thumb are held to 97; at density 1
// on 1920x1080 the floor is 48.
float MinButtonPixels(glm::vec2 area, float density) {
  return std::min(kMinButtonDips * density, kMaxButtonFloor * UiScale(area));
}

float MinTextPixels(glm::vec2 area, float density) {
  return std::min(kMinTextDips * density, kMaxTextFloor * UiScale(area));
}

namespace {

// ---- A widget's own size ---------------------------------------------------------------------

// Buttons and text fields: what a thumb presses.
bool IsButton(const Object& object) {
  const Button* button = object.Get<Button>();
  const InputField* field = object.Get<InputField>();
  return (button && button->Enabled()) || (field && field->Enabled());
}

// The floor applies to each side by itself, so a 40x200 button with a floor of 48 becomes 48x200.
// A disabled button keeps its plain size.
glm::vec2 OwnSize(const Object& object, const RectLayout& layout, float scale, float minButtonPixels) {
  const glm::vec2 size = layout.size * scale;
  return IsButton(object) ? glm::max(size, glm::vec2(minButtonPixels)) : size;
}

ScreenRect Grown(const ScreenRect& rect, glm::vec2 size) {
  return ScreenRect{rect.Center() - size * 0.5f, size};
}

// Moves the rectangle without resizing it. The inner max keeps the clamp's upper bound from
// falling below its lower one: a rectangle larger than the area is pinned to the area's top-left
// corner and runs over the far side.
ScreenRect Inside(ScreenRect rect, const ScreenRect& area) {
  rect.min = glm::clamp(rect.min, area.min, area.min + glm::max(area.size - rect.size, glm::vec2(0.0f)));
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
    // Hidden siblings take no room, so the stack closes up over them. The child asked for is
    // measured even when it is inactive itself, so it still gets a place.
    if (!layout || (!sibling->ActiveSelf() && sibling != &child)) continue;
    const glm::vec2 size = OwnSize(*sibling, *layout, scale, minButtonPixels);
    // Until a child stands in the column there is no wrapping, so one taller than the whole area
    // is placed anyway instead of leaving an empty column. In an area 400 high with spacing 10,
    // children 150 high end at 400 and 240; the third would end at 80 and reach -70, so it starts
    // the next column.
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
  // Reached only when the loop did not meet the child among the parent's children with a layout.
  return area;
}

// The child's kept place in a stack whose children all share one size: places fill each column
// from the bottom up, as many as fit, then the next column to the left.
ScreenRect KeptPlaceRect(const Object& child, const StackLayout& stack, const ScreenRect& area, float scale,
                         float minButtonPixels) {
  const RectLayout* layout = child.Get<RectLayout>();
  if (!layout) return area;
  const glm::vec2 cell = OwnSize(child, *layout, scale, minButtonPixels);
  const float spacing = stack.spacing * scale;
  const int rows = std::max(1, static_cast<int>((area.size.y + spacing) / (cell.y + spacing)));
  const int place = stack.PlaceOf(child);
  const int column = place / rows, row = place % rows;
  const glm::vec2 corner{area.min.x + area.size.x - static_cast<float>(column) * (cell.x + spacing),
                         area.min.y + area.size.y - static_cast<float>(row) * (cell.y + spacing)};
  return ScreenRect{corner - cell, cell};
}

}  // namespace

// ---- The UI's area ---------------------------------------------------------------------------

ScreenRect UiArea(glm::vec2 window, const std::optional<ScreenRect>& banner) {
  ScreenRect area{{0.0f, 0.0f}, window};
  // A banner narrower than half the window takes no room from the UI, which then keeps the whole
  // window.
  if (banner && banner->size.x >= window.x * 0.5f) {
    // A strip across the screen takes its edge; the UI lies beside it, not under it.
    const bool atTop = banner->Center().y < window.y * 0.5f;
    // Held to the window's height so that the area's height cannot go below zero.
    const float strip = std::min(banner->size.y, window.y);
    area.size.y = window.y - strip;
    if (atTop) area.min.y = banner->min.y + strip;
  }
  return area;
}

UiGeometry GameUiGeometry(glm::vec2 window, const std::optional<ScreenRect>& banner, float userScale,
                          float minButtonPixels) {
  const ScreenRect area = UiArea(window, banner);
  const float fit = UiScale(area.size);
  float scale = fit * userScale;
  // With a fit of 1, a user scale of 0.5 and a floor of 48 pixels, the scale stops at 48 / 90 =
  // 0.53. Taking the min with the fit keeps this stop from enlarging the UI beyond its normal
  // size.
  if (userScale < 1.0f) scale = std::max(scale, std::min(fit, minButtonPixels / kStandardButtonHeight));
  return UiGeometry{area, scale};
}

// ---- PlaceWidget -----------------------------------------------------------------------------

Placement PlaceWidget(const Object& object, const UiGeometry& geometry, float minButtonPixels) {
  const Object* parent = object.Parent();
  const Placement outer =
      parent ? PlaceWidget(*parent, geometry, minButtonPixels) : Placement{geometry.area, geometry.scale};
  const RectLayout* layout = object.Get<RectLayout>();
  if (!layout || layout->stretch) return outer;
  if (const StackLayout* stack = parent ? parent->Get<StackLayout>() : nullptr; stack && stack->Enabled()) {
    const ScreenRect stacked =
        stack->keepPlaces ? KeptPlaceRect(object, *stack, outer.rect, outer.scale, minButtonPixels)
                          : StackedRect(object, *parent, *stack, outer.rect, outer.scale, minButtonPixels);
    return Placement{Inside(stacked, geometry.area), outer.scale};
  }
  float scale = outer.scale;
  glm::vec2 size = layout->size * scale;
  // A widget larger than its parent (a big UI scale on a small screen) shrinks to fit it.
  if (size.x > outer.rect.size.x || size.y > outer.rect.size.y) {
    const float shrink =
        std::min(outer.rect.size.x / std::max(size.x, 1.0f), outer.rect.size.y / std::max(size.y, 1.0f));
    scale *= shrink;
    size *= shrink;
  }
  // Anchor y counts from the bottom; screen y counts from the top.
  const ScreenRect& frame = outer.rect;
  const glm::vec2 anchorPoint{frame.min.x + layout->anchor.x * frame.size.x,
                              frame.min.y + (1.0f - layout->anchor.y) * frame.size.y};
  const glm::vec2 center = anchorPoint + glm::vec2(layout->offset.x, -layout->offset.y) * outer.scale;
  const ScreenRect placed{center - size * 0.5f, size};
  if (!IsButton(object)) return Placement{placed, scale};
  return Placement{Inside(Grown(placed, glm::max(size, glm::vec2(minButtonPixels))), geometry.area), scale};
}

ScreenRect LayoutRect(const Object& object, const UiGeometry& geometry, float minButtonPixels) {
  return PlaceWidget(object, geometry, minButtonPixels).rect;
}

ScreenRect LayoutRect(const Object& object, glm::vec2 window, float scale, float minButtonPixels) {
  return LayoutRect(object, UiGeometry{ScreenRect{{0.0f, 0.0f}, window}, scale}, minButtonPixels);
}

}  // namespace ih::desktop
