/*
 * Keeps preference values within their allowed steps and carries them across a cleared store.
 * Volume, look and UI scale are clamped on every read, so callers get usable values whatever the
 * store holds. A new game takes a snapshot, clears the store and writes the snapshot back, in that
 * order. At scene start the stored values go to the app and, when a game is running, to the
 * player's controller.
 */
#include "menu/player_preferences.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "menu/menu_keys.h"
#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/input/first_person_controller.h"
#include "platform/settings/settings_store.h"

namespace ih {

using namespace preferences;

namespace {

// Clamping first keeps the subtraction from overflowing, and adding half a step makes the division
// round to the nearest step. For the UI scale, 110 gives 35 + 12 = 47, one whole step of 25 above
// 75, so 100. The range must be a whole number of steps, or the result could pass `high`.
int Snap(int value, int low, int high, int step) {
  const int clamped = std::clamp(value, low, high);
  return low + (clamped - low + step / 2) / step * step;
}

}  // namespace

int ClampVolume(int value) {
  return Snap(value, kMinVolume, kMaxVolume, kVolumeStep);
}

float ClampLook(float value) {
  // NaN would pass through std::clamp unchanged; infinities take the default here too.
  if (!std::isfinite(value)) return kDefaultLook;
  const float clamped = std::clamp(value, kMinLook, kMaxLook);
  return kMinLook + std::round((clamped - kMinLook) / kLookStep) * kLookStep;
}

int ClampUiScale(int value) {
  return Snap(value, kMinUiScale, kMaxUiScale, kUiScaleStep);
}

int StoredVolume(const SettingsStore& store) {
  return ClampVolume(store.GetInt(keys::SoundVolume, kDefaultVolume));
}

float StoredLookSensitivity(const SettingsStore& store) {
  return ClampLook(store.GetFloat(keys::LookSensitivity, kDefaultLook));
}

int StoredUiScale(const SettingsStore& store) {
  return ClampUiScale(store.GetInt(keys::UiScale, kDefaultUiScale));
}

SceneDetail StoredSceneDetail(const SettingsStore& store) {
  const int stored = store.GetInt(keys::SceneDetailLevel, 0);
  return stored >= 0 && stored < kDetailLevels ? static_cast<SceneDetail>(stored) : SceneDetail::Automatic;
}

// An absent key stays empty in the snapshot, so no default is written back as if the player had
// chosen it.
PreferenceSnapshot TakePreferences(const SettingsStore& store) {
  PreferenceSnapshot snapshot;
  if (store.HasKey(keys::SoundVolume)) snapshot.volume = StoredVolume(store);
  if (store.HasKey(keys::LookSensitivity)) snapshot.look = StoredLookSensitivity(store);
  if (store.HasKey(keys::UiScale)) snapshot.uiScale = StoredUiScale(store);
  if (store.HasKey(keys::SceneDetailLevel)) snapshot.sceneDetail = static_cast<int>(StoredSceneDetail(store));
  if (store.HasKey(Localization::kLanguageKey))
    snapshot.language = store.GetString(Localization::kLanguageKey);
  return snapshot;
}

void RestorePreferences(SettingsStore& store, const PreferenceSnapshot& snapshot) {
  // This tests presence, not value, so a volume of 0 is restored too.
  if (snapshot.volume) store.SetInt(keys::SoundVolume, *snapshot.volume);
  if (snapshot.look) store.SetFloat(keys::LookSensitivity, *snapshot.look);
  if (snapshot.uiScale) store.SetInt(keys::UiScale, *snapshot.uiScale);
  if (snapshot.sceneDetail) store.SetInt(keys::SceneDetailLevel, *snapshot.sceneDetail);
  if (snapshot.language) store.SetString(Localization::kLanguageKey, *snapshot.language);
}

FirstPersonController* GamePlayerController() {
  GameManager* game = GameManager::GM.Get();
  if (!game || !game->FPSPlayer) return nullptr;
  return game->FPSPlayer->Get<FirstPersonController>();
}

void PlayerPreferences::OnStart() {
  const SettingsStore* store = GetWorld().Settings();
  if (!store) return;
  GetWorld().App().SetSoundVolume(static_cast<float>(StoredVolume(*store)) / 100.0f);
  GetWorld().App().SetUiScale(static_cast<float>(StoredUiScale(*store)) / 100.0f);
  GetWorld().App().SetSceneDetail(StoredSceneDetail(*store));
  if (FirstPersonController* controller = GamePlayerController()) {
    const float look = StoredLookSensitivity(*store);
    controller->horizontalSensitivity = look;
    controller->verticalSensitivity = look;
  }
}

}  // namespace ih
