#pragma once
// Where a widget lands on a screen of any size. Layouts are written in reference pixels of a
// 1920x1080 screen; they scale by the smaller of the two ratios, so nothing is cut off, while
// anchors follow the parent's real rectangle, so corner widgets stay in their corners.
//
// The game's UI lies in an area of the window: all of it, or what a banner ad at an edge leaves.
// The player's UI scale enlarges or shrinks every widget about its anchor; a widget that would
// then be larger than its parent is shrunk to fit, and everything inside it with it. Buttons
// never shrink below what a thumb can hit, but that floor is itself held to the layout's own
// scale, so the layout keeps its proportions on dense phone screens and small windows alike
// (below 640x360 everything simply shrinks together).

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/object.h"

namespace ih::desktop {

inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;
// A thumb needs about this much, in device-independent pixels, to hit a button surely.
inline constexpr float kMinButtonDips = 48.0f;
// ... but no button is made taller for it than this many reference pixels, scaled as the layout
// is: 48 dp on a phone 360 dp tall whose banner takes a twelfth of it. The layouts space the
// rows of their buttons further apart than this.
inline constexpr float kMaxButtonFloor = 160.0f;
// No text is drawn smaller than this, in device-independent pixels...
inline constexpr float kMinTextDips = 12.0f;
// ... nor, where the screen is too small for that, than this many reference pixels, scaled as
// the layout is.
inline constexpr float kMaxTextFloor = 40.0f;
// The height of the game's standard button in reference pixels: a smaller UI scale never takes
// it below the size a thumb can hit, where the screen allows that.
inline constexpr float kStandardButtonHeight = 90.0f;

struct ScreenRect {
  glm::vec2 min{0.0f};  // top-left, in window pixels, y down
  glm::vec2 size{0.0f};
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
  }
  bool Overlaps(const ScreenRect& other) const {
    return min.x < other.min.x + other.size.x && other.min.x < min.x + size.x &&
           min.y < other.min.y + other.size.y && other.min.y < min.y + size.y;
  }
  glm::vec2 Center() const { return min + size * 0.5f; }
};

// Reference pixels to window pixels for this window, times the player's UI scale.
float UiScale(glm::vec2 window, float userScale = 1.0f);

// The smallest side of a button in window pixels, for a display of `density` pixels per
// device-independent pixel, when the UI lies in an area of this size (the window, or what the
// banner leaves of it).
float MinButtonPixels(glm::vec2 area, float density);
// The smallest letters any text of the UI is drawn with, in window pixels, likewise.
float MinTextPixels(glm::vec2 area, float density);

// The area the game's UI lies in and the scale it is drawn at.
struct UiGeometry {
  ScreenRect area;
  float scale = 1.0f;
};

// Where the UI lies in a window: all of it, or beside the banner when one is shown (its
// rectangle) as a strip across the screen.
ScreenRect UiArea(glm::vec2 window, const std::optional<ScreenRect>& banner);

// The UI's geometry in a window, beside the banner when one is shown (its rectangle), at the
// player's UI scale. Below 1 the scale stops where a standard button would fall under
// `minButtonPixels`, unless the area's own fit is smaller still.
UiGeometry GameUiGeometry(glm::vec2 window, const std::optional<ScreenRect>& banner, float userScale,
                          float minButtonPixels);

// A widget's rectangle and the scale its children are laid out at.
struct Placement {
  ScreenRect rect;
  float scale = 1.0f;
};

// The object's placement, through its parents' layouts; the area for an object without one.
// Anchors are given with y up (0 bottom, 1 top), as designers place things. A button comes out
// at least `minButtonPixels` each way, grown about its centre, and moved inside the area when
// growing would push it over an edge.
Placement PlaceWidget(const Object& object, const UiGeometry& geometry, float minButtonPixels = 0.0f);
ScreenRect LayoutRect(const Object& object, const UiGeometry& geometry, float minButtonPixels = 0.0f);
// The same over the whole window.
ScreenRect LayoutRect(const Object& object, glm::vec2 window, float scale, float minButtonPixels = 0.0f);

}  // namespace ih::desktop
