#include "core/game_manager.h"

#include <string>

#include "core/ad_requests.h"
#include "core/core_keys.h"
#include "core/wallet.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/input/first_person_controller.h"
#include "platform/render/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/settings/settings_store.h"

namespace ih {

Ref<GameManager> GameManager::GM;

GameManager::Links& GameManager::Linked() {
  static Links links;
  return links;
}

void GameManager::Link(const Links& links) {
  Linked() = links;
}

void GameManager::VisitLinked(FieldVisitor& v, LinkedField field) {
  if (Linked().visit) Linked().visit(*this, v, field);
}

namespace {
// A new game's customers arrive this many seconds apart until billboards shorten it.
constexpr float kNewGameCustomerInterval = 20.0f;
}  // namespace

// ---- Creation and start ----------------------------------------------------------------------

void GameManager::OnCreate() {
  // A game left from the pause panel comes back here with the time still held.
  GetWorld().GetTime().SetTimeScale(1.0f);
  if (!GM) GM = this;
  if (GetWorld().Settings()->GetInt(keys::FirstInstal, 0) == 0) {
    StartNewGame();
  } else {
    ContinueGame();
  }
}

void GameManager::StartNewGame() {
  const glm::vec3 start = PlayerPosition->Position();
  if (auto* controller = FPSPlayer->Get<FirstPersonController>()) {
    controller->Teleport(start);
  } else {
    FPSPlayer->SetPosition(start);
  }
  if (Linked().setCustomerInterval) Linked().setCustomerInterval(*this, kNewGameCustomerInterval);
  GetWorld().Settings()->SetFloat(keys::CustomerSpwnTimer, kNewGameCustomerInterval);
  Show(FPSPlayer);
  CashUpdate(YourCash);
}

void GameManager::ContinueGame() {
  Show(FPSPlayer);
  Hide(BuildGate);
  const SettingsStore& store = *GetWorld().Settings();
  // Cash the store holds as anything but a whole number reads as none, as every key of the wrong
  // type does (only such a key answers each read with the default it is given); the log says so
  // rather than the cash vanishing silently.
  if (store.HasKey(keys::Cash) && store.GetInt(keys::Cash, 0) == 0 && store.GetInt(keys::Cash, 1) == 1)
    GetWorld().GetLog().Line("cash in the store is not a whole number; the game goes on with 0");
  wallet::Set(*this, store.GetInt(keys::Cash, 0));
  if (GetWorld().Settings()->GetInt(keys::UnlockProtenShop, 0) == 1) Hide(shopObject);
}

void GameManager::OnStart() {
  ProgressGetValuePrefab();
  // The menu's ad manager survives into this scene; a run that starts here has the scene's own.
  if (AdRequests* ads = AdRequests::Current()) ads->ShowBannerAd();
}

// ---- Cash, points and level ------------------------------------------------------------------

void GameManager::CashUpdate(int Cash) {
  GetWorld().Settings()->SetInt(keys::Cash, Cash);
  const std::string shown = std::to_string(Cash);
  for (const Ref<Text>& text : CashText) text->SetText(shown);
}

void GameManager::ProgressGetValuePrefab() {
  Point = GetWorld().Settings()->GetInt(keys::Points, 0);
  Level = GetWorld().Settings()->GetInt(keys::Level, 0);
  ShowProgress();
  if (Level >= kBrandingLevel) OpenBrandingButtons();
}

void GameManager::Progress(int point) {
  SettingsStore& store = *GetWorld().Settings();
  // A stored score at the top of the range stays there rather than wrapping round.
  Point = SaturatingAdd(Point, point);
  store.SetInt(keys::Points, Point);
  // One call raises the level by one at most; what is left over stays for the next call.
  if (Point > kPointsPerLevel) {
    Level = SaturatingAdd(Level, 1);
    Point -= kPointsPerLevel;
    store.SetInt(keys::Points, Point);
    store.SetInt(keys::Level, Level);
    OpenBrandingButtons();
  }
  ShowProgress();
}

void GameManager::ShowProgress() {
  Pointtext->SetText(std::to_string(Point));
  Leveltext->SetText(std::to_string(Level));
}

void GameManager::OpenBrandingButtons() {
  uiButton.AdvertiseButton->interactable = true;
  uiButton.JymButton->interactable = true;
}

// ---- Fields ----------------------------------------------------------------------------------

void GameManager::Fields(FieldVisitor& v) {
  VisitLinked(v, LinkedField::rewardedAdObj);
  VisitLinked(v, LinkedField::gymName);
  v.Visit("YourCash", YourCash);
  v.Visit("CashText", CashText);
  v.Visit("Pointtext", Pointtext);
  v.Visit("Leveltext", Leveltext);
  v.Visit("uiPanel", uiPanel);
  v.Visit("TutorialText", TutorialText);
  v.Visit("Notificationtext", Notificationtext);
  v.Visit("BlackImage", BlackImage);
  v.Visit("uiButton", uiButton);
  v.Visit("PickObjectPosition", PickObjectPosition);
  v.Visit("PickUpObject", PickUpObject);
  v.Rule(rules::Optional("what the player is offered or carries, set at run time"));
  v.Visit("IsPickup", IsPickup);
  v.Visit("throwForce", throwForce);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("CurShopPanel", CurShopPanel);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("FPSCamera", FPSCamera);
  v.Visit("FPSPlayer", FPSPlayer);
  v.Visit("JoyStick", JoyStick);
  v.Visit("slider", slider);
  v.Visit("PlayerPosition", PlayerPosition);
  v.Visit("CustomerObject", CustomerObject);
  v.Rule(rules::Optional("the customer or machine next to the player, set at run time"));
  v.Visit("buildingPanel", buildingPanel);
  v.Visit("LoadingCam", LoadingCam);
  v.Visit("sparyPartical", sparyPartical);
  v.Visit("SparyObject", SparyObject);
  v.Visit("sprayBottle", sprayBottle);
  VisitLinked(v, LinkedField::InventeryStore);
  v.Visit("AdloadingOBJ", AdloadingOBJ);
  v.Visit("isloadingAd", isloadingAd);
  v.Visit("adTimer", adTimer);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("isadshown", isadshown);
  v.Visit("CashImage", CashImage);
  v.Visit("computerIndex", computerIndex);
  v.Rule(rules::Between(0.0f, 1.0f));
  VisitLinked(v, LinkedField::Camer);
  v.Visit("BuildGate", BuildGate);
  v.Visit("shopObject", shopObject);
  v.Visit("BuildObject", BuildObject);
  v.Rule(rules::Optional("the purchase point the player last stood at, set at run time"));
  v.Visit("IsSprayPick", IsSprayPick);
  v.Visit("spraysound", spraysound);
  v.Visit("Level", Level);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("Point", Point);
  v.Rule(rules::AtLeast(0.0f));
  VisitLinked(v, LinkedField::shopItem);
  v.Visit("MachineObjects", MachineObjects);
  v.Rule(rules::Optional("the damaged machine the player last stood at, set at run time"));
}

}  // namespace ih
