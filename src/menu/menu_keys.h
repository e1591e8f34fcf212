#pragma once
// The menu subsystem's settings keys. The main menu itself only reads and writes the core's
// keys ("FirstInstal", "cash"; core/core_keys.h); the developer's test component keeps its own,
// and the settings panel keeps the player's preferences. The texts are what saved games hold and
// never change.

#include <string>
#include <string_view>

#include "platform/settings/indexed_key.h"

namespace ih::keys {

// The developer test component's value i of its list `list` ("set" followed by both numbers).
inline std::string Set(int list, int i) {
  return IndexedKey("set", list, i);
}

// The player's preferences from the settings panel. They are the player's, not the game's
// progress, so New game keeps them. The "ih." prefix keeps them clear of the game's own keys,
// which are plain words and digits.
inline constexpr std::string_view SoundVolume = "ih.settings.soundVolume";          // int, percent
inline constexpr std::string_view LookSensitivity = "ih.settings.lookSensitivity";  // float
inline constexpr std::string_view UiScale = "ih.settings.uiScale";                  // int, percent
// int: 0 automatic, 1 high, 2 medium, 3 low (SceneDetail's order)
inline constexpr std::string_view SceneDetailLevel = "ih.settings.sceneDetail";

}  // namespace ih::keys
