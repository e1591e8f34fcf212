#pragma once
// Whether this machine can draw off screen at all: SDL's offscreen video driver with an OpenGL
// 3.3 core context. Tests of drawing skip, saying why, only when it cannot.

#include <cstdlib>
#include <optional>
#include <string>

#include "desktop/gl_window.h"

namespace ih::desktop {

inline void UseOffscreenVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// The reason no context can be made, or nothing when one can.
inline std::optional<std::string> OffscreenGlMissing() {
  UseOffscreenVideo();
  WindowOptions probe;
  probe.offscreen = true;
  probe.width = 64;
  probe.height = 64;
  std::string error;
  if (GlWindow::Create(probe, error)) return std::nullopt;
  return "no OpenGL 3.3 context off screen: " + error;
}

}  // namespace ih::desktop
