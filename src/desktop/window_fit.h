#pragma once
// Where a window asked for at some size opens on a display: never larger than the part of the
// display that windows may use (the desktop less its panels), and never off it. Nothing here
// knows SDL, so the rule can be tested with plain values.

#include <glm/glm.hpp>

namespace ih::desktop {

struct WindowRect {
  glm::ivec2 position{0};
  glm::ivec2 size{0};
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// The window as asked for, shrunk to fit `usable` when it is larger (keeping its shape, so the
// picture is the one asked for, only smaller) and centred in it. An empty `usable` (the display
// could not be asked) leaves the size as asked, centred on nothing in particular: at the origin.
WindowRect FitWindow(glm::ivec2 requested, const WindowRect& usable);

}  // namespace ih::desktop
