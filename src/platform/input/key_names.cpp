/*
 * Builds the key names once and answers lookups by a linear search of that same list.
 */
#include "platform/input/key_names.h"

#include <algorithm>
#include <vector>

namespace ih {

namespace {

std::vector<std::string> MakeNames() {
  std::vector<std::string> names;
  // The arguments are a count and a character, giving "A".
  for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
  for (const char* named : {"Escape", "Return", "Space", "Tab", "Backspace", "Left", "Right", "Up", "Down"})
    names.emplace_back(named);
  for (int f = 1; f <= 12; ++f) names.push_back("F" + std::to_string(f));
  return names;
}

}  // namespace

std::span<const std::string> KeyNames() {
  // Built on the first call and never changed, so spans handed out stay valid.
  static const std::vector<std::string> names = MakeNames();
  return names;
}

bool IsKeyName(std::string_view name) {
  const auto names = KeyNames();
  // Case matters: "e" is not found.
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace ih
