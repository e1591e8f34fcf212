#include "desktop/error_box.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "desktop/gl_window.h"

namespace ih::desktop {

namespace {

// Wide enough for a sentence, narrow enough for a small screen at the box's font.
constexpr std::size_t kBoxColumns = 72;

void WrapLine(std::string_view line, std::size_t columns, std::string& out) {
  std::size_t width = 0;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t space = std::min(line.find(' ', start), line.size());
    const std::string_view word = line.substr(start, space - start);
    if (width > 0 && width + 1 + word.size() > columns) {
      out += '\n';
      width = 0;
    } else if (width > 0) {
      out += ' ';
      ++width;
    }
    out += word;
    width += word.size();
    start = space + 1;
  }
}

}  // namespace

std::string WrapForBox(const std::string& text, std::size_t columns) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (start > 0) out += '\n';
    WrapLine(std::string_view(text).substr(start, end - start), columns, out);
    start = end + 1;
  }
  return out;
}

bool ShowErrorBox(const std::string& title, const std::string& text) {
  // Without a display SDL would wait on a box nobody can see or close.
  if (!HasDisplay()) return false;
  const std::string wrapped = WrapForBox(text, kBoxColumns);
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr) == 0;
}

}  // namespace ih::desktop
