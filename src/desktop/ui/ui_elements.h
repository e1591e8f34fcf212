#pragma once
// The UI tree flattened for one frame: every shown widget with its rectangle, in the order it is
// drawn (roots by their layer's order, in creation order within a layer, each followed by its
// children), so a later entry lies on top of an earlier one. Drawing, click routing and Covers
// all read the same list, so what the player sees on top is what takes the press.

#include <vector>

#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"
#include "platform/core/world.h"

namespace ih::desktop {

struct UiElement {
  Object* object = nullptr;  // valid for the frame it was collected in only
  ScreenRect rect;           // buttons grown to the smallest size a thumb can hit
  float scale = 1.0f;        // reference pixels to window pixels for this widget's texts
  bool stretched = false;    // fills its parent: a canvas or a full-screen overlay
  // A button, a text field or a panel: a press here belongs to the UI, and nothing drawn
  // earlier under it gets the press.
  bool takesPointer = false;
  int layer = 0;         // the order of the layer it is drawn on
  bool blocked = false;  // an open modal panel on a higher layer lies over it: it takes nothing
};

// Objects with a layout and a shown widget (Image, Text, Button or InputField). A button smaller
// than `minButtonPixels` either way grows about its centre to that size.
std::vector<UiElement> CollectUiElements(const World& world, const UiGeometry& geometry,
                                         float minButtonPixels);
// The same over the whole window at one scale.
std::vector<UiElement> CollectUiElements(const World& world, glm::vec2 window, float scale,
                                         float minButtonPixels);

// The top-most element that takes the pointer at this point and is not blocked; null when no
// widget takes the press (it is the game's, unless a modal panel's backdrop takes it).
const UiElement* TopMostAt(const std::vector<UiElement>& elements, glm::vec2 point);

// The component when the object has it and it is enabled; a disabled widget is not drawn.
template <class T>
T* EnabledWidget(const Object& object) {
  T* widget = object.Get<T>();
  return widget && widget->Enabled() ? widget : nullptr;
}

}  // namespace ih::desktop
