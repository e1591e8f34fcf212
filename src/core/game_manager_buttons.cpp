#include <cstddef>

#include "core/core_keys.h"
#include "core/game_manager.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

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
  if (paused_) return;
  paused_ = true;
  Show(uiPanel.PausedPanel);
  pauseHold_.Take(*this, hold::kJoyStick | hold::kPlayer);
  Show(LoadingCam);
  Adloading();
  GetWorld().GetTime().SetTimeScale(0.0f);
}

void GameManager::Resume() {
  // Without a pause to undo, resuming shows the player and the stick, as it always has.
  if (paused_) {
    pauseHold_.GiveBack(*this);
  } else {
    Show(FPSPlayer);
    Show(JoyStick);
  }
  paused_ = false;
  Hide(LoadingCam);
  Hide(uiPanel.PausedPanel);
  GetWorld().GetTime().SetTimeScale(1.0f);
}

void GameManager::ShopPanelBtn(int index) {
  if (const Ref<Object>* page = PageAt(uiPanel.shopPanel, CurShopPanel)) Hide(*page);
  CurShopPanel = index;
  if (const Ref<Object>* page = PageAt(uiPanel.shopPanel, index)) Show(*page);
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

}  // namespace ih
