#include "desktop/error_box.h"

#include <SDL.h>

#include "desktop/gl_window.h"

namespace ih::desktop {

bool ShowErrorBox(const std::string& title, const std::string& text) {
  // Without a display SDL would wait on a box nobody can see or close.
  if (!HasDisplay()) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace ih::desktop
