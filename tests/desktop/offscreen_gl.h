#pragma once
// Whether this machine can draw off screen at all: SDL's offscreen video driver with an OpenGL
// 3.3 core context. Tests of drawing skip, saying why, only when it cannot.

#include <dlfcn.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "desktop/gl_window.h"

namespace ih::desktop {

// Also keeps the GL libraries that SDL and EGL load mapped until the process ends. They are
// unloaded when SDL stops, and LeakSanitizer then takes what they still held for leaks it can
// name no module for; kept mapped, their memory stays reachable as it is while a game runs.
inline void UseOffscreenVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  static const bool kept = [] {
    for (const char* library :
         {"libEGL.so.1", "libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(library, RTLD_NOW | RTLD_NODELETE);
    return true;
  }();
  (void)kept;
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
