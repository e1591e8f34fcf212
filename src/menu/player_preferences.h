#pragma once
// The player's preferences: the sound volume, the look sensitivity, the UI scale and the 3D
// detail, kept in the
// settings store under keys of their own (menu_keys.h), and the language that the localization
// package remembers. They belong to the player, not to a game, so New game keeps them.
//
// Stored values are outside input: anything out of range or not a number reads as the nearest
// allowed value, or as the default.

#include <optional>
#include <string>

#include "platform/app/app_services.h"
#include "platform/core/object.h"

namespace ih {

class SettingsStore;
class FirstPersonController;

namespace preferences {
inline constexpr int kMinVolume = 0;
inline constexpr int kMaxVolume = 100;
inline constexpr int kVolumeStep = 10;
inline constexpr int kDefaultVolume = 100;
// Degrees of turn per unit of look input; the game's standard is 2, the wipe's too.
inline constexpr float kMinLook = 0.5f;
inline constexpr float kMaxLook = 5.0f;
inline constexpr float kLookStep = 0.5f;
inline constexpr float kDefaultLook = 2.0f;
// Percent of the standard size: from a smaller UI that shows more of the gym to one half as large
// again for a player who reads small letters badly. Panels larger than the screen still shrink to
// fit it, so the largest sizes grow what fits (the HUD, the buttons, the letters).
inline constexpr int kMinUiScale = 75;
inline constexpr int kMaxUiScale = 150;
inline constexpr int kUiScaleStep = 25;
inline constexpr int kDefaultUiScale = 100;
// The 3D detail as stored: SceneDetail's order, automatic first.
inline constexpr int kDetailLevels = 4;
}  // namespace preferences

int StoredVolume(const SettingsStore& store);
float StoredLookSensitivity(const SettingsStore& store);
int StoredUiScale(const SettingsStore& store);
SceneDetail StoredSceneDetail(const SettingsStore& store);

// The allowed value nearest to `value`.
int ClampVolume(int value);
float ClampLook(float value);
int ClampUiScale(int value);

// The preferences as they stand in a store, to be written back after the store is cleared.
struct PreferenceSnapshot {
  std::optional<int> volume;
  std::optional<float> look;
  std::optional<int> uiScale;
  std::optional<int> sceneDetail;
  std::optional<std::string> language;
};
PreferenceSnapshot TakePreferences(const SettingsStore& store);
void RestorePreferences(SettingsStore& store, const PreferenceSnapshot& snapshot);

// The game scene's first-person controller, when a game is running.
FirstPersonController* GamePlayerController();

// Makes the stored preferences take effect when a scene starts: the volume and the UI scale in
// both scenes, the 3D detail, the look sensitivity on the game scene's player.
class PlayerPreferences : public ComponentOf<PlayerPreferences> {
 public:
  static constexpr const char* kTypeName = "PlayerPreferences";

 protected:
  void OnStart() override;
};

}  // namespace ih
