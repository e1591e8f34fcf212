/*
 * Steps the player's settings up or down and redraws their rows. Each button handler works out a
 * new value from the current one, clamps it, stores it, applies it to what is running and then
 * calls Refresh. Refresh reads the values back instead of taking them from the handler, so the
 * store must be written first. It also records the localization revision it drew with, which
 * OnFrame compares to notice a language change.
 */
#include "menu/settings_panel.h"

#include <algorithm>
#include <cmath>

#include "menu/menu_keys.h"
#include "menu/player_preferences.h"
#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/input/first_person_controller.h"
#include "platform/settings/settings_store.h"

namespace ih {

using namespace preferences;

namespace {

// Reduces any index to its sign, so 5 moves one step just as 1 does; the handlers ignore 0.
int Direction(int index) {
  return (index > 0) - (index < 0);
}

void ShowRow(const SettingRow& row, const std::string& text, float fill, bool atLow, bool atHigh) {
  if (row.Value) row.Value->SetText(text);
  if (row.Bar) row.Bar->SetFill(fill);
  if (row.DownBtn) row.DownBtn->interactable = !atLow;
  if (row.UpBtn) row.UpBtn->interactable = !atHigh;
}

void ShowRow(const ChoiceRow& row, const std::string& text, bool atLow, bool atHigh) {
  if (row.Value) row.Value->SetText(text);
  if (row.DownBtn) row.DownBtn->interactable = !atLow;
  if (row.UpBtn) row.UpBtn->interactable = !atHigh;
}

std::string Percent(int value) {
  return std::to_string(value) + " %";
}

// A controller whose look a wipe holds still keeps its sensitivity to the wipe.
FirstPersonController* FreeLookController() {
  // Null means either no running game or a held look; in both cases the callers fall back on the
  // store.
  FirstPersonController* controller = GamePlayerController();
  return controller && !controller->lookLocked ? controller : nullptr;
}

}  // namespace

void SettingsPanel::VolumeBtn(int direction) {
  SettingsStore* store = GetWorld().Settings();
  if (!store || Direction(direction) == 0) return;
  const int volume = ClampVolume(StoredVolume(*store) + Direction(direction) * kVolumeStep);
  store->SetInt(keys::SoundVolume, volume);
  GetWorld().App().SetSoundVolume(static_cast<float>(volume) / 100.0f);
  Refresh();
}

// Steps from the value on show, not the stored one: with the controller at 2 and 3.5 in the store,
// a press up gives 2.5.
void SettingsPanel::SensitivityBtn(int direction) {
  SettingsStore* store = GetWorld().Settings();
  if (!store || Direction(direction) == 0) return;
  const float look = ClampLook(ShownLook() + static_cast<float>(Direction(direction)) * kLookStep);
  store->SetFloat(keys::LookSensitivity, look);
  if (FirstPersonController* controller = FreeLookController()) {
    controller->horizontalSensitivity = look;
    controller->verticalSensitivity = look;
  }
  Refresh();
}

void SettingsPanel::UiScaleBtn(int direction) {
  SettingsStore* store = GetWorld().Settings();
  if (!store || Direction(direction) == 0) return;
  const int scale = ClampUiScale(StoredUiScale(*store) + Direction(direction) * kUiScaleStep);
  store->SetInt(keys::UiScale, scale);
  GetWorld().App().SetUiScale(static_cast<float>(scale) / 100.0f);
  Refresh();
}

namespace {

// The detail's steps from the lowest up, and the terms they are shown with.
constexpr ih::SceneDetail kDetailSteps[] = {ih::SceneDetail::Low, ih::SceneDetail::Medium,
                                            ih::SceneDetail::High, ih::SceneDetail::Automatic};
// Matched to kDetailSteps by index, so both arrays and the count below must change together.
constexpr const char* kDetailTerms[] = {"Low", "Medium", "High", "Automatic"};
constexpr int kDetailStepCount = 4;

// A step is a position on the panel, not the number that is stored. A detail not in the list
// counts as the last step, Automatic.
int DetailStep(ih::SceneDetail detail) {
  for (int step = 0; step < kDetailStepCount; ++step)
    if (kDetailSteps[step] == detail) return step;
  return kDetailStepCount - 1;
}

}  // namespace

void SettingsPanel::SceneDetailBtn(int direction) {
  SettingsStore* store = GetWorld().Settings();
  if (!store || Direction(direction) == 0) return;
  // The clamp keeps the index inside kDetailSteps: a press up from Automatic is 3 + 1, held at 3.
  const int step =
      std::clamp(DetailStep(StoredSceneDetail(*store)) + Direction(direction), 0, kDetailStepCount - 1);
  store->SetInt(keys::SceneDetailLevel, static_cast<int>(kDetailSteps[step]));
  GetWorld().App().SetSceneDetail(kDetailSteps[step]);
  Refresh();
}

// The controller's value is clamped as well, since the game may set one that lies off the panel's
// steps.
float SettingsPanel::ShownLook() const {
  if (const FirstPersonController* controller = FreeLookController())
    return ClampLook(controller->horizontalSensitivity);
  const SettingsStore* store = GetWorld().Settings();
  return store ? StoredLookSensitivity(*store) : kDefaultLook;
}

std::string SettingsPanel::DecimalSeparator() const {
  Localization* localization = GetWorld().GetLocalization();
  return localization ? localization->Text(kDecimalSeparatorTerm) : ".";
}

void SettingsPanel::Refresh() {
  Localization* localization = GetWorld().GetLocalization();
  // Without this OnFrame would find a difference and redraw on every frame.
  shownRevision_ = localization ? localization->Revision() : 0;
  const SettingsStore* store = GetWorld().Settings();
  const int volume = store ? StoredVolume(*store) : kDefaultVolume;
  // The cast comes before the division, which would otherwise be between integers and leave the
  // bar at 0 until the top value.
  ShowRow(Volume, Percent(volume), static_cast<float>(volume - kMinVolume) / (kMaxVolume - kMinVolume),
          volume <= kMinVolume, volume >= kMaxVolume);

  const float look = ShownLook();
  // Steps are halves, so one decimal says it all; a whole number needs none.
  const int tenths = static_cast<int>(std::lround(look * 10.0f));
  // Built from whole tenths so the language's own mark can go between the digits: 2.5 becomes 25,
  // shown as 2, the mark and 5, while 2.0 becomes 20, shown as 2.
  const std::string lookText = std::to_string(tenths / 10) +
                               (tenths % 10 == 0 ? "" : DecimalSeparator() + std::to_string(tenths % 10));
  ShowRow(Sensitivity, lookText, (look - kMinLook) / (kMaxLook - kMinLook), look <= kMinLook,
          look >= kMaxLook);

  const int scale = store ? StoredUiScale(*store) : kDefaultUiScale;
  // The bar measures the place within the range, not the percentage: 100 fills (100 - 75) / 75, a
  // third.
  ShowRow(UiScale, Percent(scale), static_cast<float>(scale - kMinUiScale) / (kMaxUiScale - kMinUiScale),
          scale <= kMinUiScale, scale >= kMaxUiScale);

  const int detail = DetailStep(store ? StoredSceneDetail(*store) : ih::SceneDetail::Automatic);
  // The untranslated term doubles as the text when there is no localization.
  const char* term = kDetailTerms[detail];
  ShowRow(SceneDetail, localization ? localization->Text(term) : term, detail == 0,
          detail == kDetailStepCount - 1);
  ShowSavedGameButtons();
}

void SettingsPanel::OnFrame() {
  const Localization* localization = GetWorld().GetLocalization();
  if (localization && localization->Revision() != shownRevision_) Refresh();
}

void SettingsPanel::Fields(FieldVisitor& v) {
  v.Visit("Volume", Volume);
  v.Visit("Sensitivity", Sensitivity);
  v.Visit("UiScale", UiScale);
  v.Visit("SceneDetail", SceneDetail);
  v.Visit("SavedGame", SavedGame);
}

}  // namespace ih
