// The office computer: its context button and its menu, which open the naming, the billboard
// view and the pages of the other subsystems.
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

void GameManager::ComputerMenuBtn(int index) {
  if (index == kGymNamingEntry) {
    gymName->NamePanelActive();
    return;
  }
  if (const Ref<Object>* page = PageAt(uiPanel.ComputerMenuPanels, index)) Show(*page);
  if (index != kBillboardEntry) return;
  Hide(uiPanel.ComputerOnScreen);
  // The view holds the player and the stick until its back button gives them back.
  if (auto* billboards = Camer.Get()) billboards->OpenView();
}

}  // namespace ih
