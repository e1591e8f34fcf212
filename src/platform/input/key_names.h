#pragma once
// The names keys go by, in the input map (assets/input.json) and in FrameInput::keysHeld: the
// letters and digits as they are printed ("E", "7"), and "Escape", "Return", "Space", "Tab",
// "Backspace", "Left", "Right", "Up", "Down", "F1" to "F12". A front end reports keys by these
// names and its tests check that it knows every one.

#include <span>
#include <string>
#include <string_view>

namespace ih {

std::span<const std::string> KeyNames();
bool IsKeyName(std::string_view name);

}  // namespace ih
