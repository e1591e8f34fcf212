#include "desktop/ui/ui_elements.h"

#include <algorithm>
#include <string_view>

#include "desktop/ui/screen_sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/text.h"

namespace ih::desktop {

namespace {

// Panels are the only images that stop a press: bars, icons and the fade let it through.
constexpr std::string_view kPanelLook = "panel";

struct Collector {
  UiGeometry geometry;
  float minButtonPixels;
  std::vector<UiElement>& out;

  void Visit(Object& object) const {
    if (object.IsDestroyed() || !object.ActiveInScene()) return;
    if (const RectLayout* layout = EnabledWidget<RectLayout>(object)) Add(object, *layout);
    for (Object* child : object.Children()) Visit(*child);
  }

  void Add(Object& object, const RectLayout& layout) const {
    const Image* image = EnabledWidget<Image>(object);
    const bool button = EnabledWidget<Button>(object) != nullptr;
    const bool field = EnabledWidget<InputField>(object) != nullptr;
    if (!image && !button && !field && !EnabledWidget<Text>(object)) return;
    UiElement element;
    element.object = &object;
    const Placement placement = PlaceWidget(object, geometry);
    element.rect = placement.rect;
    element.scale = placement.scale;
    element.stretched = layout.stretch;
    element.takesPointer =
        button || field || (image && ScreenSpriteOf(object.GetWorld(), image->sprite).look == kPanelLook);
    if (button) element.rect = AtLeast(element.rect, minButtonPixels);
    out.push_back(element);
  }

  static ScreenRect AtLeast(const ScreenRect& rect, float side) {
    const glm::vec2 size = glm::max(rect.size, glm::vec2(side));
    return ScreenRect{rect.Center() - size * 0.5f, size};
  }
};

int OrderOf(const Object& root) {
  const RectLayout* layout = EnabledWidget<RectLayout>(root);
  return layout ? layout->order : 0;
}

}  // namespace

std::vector<UiElement> CollectUiElements(const World& world, const UiGeometry& geometry,
                                         float minButtonPixels) {
  std::vector<Object*> roots;
  for (const auto& object : world.Objects())
    if (!object->Parent()) roots.push_back(object.get());
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Object* a, const Object* b) { return OrderOf(*a) < OrderOf(*b); });
  std::vector<UiElement> elements;
  const Collector collector{geometry, minButtonPixels, elements};
  for (Object* root : roots) collector.Visit(*root);
  return elements;
}

std::vector<UiElement> CollectUiElements(const World& world, glm::vec2 window, float scale,
                                         float minButtonPixels) {
  return CollectUiElements(world, UiGeometry{ScreenRect{{0.0f, 0.0f}, window}, scale}, minButtonPixels);
}

const UiElement* TopMostAt(const std::vector<UiElement>& elements, glm::vec2 point) {
  const auto top = std::find_if(elements.rbegin(), elements.rend(), [point](const UiElement& element) {
    return element.takesPointer && element.rect.Contains(point);
  });
  return top == elements.rend() ? nullptr : &*top;
}

}  // namespace ih::desktop
