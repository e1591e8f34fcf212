#pragma once
// Decides what each finger (and the mouse) is doing, from where its press started: a press on
// the on-screen stick steers, a press on the UI is the UI's pointer, and a press anywhere else
// looks around. Fingers are independent, so one thumb can walk while the other looks. Only one
// pointer at a time is the UI's; a second finger landing on the UI meanwhile does nothing.
//
// Coordinates are window pixels with y down. Nothing here knows SDL, so the rules can be tested
// with plain values.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"

namespace ih::desktop {

using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

// What lies under a point at the moment a press starts there.
struct PressContext {
  std::optional<ScreenRect> joystick;       // the stick's rectangle while it is shown
  std::function<bool(glm::vec2)> coversUi;  // whether the UI takes a press at this point
};

// The pointer that the UI sees, as its mouse: where it is and whether it is held.
struct UiPointer {
  bool present = false;  // false: no pointer over the window, so nothing is hovered
  glm::vec2 position{0.0f};
  bool down = false;
};

class PointerRouter {
 public:
  enum class Role { Ui, Joystick, Look, Ignored };

  void Press(PointerId id, glm::vec2 point, const PressContext& context);
  void Drag(PointerId id, glm::vec2 point);
  void Release(PointerId id, glm::vec2 point);
  // The mouse moving with no button held: the UI follows it, so buttons light up under it.
  void Hover(glm::vec2 point);
  // The mouse left the window, or the window lost focus: nothing is held any more.
  void Leave();
  void ReleaseAll();

  std::optional<Role> RoleOf(PointerId id) const;

  // The stick's deflection from its centre, -1..1 with y forward (up the screen); zero when no
  // pointer holds it or the stick is hidden.
  glm::vec2 StickVector(const std::optional<ScreenRect>& joystick) const;
  // Pixels dragged by looking pointers since the last call, x right and y down.
  glm::vec2 TakeLookPixels();
  // The UI pointer for this frame. A press and its release within one frame show as held in
  // this frame and released in the next, so a quick tap still clicks.
  UiPointer TakeUiPointer();

 private:
  struct Held {
    Role role = Role::Ignored;
    glm::vec2 position{0.0f};
  };

  std::map<PointerId, Held> held_;
  std::optional<PointerId> uiOwner_;
  UiPointer ui_;
  bool uiPressUnseen_ = false;
  bool hideUiAfterTake_ = false;
  glm::vec2 lookPixels_{0.0f};
};

}  // namespace ih::desktop
