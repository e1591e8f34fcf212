#pragma once
// A marker over something in the world that the player should go to: drawn over it while it is
// in view, and as an arrow on the edge of the screen pointing toward it while it is not (behind
// the player included). The widget's own RectLayout gives the marker's size, its Image its look;
// its place comes from the target, through the drawn camera.

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/object.h"

namespace ih {

class GoalMarker : public ComponentOf<GoalMarker> {
 public:
  static constexpr const char* kTypeName = "GoalMarker";
  Ref<Object> target;   // empty: nothing to point at, nothing drawn
  float height = 2.0f;  // metres above the target's position where the marker floats

  void Fields(FieldVisitor& v) override;
};

// How far inside each edge markers and arrows keep, in shares of the screen's height, so they
// stay clear of the HUD along the top and the controls along the bottom.
struct ScreenMargins {
  float left = 0.08f;
  float top = 0.08f;
  float right = 0.08f;
  float bottom = 0.08f;
};

// Where a marker goes on a screen, in shares of its size from the top-left corner (y down).
struct MarkerPlacement {
  bool onScreen = false;  // over the target; otherwise on the edge, pointing toward it
  glm::vec2 point{0.5f};
  float angle = 0.0f;  // radians on screen, 0 pointing right, a quarter turn pointing down
};

// A camera as markers see it: where it is, its unit axes, and its vertical field of view in
// degrees, on a screen `aspect` times as wide as it is high.
struct MarkerView {
  glm::vec3 eye{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;
  float aspect = 16.0f / 9.0f;
};

// Where the marker `height` metres over `target` goes. While the target is in view the marker
// is too, over it, held inside the margins when the point over it lies beyond them; otherwise an
// arrow on the edge points toward it. Both keep `margins` inside the edges.
MarkerPlacement PlaceMarker(const MarkerView& view, glm::vec3 target, float height,
                            const ScreenMargins& margins);

// The drawn camera of `world`, on a screen of this aspect; empty when no camera is drawn.
std::optional<MarkerView> ViewOf(const World& world, float aspect);

}  // namespace ih
