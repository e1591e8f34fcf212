/*
 * Checks how InputMapper turns SDL events into walking, looking, held and pressed keys, and the
 * UI's pointer. Each test builds events by hand and passes them to Handle together with an
 * InputScreen, which says where the stick lies, what the UI covers and whether the player is
 * typing; it then takes the outcome with one of the Take methods. Nothing goes through SDL's event
 * queue, so no window is needed. A mapper remembers keys and fingers between events, so each case
 * starts with a new one.
 */
#include "desktop/input/input_mapper.h"
#include "menu/player_preferences.h"
#include "platform/input/key_names.h"

#include <gtest/gtest.h>

namespace ih::desktop {
namespace {

const glm::vec2 kWindow{800.0f, 500.0f};

// A window with the stick in its bottom left corner, 100 pixels square, and UI across the top 50
// pixels. A press elsewhere is free to be a look.
InputScreen Screen(bool typing = false) {
  InputScreen screen;
  screen.window = kWindow;
  screen.press.joystick = ScreenRect{{0.0f, 400.0f}, {100.0f, 100.0f}};
  screen.press.coversUi = [](glm::vec2 p) { return p.y < 50.0f; };
  screen.typing = typing;
  return screen;
}

SDL_Event Key(Uint32 type, SDL_Scancode code) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  // Only the scancode is filled in, so the tests hold only if the mapper knows keys by it and not
  // by keysym.sym.
  event.key.keysym.scancode = code;
  return event;
}

// x and y are fractions of the window, as SDL reports touches; MouseButton below takes pixels.
SDL_Event Finger(Uint32 type, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = 4;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which) {
  SDL_Event event{};
  event.type = type;
  event.button.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

TEST(InputMapper, WasdAndTheArrowsWalk) {
  struct Case {
    std::vector<SDL_Scancode> keys;
    glm::vec2 move;
  };
  // Opposite keys cancel out, and a diagonal keeps the length of a full stick: W with D gives
  // about 0.707 each way, not 1 and 1.
  const Case cases[] = {
      {{SDL_SCANCODE_W}, {0.0f, 1.0f}},
      {{SDL_SCANCODE_DOWN}, {0.0f, -1.0f}},
      {{SDL_SCANCODE_A, SDL_SCANCODE_LEFT}, {-1.0f, 0.0f}},  // two keys one way are one full stick
      {{SDL_SCANCODE_W, SDL_SCANCODE_S}, {0.0f, 0.0f}},
      {{SDL_SCANCODE_W, SDL_SCANCODE_D}, glm::normalize(glm::vec2(1.0f, 1.0f))},
  };
  for (const Case& c : cases) {
    InputMapper mapper;
    for (SDL_Scancode key : c.keys) mapper.Handle(Key(SDL_KEYDOWN, key), Screen());
    const FrameInput input = mapper.TakeFrameInput(Screen());
    EXPECT_NEAR(input.move.x, c.move.x, 1e-5f);
    EXPECT_NEAR(input.move.y, c.move.y, 1e-5f);
  }
}

TEST(InputMapper, KeysHeldAreNamedAndReleased) {
  InputMapper mapper;
  mapper.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_E), Screen());
  EXPECT_TRUE(mapper.TakeFrameInput(Screen()).IsHeld("E"));
  mapper.Handle(Key(SDL_KEYUP, SDL_SCANCODE_E), Screen());
  EXPECT_FALSE(mapper.TakeFrameInput(Screen()).IsHeld("E"));
}

TEST(InputMapper, WhileTypingKeysAreTextNotWalking) {
  InputMapper mapper;
  mapper.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W), Screen(true));
  mapper.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), Screen(true));
  EXPECT_EQ(mapper.TakeFrameInput(Screen(true)).move, glm::vec2(0.0f));
  EXPECT_TRUE(mapper.TakePressedKeys().empty());
}

TEST(InputMapper, APressCountsOnceByTheKeysName) {
  InputMapper mapper;
  SDL_Event escape = Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  mapper.Handle(escape, Screen());
  escape.key.repeat = 1;  // held down: the system repeats it
  mapper.Handle(escape, Screen());
  mapper.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_P), Screen());
  EXPECT_EQ(mapper.TakePressedKeys(), (std::vector<std::string>{"Escape", "P"}));
  // Taking the presses empties the list, so no press is acted on in two frames.
  EXPECT_TRUE(mapper.TakePressedKeys().empty());
}

