#pragma once
// Settings keys of the menus and the small scene scripts, named once.

#include <string>
#include <string_view>

namespace ih::keys {

// The player's preferences from the settings panel. They are the player's, not the game's
// progress, so New game keeps them. The "ih." prefix keeps them clear of the game's own keys,
// which are plain words and digits.
inline constexpr std::string_view SoundVolume = "ih.settings.soundVolume";          // int, percent
inline constexpr std::string_view LookSensitivity = "ih.settings.lookSensitivity";  // float
inline constexpr std::string_view UiScale = "ih.settings.uiScale";                  // int, percent

// The developer's test keys of `testing`: "set" followed by the list and the element, in
// decimal with no separator ("set04").
inline std::string TestingSet(int list, int element) {
  return "set" + std::to_string(list) + std::to_string(element);
}

}  // namespace ih::keys
