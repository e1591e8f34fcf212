#include <cstddef>

#include "cleanliness/cleanliness_keys.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "decoration/advertiser_script.h"
#include "decoration/gym_name.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

namespace {
// The computer menu's entry that starts the gym naming instead of opening a page.
constexpr int kGymNamingEntry = 1;
// The computer menu's billboard page, which looks through the billboard cameras.
constexpr int kBillboardEntry = 2;
}  // namespace

void GameManager::UIBtn(int index) {
  switch (index) {
    case 0:
      Pause();
      break;
    case 1:
      Resume();
      break;
    case 2:  // back to the menu; the menu puts the time scale back itself
      GetWorld().LoadScene("MainMenu");
      break;
    default:
      break;
  }
}

void GameManager::Pause() {
  // The pause button stays on the pause panel's layer; pressing it again must not take the
  // hidden player for the state to give back.
  if (pausedState_.paused) return;
  pausedState_ = {true, FPSPlayer && FPSPlayer->ActiveSelf(), JoyStick && JoyStick->ActiveSelf()};
  Show(uiPanel.PausedPanel);
  Hide(JoyStick);
  Hide(FPSPlayer);
  Show(LoadingCam);
  Adloading();
  GetWorld().GetTime().SetTimeScale(0.0f);
}

void GameManager::Resume() {
  // Without a pause to undo, resuming shows the player and the stick, as it always has.
  const PausedState was = pausedState_.paused ? pausedState_ : PausedState{};
  pausedState_ = {};
  SetShown(FPSPlayer, was.playerShown);
  Hide(LoadingCam);
  Hide(uiPanel.PausedPanel);
  SetShown(JoyStick, was.joystickShown);
  GetWorld().GetTime().SetTimeScale(1.0f);
}

void GameManager::ShopPanelBtn(int index) {
  if (const Ref<Object>* page = PageAt(uiPanel.shopPanel, CurShopPanel)) Hide(*page);
  CurShopPanel = index;
  if (const Ref<Object>* page = PageAt(uiPanel.shopPanel, index)) Show(*page);
}

void GameManager::computerOnBtn() {
  if (computerIndex != 0) {
    Show(uiPanel.ProtenshopPanel);
    return;
  }
  // The office computer stays locked until the cleaning tutorial is done; the tutorial text
  // already says what is left to clean.
  // Any value but 0 means done, as the cleaning tutorial reads it.
  if (GetWorld().Settings()->GetInt(keys::TutrialComplete, 0) == 0) {
    Show(uiPanel.TutorialPanel);
    return;
  }
  Hide(uiPanel.NotificationImage);
  Hide(uiButton.Computerbtn);
  Show(uiPanel.ComputerOnScreen);
  GetWorld().Settings()->SetInt(keys::Computerscreen, 1);
}

void GameManager::KeepStaffButtonWithPlayer() {
  // The staff button belongs to no place, so the sensor never takes it down as it does the other
  // context buttons when the player is hidden: while a floor is laid or the naming camera flies,
  // a press would hire staff behind the view. Before the gym is bought there is no desk to staff.
  if (!uiButton.StaffButton || !FPSPlayer) return;
  Object& button = uiButton.StaffButton->GetObject();
  const bool gymBought = !BuildGate || !BuildGate->ActiveSelf();
  const bool shown = FPSPlayer->ActiveSelf() && gymBought;
  if (button.ActiveSelf() != shown) button.SetActive(shown);
}

void GameManager::ComputerMenuBtn(int index) {
  if (index == kGymNamingEntry) {
    gymName->NamePanelActive();
    return;
  }
  if (const Ref<Object>* page = PageAt(uiPanel.ComputerMenuPanels, index)) Show(*page);
  if (index != kBillboardEntry) return;
  Hide(FPSPlayer);
  Hide(uiPanel.ComputerOnScreen);
  Hide(JoyStick);
  if (auto* billboards = Camer.Get()) billboards->OpenView();
}

}  // namespace ih
