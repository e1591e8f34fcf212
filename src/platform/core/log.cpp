/*
 * Appends each line to a growing list; a lookup matches only a whole line, never part of one.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace ih {

void Log::Line(std::string_view text) {
  lines_.emplace_back(text);
  if (echo_) std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
}

bool Log::Contains(std::string_view text) const {
  return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

}  // namespace ih
