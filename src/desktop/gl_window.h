#pragma once
// The window and its OpenGL 3.3 core context, through SDL. Off screen it uses SDL's offscreen
// video driver, which needs no display at all and renders with Mesa's software rasterizer.

#include <memory>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

namespace ih::desktop {

struct WindowOptions {
  std::string title = "Iron Hall";
  int width = 1280;
  int height = 720;
  bool offscreen = false;
  bool vsync = true;
};

class GlWindow {
 public:
  // Starts SDL's video and creates the window with a current context; null with `error` set
  // when SDL or GL cannot.
  static std::unique_ptr<GlWindow> Create(const WindowOptions& options, std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* Handle() const { return window_; }
  SDL_GLContext Context() const { return context_; }
  // The window's size in the units of mouse events, and the framebuffer's in pixels.
  glm::ivec2 Size() const;
  glm::ivec2 DrawableSize() const;
  // Pixels per device-independent pixel (96 dpi), at least 1.
  float Density() const;
  void Swap() { SDL_GL_SwapWindow(window_); }

 private:
  GlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

// Whether a display can be reached: false on a machine with neither X11 nor Wayland.
bool HasDisplay();

}  // namespace ih::desktop
