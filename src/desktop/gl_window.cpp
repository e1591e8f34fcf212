#include "desktop/gl_window.h"

#include "desktop/window_fit.h"
#ifdef __EMSCRIPTEN__
#include "desktop/web/browser_page.h"
#endif

#include <algorithm>
#include <cstdlib>

namespace ih::desktop {

namespace {

constexpr float kBaseDpi = 96.0f;

// No depth or stencil in the window: the scene has its own target with both, and the UI over it
// needs neither.
bool SetContextAttributes() {
#ifdef __EMSCRIPTEN__
  // WebGL 2: OpenGL ES 3.0, all the renderer asks for.
  constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_ES, kMinor = 0;
#else
  constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_CORE, kMinor = 3;
#endif
  return SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kProfile) == 0 &&
         SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3) == 0 &&
         SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinor) == 0 &&
         SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1) == 0 && SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0) == 0 &&
         SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0) == 0;
}

// On a display, the window fits the part of it windows may use; off screen, where there is no
// display to fit, the picture has the size asked for.
WindowRect Placement(const WindowOptions& options) {
  const glm::ivec2 requested{options.width, options.height};
  if (options.offscreen) return {{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED)}, requested};
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    return {{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED)}, requested};
  return FitWindow(requested, {{usable.x, usable.y}, {usable.w, usable.h}});
}

}  // namespace

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<GlWindow> GlWindow::Create(const WindowOptions& options, std::string& error) {
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Touches arrive as finger events; SDL's mouse copies of them are dropped by the input code,
  // and the mouse must not come back as made-up touches either.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start the video: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<GlWindow> window(new GlWindow());
  // Without a display SDL falls back to drawing off screen by itself; a window to play in that
  // nobody can see would run for ever, so that is an error unless off screen was asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
    error =
        "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY, or draw off screen with "
        "--screenshot FILE)";
    return nullptr;
  }
  if (!SetContextAttributes()) {
    error = std::string("cannot ask for an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  // No high-density flag: the framebuffer then has the window's size, so the UI, the pointer
  // and the renderer all count the same pixels.
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  const WindowRect placed = Placement(options);
  window->window_ = SDL_CreateWindow(options.title.c_str(), placed.position.x, placed.position.y,
                                     placed.size.x, placed.size.y, flags);
  if (!window->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
  return window;
}

GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 GlWindow::Size() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 GlWindow::DrawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

float GlWindow::Density() const {
#ifdef __EMSCRIPTEN__
  return web::DevicePixelRatio();
#endif
  const int display = SDL_GetWindowDisplayIndex(window_);
  float dpi = 0.0f;
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0.0f) return 1.0f;
  // Desktop monitors often report odd values; a phone's density is what this is for.
  return std::clamp(dpi / kBaseDpi, 1.0f, 4.0f);
}

}  // namespace ih::desktop
