#pragma once
// JSON text nested far deeper than any data file of the game: the shapes a hostile or broken
// file takes to overflow a reader that recurses once per level.

#include <string>

namespace ih::test {

// [[[ ... ]]] `levels` deep.
inline std::string DeepArray(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// An object whose "children" hold one object, `levels` deep, as a scene or template writes them.
inline std::string DeepChildren(std::size_t levels) {
  std::string text;
  for (std::size_t i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
  for (std::size_t i = 0; i < levels; ++i) text += "]}";
  return text;
}

}  // namespace ih::test
