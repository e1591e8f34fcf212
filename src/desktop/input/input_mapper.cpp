// Index: events; the frame's input.
#include "desktop/input/input_mapper.h"

#include <array>
#include <utility>

namespace ih::desktop {

namespace {

// The device id fills the upper 32 bits and the finger id is mixed into the lower ones, so finger
// 5 on device 2 becomes 0x200000005 and does not collide with finger 5 on device 1.
PointerId FingerPointer(SDL_TouchID touch, SDL_FingerID finger) {
  // Finger ids are only unique on their own device.
  return static_cast<PointerId>((static_cast<std::uint64_t>(touch) << 32) ^
                                static_cast<std::uint64_t>(finger));
}

struct StickKey {
  SDL_Scancode key;
  glm::vec2 direction;
};

// Scancodes name places on the keyboard, so these four keys keep their shape on layouts other than
// QWERTY. Directions have y forward, as PointerRouter::StickVector does, which lets the two be
// added.
constexpr std::array kStickKeys{
    StickKey{SDL_SCANCODE_W, {0.0f, 1.0f}},  StickKey{SDL_SCANCODE_UP, {0.0f, 1.0f}},
    StickKey{SDL_SCANCODE_S, {0.0f, -1.0f}}, StickKey{SDL_SCANCODE_DOWN, {0.0f, -1.0f}},
    StickKey{SDL_SCANCODE_D, {1.0f, 0.0f}},  StickKey{SDL_SCANCODE_RIGHT, {1.0f, 0.0f}},
    StickKey{SDL_SCANCODE_A, {-1.0f, 0.0f}}, StickKey{SDL_SCANCODE_LEFT, {-1.0f, 0.0f}},
};

// Vectors of length 1 or less pass unchanged, so a half-pushed stick stays half pushed and a zero
// vector is never divided by its length.
glm::vec2 ClampToUnit(glm::vec2 v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

}  // namespace

// ---- Events ----------------------------------------------------------------------------------

void InputMapper::Handle(const SDL_Event& event, const InputScreen& screen) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, event.type, screen);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event, screen);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key, screen);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys and buttons released while another window has the focus never reach us.
        held_.clear();
        // This keeps the UI pointer on screen but no longer pressed, while Leave below also hides
        // it. Keys stay held on Leave, because the keyboard focus does not depend on where the
        // mouse is.
        pointers_.ReleaseAll();
      } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
        pointers_.Leave();
      }
      break;
    default:
      break;
  }
}

void InputMapper::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, const InputScreen& screen) {
  const PointerId id = FingerPointer(finger.touchId, finger.fingerId);
  // SDL gives finger positions as fractions of the window, so 0.5 across a window 1280 wide
  // becomes 640, in the same pixels as mouse events.
  const glm::vec2 point{finger.x * screen.window.x, finger.y * screen.window.y};
  if (type == SDL_FINGERDOWN) {
    pointers_.Press(id, point, screen.press);
  } else if (type == SDL_FINGERMOTION) {
    pointers_.Drag(id, point);
  } else {
    pointers_.Release(id, point);
  }
}

void InputMapper::HandleMouse(const SDL_Event& event, const InputScreen& screen) {
  // SDL also reports every touch as a mouse; the finger events have it already.
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    const glm::vec2 point{float(event.motion.x), float(event.motion.y)};
    // The router knows a role for the mouse only while its left button is held. That tells a drag
    // from plain hovering.
    if (pointers_.RoleOf(kMousePointer)) {
      pointers_.Drag(kMousePointer, point);
    } else {
      pointers_.Hover(point);
    }
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const glm::vec2 point{float(button.x), float(button.y)};
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    // Hovering first moves the UI pointer here even when the press turns out to be for the stick
    // or for looking.
    pointers_.Hover(point);
    pointers_.Press(kMousePointer, point, screen.press);
  } else {
    pointers_.Release(kMousePointer, point);
  }
}

void InputMapper::HandleKey(const SDL_KeyboardEvent& key, const InputScreen& screen) {
  const SDL_Scancode code = key.keysym.scancode;
  // Releases are handled before the typing check, so a key that was down when a text field took
  // the keyboard does not stay held for ever.
  if (key.type == SDL_KEYUP) {
    held_.erase(code);
    return;
  }
  if (screen.typing) return;  // the text field takes the keys
  if (key.repeat == 0) pressed_.emplace_back(SDL_GetScancodeName(code));
  // Repeats are inserted too, which is harmless in a set: a key still down when typing ends counts
  // as held again at its next repeat, without being reported as a new press.
  held_.insert(code);
}

// ---- The frame's input -----------------------------------------------------------------------

glm::vec2 InputMapper::KeyStick() const {
  glm::vec2 stick{0.0f};
  for (const StickKey& key : kStickKeys)
    if (held_.contains(key.key)) stick += key.direction;
  // W together with the up arrow sums to 2 and is cut to 1, while W with S cancels to 0. W with D
  // stays at (1, 1) and is shortened by the caller.
  return glm::clamp(stick, glm::vec2(-1.0f), glm::vec2(1.0f));
}

FrameInput InputMapper::TakeFrameInput(const InputScreen& screen) {
  FrameInput input;
  const glm::vec2 keys = screen.typing ? glm::vec2(0.0f) : KeyStick();
  input.move = ClampToUnit(pointers_.StickVector(screen.press.joystick) + keys);
  // Taken before the height is checked, so movement made while the window has no height is dropped
  // instead of turning the view later.
  const glm::vec2 pixels = pointers_.TakeLookPixels();
  if (screen.window.y > 0.0f) {
    // Both axes are divided by the height, so a drag turns equally far either way. At 1000 pixels
    // high a pixel is 0.05 units, and dragging 20 pixels up gives a look of 1.
    const float unitsPerPixel = kLookUnitsPerWindowHeight / screen.window.y;
    input.look = glm::vec2(pixels.x, -pixels.y) * unitsPerPixel;  // dragging up looks up
  }
  // Keys held while typing stay in held_ and are only left out of this frame's input.
  if (!screen.typing)
    for (SDL_Scancode code : held_) input.keysHeld.emplace_back(SDL_GetScancodeName(code));
  return input;
}

std::vector<std::string> InputMapper::TakePressedKeys() {
  return std::exchange(pressed_, {});
}

}  // namespace ih::desktop
