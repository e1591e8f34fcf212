/*
 * Keeps one entry for each pressed pointer, with the role chosen at its press and its last
 * position. Later drags and the release are interpreted by that stored role, whatever lies under
 * the pointer by then. Look movement and the UI pointer build up between frames and are collected
 * by the Take methods, which change state and so belong once in a frame. StickVector only reads.
 */
#include "desktop/input/pointer_router.h"

namespace ih::desktop {

void PointerRouter::Press(PointerId id, glm::vec2 point, const PressContext& context) {
  Held held{Role::Look, point};
  // The stick is tested before the UI, so it wins where the two overlap.
  if (context.joystick && context.joystick->Contains(point)) {
    held.role = Role::Joystick;
  } else if (context.coversUi && context.coversUi(point)) {
    held.role = uiOwner_ ? Role::Ignored : Role::Ui;
  }
  held_[id] = held;
  if (held.role != Role::Ui) return;
  uiOwner_ = id;
  ui_ = UiPointer{true, point, true};
  uiPressUnseen_ = true;
  hideUiAfterTake_ = false;
}

void PointerRouter::Drag(PointerId id, glm::vec2 point) {
  const auto found = held_.find(id);
  if (found == held_.end()) return;
  Held& held = found->second;
  // The step is measured from the stored position, so this must run before that is updated: going
  // from (100, 50) to (110, 45) adds (10, -5).
  if (held.role == Role::Look) lookPixels_ += point - held.position;
  if (held.role == Role::Ui) ui_.position = point;
  held.position = point;
}

void PointerRouter::Release(PointerId id, glm::vec2 point) {
  // Applies the last movement first, so the distance between the final drag and the release is not
  // lost.
  Drag(id, point);
  const auto found = held_.find(id);
  if (found == held_.end()) return;
  if (found->second.role == Role::Ui) {
    ui_.down = false;
    uiOwner_.reset();
    // A finger lifted is gone from the screen; the mouse stays where it is.
    hideUiAfterTake_ = id != kMousePointer;
  }
  held_.erase(found);
}

void PointerRouter::Hover(glm::vec2 point) {
  if (uiOwner_) return;  // a finger on the UI keeps the UI's pointer
  ui_.present = true;
  ui_.position = point;
  hideUiAfterTake_ = false;
}

void PointerRouter::Leave() {
  ReleaseAll();
  ui_.present = false;
}

// Later drags and releases of the forgotten pointers find no entry and do nothing. A tap not yet
// shown to the UI is dropped, but look pixels already gathered are kept.
void PointerRouter::ReleaseAll() {
  held_.clear();
  uiOwner_.reset();
  ui_.down = false;
  uiPressUnseen_ = false;
}

std::optional<PointerRouter::Role> PointerRouter::RoleOf(PointerId id) const {
  const auto found = held_.find(id);
  if (found == held_.end()) return std::nullopt;
  return found->second.role;
}

glm::vec2 PointerRouter::StickVector(const std::optional<ScreenRect>& joystick) const {
  if (!joystick || joystick->size.x <= 0.0f || joystick->size.y <= 0.0f) return glm::vec2(0.0f);
  for (const auto& [id, held] : held_) {
    if (held.role != Role::Joystick) continue;
    // Measured in half sizes of the rectangle: 50 pixels right of the centre of a stick 200 wide
    // gives 0.5. A thumb that slides outside is held to length 1.
    const glm::vec2 offset = (held.position - joystick->Center()) / (joystick->size * 0.5f);
    glm::vec2 stick{offset.x, -offset.y};  // the screen's y runs down, forward is up
    const float length = glm::length(stick);
    if (length > 1.0f) stick /= length;
    return stick;
  }
  return glm::vec2(0.0f);
}

glm::vec2 PointerRouter::TakeLookPixels() {
  const glm::vec2 pixels = lookPixels_;
  lookPixels_ = glm::vec2(0.0f);
  return pixels;
}

UiPointer PointerRouter::TakeUiPointer() {
  UiPointer shown = ui_;
  shown.down = ui_.down || uiPressUnseen_;
  uiPressUnseen_ = false;
  // After a quick tap the first call reports the pointer down, the second reports it up and hides
  // it, and the third finds it absent.
  if (hideUiAfterTake_ && !shown.down) {
    // The release is shown at the finger's last place, then the pointer goes.
    ui_.present = false;
    hideUiAfterTake_ = false;
  }
  return shown;
}

}  // namespace ih::desktop
