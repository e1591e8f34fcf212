#include "desktop/web/browser_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ih::desktop::web {

namespace {
// ImGui reads whether a key is down once a frame, so a key pressed for the page is let go of
// only in the next frame.
SDL_Keycode heldKey = SDLK_UNKNOWN;
bool heldAFrame = false;

void SendKey(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = key == SDLK_RETURN ? SDL_SCANCODE_RETURN : SDL_SCANCODE_BACKSPACE;
  SDL_PushEvent(&event);
}

void FitWindowToCanvas(SDL_Window* window) {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, int(std::lround(cssWidth * ratio)));
  const int height = std::max(1, int(std::lround(cssHeight * ratio)));
  int now[2] = {0, 0};
  SDL_GetWindowSize(window, &now[0], &now[1]);
  if (now[0] != width || now[1] != height) SDL_SetWindowSize(window, width, height);
}

}  // namespace

void BeginFrame(SDL_Window* window) {
  FitWindowToCanvas(window);
  if (heldKey == SDLK_UNKNOWN) return;
  if (!heldAFrame) {
    heldAFrame = true;  // pressed since the last frame: this frame sees it down
    return;
  }
  SendKey(heldKey, false);
  heldKey = SDLK_UNKNOWN;
}

void PressKey(SDL_Keycode key) {
  if (heldKey != SDLK_UNKNOWN) SendKey(heldKey, false);
  SendKey(key, true);
  heldKey = key;
  heldAFrame = false;
}

float DevicePixelRatio() {
  return std::clamp(float(emscripten_get_device_pixel_ratio()), 1.0f, 4.0f);
}

void ShowKeyboard(bool shown) {
  // clang-format off
  EM_ASM({ if (Module.ihShowKeyboard) Module.ihShowKeyboard($0 != 0); }, shown ? 1 : 0);
  // clang-format on
}

}  // namespace ih::desktop::web

// The page's text element hands over what the player typed: text as SDL's text events (in
// pieces SDL's event holds), and Backspace and Enter as the keys ImGui reads.
extern "C" EMSCRIPTEN_KEEPALIVE void ih_web_text_input(const char* text) {
  const std::size_t length = std::strlen(text);
  std::size_t at = 0;
  while (at < length) {
    std::size_t piece = std::min(length - at, sizeof(SDL_TextInputEvent::text) - 1);
    // Never split a letter: back up to the start of a UTF-8 sequence.
    while (piece > 0 && at + piece < length && (static_cast<unsigned char>(text[at + piece]) & 0xC0) == 0x80)
      --piece;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::memcpy(event.text.text, text + at, piece);
    SDL_PushEvent(&event);
    at += piece;
  }
}

// Backspace (0) and Enter (1), which the page's text element sees as edits, not as text.
extern "C" EMSCRIPTEN_KEEPALIVE void ih_web_key(int enter) {
  ih::desktop::web::PressKey(enter ? SDLK_RETURN : SDLK_BACKSPACE);
}
