// Counting the cleaned starting garbage and window covers, and the tutorial's messages. The
// tutorial ends when both are all clean, in either order, and never runs again.
#include <string>

#include "ads/ads_manager.h"
#include "cleanliness/cleanliness_keys.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "core/ui_button.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

// Counts one more cleaned starting item and saves the count on either path. With five templates,
// counts 1 to 4 are only saved, and the fifth also runs the tutorial check.
void GarbageManager::GarageCounter() {
  SettingsStore& store = *GetWorld().Settings();
  // Stops at the top of the int range instead of overflowing.
  Gcounter = SaturatingAdd(Gcounter, 1);
  if (Gcounter < static_cast<int>(GarbagePrefab.size())) {
    store.SetInt(keys::GargbageCounter, Gcounter);
    return;
  }
  GetWorld().GetLog().Line("completetutorial----------------");
  store.SetInt(keys::GargbageCounter, Gcounter);
  completetutorial();
}

void GarbageManager::WindowCounter() {
  WCounter = SaturatingAdd(WCounter, 1);
  GetWorld().GetLog().Line("WCounter = " + std::to_string(WCounter));
  GetWorld().Settings()->SetInt(keys::WCounter, WCounter);
  // Reaching the number of windows does not end the tutorial by itself, since completetutorial
  // also looks at the garbage.
  if (WCounter >= static_cast<int>(windowPosition.size())) completetutorial();
}

// Picks the message from the two counts and can be called at any time. With both jobs unfinished
// it shows nothing.
void GarbageManager::completetutorial() {
  SettingsStore& store = *GetWorld().Settings();
  // Once the flag is stored, later calls from the counters or from a new start stop here, so the
  // closing messages and the advert are not repeated.
  if (store.GetInt(keys::TutrialComplete, 0) != 0) return;
  const bool garbageClean = Gcounter >= static_cast<int>(GarbagePrefab.size());
  const bool windowsClean = WCounter >= static_cast<int>(windowPosition.size());
  // Garbage done but covers left: with 5 of 5 items and 2 of 4 windows, the player is sent to the
  // windows and the flag stays unset.
  if (garbageClean && !windowsClean) {
    ShowTutorialTerm("Remove cover on windows");
    ShowNotification("Remove cover on windows");
  } else if (garbageClean) {
    store.SetInt(keys::TutrialComplete, 1);
    ShowNotification("Now you go to Computer");
    ShowTutorialTerm("Now you have to go computer table and order equipments");
    // The ad manager lives only if the menu scene made it.
    if (AdsManager* ads = AdsManager::adsManager.Get()) ads->ShowISAds();
  } else if (windowsClean) {
    ShowNotification("Clean the garbage");
    ShowTutorialPlainText("Clean the garbage");
  }
}

void GarbageManager::ShowNotification(const char* term) {
  Show(Ui().uiPanel.NotificationImage);
  Ui().Notificationtext->SetTerm(term);
}

void GarbageManager::ShowTutorialTerm(const char* term) {
  Show(Ui().uiPanel.TutorialPanel);
  Ui().TutorialText->SetTerm(term);
}

void GarbageManager::ShowTutorialPlainText(const char* text) {
  Show(Ui().uiPanel.TutorialPanel);
  Ui().TutorialText->SetText(text);
}

}  // namespace ih
