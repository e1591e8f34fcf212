#pragma once
// Turns SDL's events into what the game takes as input: the stick (on-screen or WASD and the
// arrows), the look delta (a drag with a finger or the mouse away from the UI), the keys held,
// and the UI's pointer. Touches are read from SDL's finger events; the mouse events that SDL
// makes up from touches are dropped, so a tap never presses a button twice.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "desktop/input/pointer_router.h"
#include "platform/input/frame_input.h"

namespace ih::desktop {

// A drag across the window's full height turns the view by this many look units; the first-
// person controller's sensitivities make degrees of them. At the standard sensitivity of 2, a
// drag across half a 16:9 screen's width turns the view about half a turn, as players expect.
inline constexpr float kLookUnitsPerWindowHeight = 100.0f;

// What an event needs to know about the screen it lands on.
struct InputScreen {
  glm::vec2 window{0.0f};  // the window's size in the pixels events are given in
  PressContext press;
  bool typing = false;  // a text field has the keyboard: keys are text, not walking
};

class InputMapper {
 public:
  void Handle(const SDL_Event& event, const InputScreen& screen);

  // This frame's input; the look delta is what was dragged since the last call.
  FrameInput TakeFrameInput(const InputScreen& screen);
  UiPointer TakeUiPointer() { return pointers_.TakeUiPointer(); }
  // The names of the keys pressed since the last call (key_names.h), in order, repeats of a
  // held key left out; the front end looks them up in the input map.
  std::vector<std::string> TakePressedKeys();
  const PointerRouter& Pointers() const { return pointers_; }

 private:
  void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, const InputScreen& screen);
  void HandleMouse(const SDL_Event& event, const InputScreen& screen);
  void HandleKey(const SDL_KeyboardEvent& key, const InputScreen& screen);
  glm::vec2 KeyStick() const;

  PointerRouter pointers_;
  std::set<SDL_Scancode> held_;
  std::vector<std::string> pressed_;
};

}  // namespace ih::desktop