// The input map names keys as the engine does; SDL must know every one of those names, or a
// key bound in assets/input.json could never be pressed.
TEST(InputMapper, EveryKeyNameTheInputMapAcceptsIsAKeyOfTheDevice) {
  for (const std::string& name : KeyNames()) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    ASSERT_NE(code, SDL_SCANCODE_UNKNOWN) << name;
    // SDL finds names whatever their case, so a name in other letters would pass the lookup above
    // and still not match the one reported for a press.
    EXPECT_EQ(SDL_GetScancodeName(code), name) << "pressed keys are reported by this name";
  }
}

TEST(InputMapper, AFingerDragLooksInLookUnits) {
  InputMapper mapper;
  mapper.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Screen());
  mapper.Handle(Finger(SDL_FINGERMOTION, 0.6f, 0.4f), Screen());  // right 80 px, up 50 px
  const FrameInput input = mapper.TakeFrameInput(Screen());
  // Both axes are scaled by the window's height alone, so the same distance in pixels turns as far
  // sideways as up or down.
  const float unitsPerPixel = kLookUnitsPerWindowHeight / kWindow.y;
  EXPECT_NEAR(input.look.x, 80.0f * unitsPerPixel, 1e-3f);
  // Dragging up makes the event's y smaller, yet the look is positive: the mapper turns the axis
  // round.
  EXPECT_NEAR(input.look.y, 50.0f * unitsPerPixel, 1e-3f);
}

TEST(InputMapper, AtTheStandardSensitivityAHalfScreenDragIsAboutAHalfTurn) {
  const glm::vec2 phone{1280.0f, 720.0f};
  InputScreen screen = Screen();
  screen.window = phone;
  // With no stick on the screen, the drag can only be a look.
  screen.press.joystick.reset();
  InputMapper mapper;
  mapper.Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.5f), screen);
  mapper.Handle(Finger(SDL_FINGERMOTION, 0.75f, 0.5f), screen);
  // Look units times the sensitivity give degrees. The drag is 640 pixels, half the width, on a
  // window 720 high.
  const float degrees = mapper.TakeFrameInput(screen).look.x * preferences::kDefaultLook;
  EXPECT_NEAR(degrees, 180.0f, 10.0f);
}

TEST(InputMapper, AFingerOnTheStickWalks) {
  InputMapper mapper;
  // The point (50, 410) is 40 pixels above the stick's centre, 0.8 of the way to its top edge.
  mapper.Handle(Finger(SDL_FINGERDOWN, 50.0f / kWindow.x, 410.0f / kWindow.y), Screen());
  EXPECT_GT(mapper.TakeFrameInput(Screen()).move.y, 0.7f);
}

TEST(InputMapper, TheMouseCopiesOfTouchesAreDropped) {
  InputMapper mapper;
  // SDL marks the mouse events it makes up from touches with this id. Taking them too would press
  // twice for one finger. The point lies in the strip the UI covers.
  mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20, SDL_TOUCH_MOUSEID), Screen());
  EXPECT_FALSE(mapper.TakeUiPointer().down);
  mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20, 0), Screen());
  const UiPointer pointer = mapper.TakeUiPointer();
  EXPECT_TRUE(pointer.down);
  EXPECT_EQ(pointer.position, glm::vec2(100.0f, 20.0f));
}

TEST(InputMapper, LosingTheFocusLetsEverythingGo) {
  InputMapper mapper;
  mapper.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W), Screen());
  // This is (40, 425) in pixels, on the stick, so a key and a finger both push when the focus
  // goes, and both have to be let go.
  mapper.Handle(Finger(SDL_FINGERDOWN, 0.05f, 0.85f), Screen());
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  mapper.Handle(focus, Screen());
  EXPECT_EQ(mapper.TakeFrameInput(Screen()).move, glm::vec2(0.0f));
}

}  // namespace
}  // namespace ih::desktop
