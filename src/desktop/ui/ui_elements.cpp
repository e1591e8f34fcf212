/*
 * Walks the world's object trees and flattens them into a list in drawing order, then answers
 * which entry takes a press by searching that list from its end. Roots are sorted by layer; each
 * tree is then walked depth first, handing the layer down, while PlaceWidget supplies each entry's
 * rectangle and scale. The top modal's order is read once before the walk, so every entry is
 * judged against the same one.
 */
#include "desktop/ui/ui_elements.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "desktop/ui/screen_sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/goal_marker.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layer.h"

namespace ih::desktop {

namespace {

// Panels are the only images that stop a press: bars, icons and the fade let it through.
constexpr std::string_view kPanelLook = "panel";

struct Collector {
  UiGeometry geometry;
  float minButtonPixels;
  std::optional<int> topModal;
  // Refers to the caller's vector, which must outlive the collector.
  std::vector<UiElement>& out;

  void Visit(Object& object, int layer) const {
    if (object.IsDestroyed() || !object.ActiveInScene()) return;
    // A layer found here replaces the inherited one for this object and everything below it, until
    // a descendant has its own.
    if (const UiLayer* own = object.Get<UiLayer>()) layer = own->order;
    // Without an enabled layout the object itself is left out, but its children are still visited.
    if (const RectLayout* layout = EnabledWidget<RectLayout>(object)) Add(object, *layout, layer);
    for (Object* child : object.Children()) Visit(*child, layer);
  }

  void Add(Object& object, const RectLayout& layout, int layer) const {
    const Image* image = EnabledWidget<Image>(object);
    const bool button = EnabledWidget<Button>(object) != nullptr;
    const bool field = EnabledWidget<InputField>(object) != nullptr;
    if (!image && !button && !field && !EnabledWidget<Text>(object)) return;
    // Goal markers are placed by their target in the world, not by their layout.
    if (EnabledWidget<GoalMarker>(object)) return;
    UiElement element;
    element.object = &object;
    const Placement placement = PlaceWidget(object, geometry, minButtonPixels);
    element.rect = placement.rect;
    element.scale = placement.scale;
    element.stretched = layout.stretch;
    element.takesPointer =
        button || field || (image && ScreenSpriteOf(object.GetWorld(), image->sprite).look == kPanelLook);
    element.layer = layer;
    // Strictly lower: with the top modal at order 10, layer 5 is blocked, while the modal's own
    // layer 10 and a layer 12 still take presses.
    element.blocked = topModal && layer < *topModal;
    out.push_back(element);
  }
};

}  // namespace

std::vector<UiElement> CollectUiElements(const World& world, const UiGeometry& geometry,
                                         float minButtonPixels) {
  std::vector<Object*> roots;
  for (const auto& object : world.Objects())
    if (!object->Parent()) roots.push_back(object.get());
  // The sort must be stable: roots with equal order keep the order the world lists them in, and
  // that decides which lies on top.
  std::stable_sort(roots.begin(), roots.end(), [](const Object* a, const Object* b) {
    return UiStack::LayerOrder(*a) < UiStack::LayerOrder(*b);
  });
  std::vector<UiElement> elements;
  const Collector collector{geometry, minButtonPixels, world.Ui().TopModalOrder(), elements};
  for (Object* root : roots) collector.Visit(*root, UiStack::LayerOrder(*root));
  return elements;
}

std::vector<UiElement> CollectUiElements(const World& world, glm::vec2 window, float scale,
                                         float minButtonPixels) {
  return CollectUiElements(world, UiGeometry{ScreenRect{{0.0f, 0.0f}, window}, scale}, minButtonPixels);
}

const UiElement* TopMostAt(const std::vector<UiElement>& elements, glm::vec2 point) {
  // Searching backwards meets the last drawn element first. Blocked elements and those that take
  // no pointer are passed over, so a press can reach a button beneath an icon.
  const auto top = std::find_if(elements.rbegin(), elements.rend(), [point](const UiElement& element) {
    return element.takesPointer && !element.blocked && element.rect.Contains(point);
  });
  // The pointer leads into the caller's vector and holds only while that vector lives unchanged.
  return top == elements.rend() ? nullptr : &*top;
}

}  // namespace ih::desktop
