#include "menu/menu_manager.h"

#include <string>

#include "core/core_keys.h"
#include "core/ui_button.h"
#include "menu/player_preferences.h"
#include "platform/app/app_services.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

namespace {
// What a new game's store holds before the game scene's own start cash replaces it.
constexpr int kNewGameCash = 5000;
}  // namespace

void MenuManager::OnStart() {
  // The pause panel's way back leaves the time held; the menu always runs at normal speed.
  GetWorld().GetTime().SetTimeScale(1.0f);
  firstInstall = GetWorld().Settings()->GetInt(keys::FirstInstal, 0);
  GetWorld().GetLog().Line("firstInstall" + std::to_string(firstInstall));
  ContinueBtn->GetObject().SetActive(firstInstall == 1);
  GetWorld().App().SetSleepTimeout(AppServices::kNeverSleep);
}

void MenuManager::ClickBtn(int index) {
  switch (index) {
    case 0:
      if (firstInstall != 1) return;
      Show(LoadingPanels);
      GetWorld().LoadScene("GamePlay");
      break;
    case 1:
      StartNewGame();
      break;
    case 2:
      Show(SettingPanel);
      break;
    case 3:
      GetWorld().App().OpenUrl(_RateUs);
      break;
    case 4:
      GetWorld().App().Quit();
      break;
    default:
      break;
  }
}

void MenuManager::StartNewGame() {
  // The load is only requested here and takes effect after this frame, so the game scene is
  // created from a store that already holds nothing but the new game's cash and the player's
  // preferences. The preferences (language, volume, look, UI scale) are the player's, not the
  // old game's, so they survive the clearing.
  Show(LoadingPanels);
  GetWorld().LoadScene("GamePlay");
  SettingsStore& store = *GetWorld().Settings();
  const PreferenceSnapshot preferences = TakePreferences(store);
  store.DeleteAll();
  RestorePreferences(store, preferences);
  store.SetInt(keys::Cash, kNewGameCash);
}

void MenuManager::Fields(FieldVisitor& v) {
  v.Visit("LoadingPanels", LoadingPanels);
  v.Visit("SettingPanel", SettingPanel);
  v.Visit("ContinueBtn", ContinueBtn);
  v.Visit("_RateUs", _RateUs);
  v.Rule(rules::NotEmpty());
  v.Visit("firstInstall", firstInstall);
}

void Crosspromoscr::CPButtonClick() {
  GetWorld().App().OpenUrl(GameLink);
}

}  // namespace ih
