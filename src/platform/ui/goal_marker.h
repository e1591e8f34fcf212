#pragma once
// A marker over something in the world that the player should go to: drawn over it while it is
// in view, and as an arrow on the edge of the screen pointing toward it while it is not (behind
// the player included). The widget's own RectLayout gives the marker's size, its Image its look;
// its place comes from the target, through the drawn camera.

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

// Where the marker for `target` goes for a camera at `eye` looking along `forward` with `up` and
// `right` (unit length), its vertical field of view in degrees, on a screen `aspect` times as
// wide as it is high. Both the marker and the arrow keep `margins` inside the edges.
MarkerPlacement PlaceMarker(glm::vec3 eye, glm::vec3 forward, glm::vec3 up, glm::vec3 right,
                            float fieldOfView, float aspect, glm::vec3 target, const ScreenMargins& margins);

// The same for the drawn camera of `world`; off screen pointing down when no camera is drawn.
MarkerPlacement PlaceMarker(const World& world, float aspect, glm::vec3 target, const ScreenMargins& margins);

}  // namespace ih
