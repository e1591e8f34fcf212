#pragma once
// The centre of the game scene: cash, points and level, the screen's panels and context
// buttons, what the player carries, and the general buttons of the game screen.
//
// Index of the operations and the files that hold them:
//   core/game_manager.cpp           creation and start steps, cash, points and level, fields
//   core/game_manager_buttons.cpp   UIBtn, ShopPanelBtn
//   core/game_manager_carry.cpp     PlaceShopItem, ReleasePoint
//   core/game_manager_ads.cpp       the loading overlay before an interstitial: loadadNotification,
//                                   the overlay timer, ResetAds, Adloading, LoadAdmob
// The operations that reach into the subsystems are defined in the rank above them, src/play/,
// and only that rank and the ones above it call them:
//   play/game_manager_computer.cpp  computerOnBtn, ComputerMenuBtn
//   play/game_manager_purchase.cpp  BuyBuilding, BuildingPanelOff, OfferPurchase, PriceAt
//   play/game_manager_carry.cpp     PickUp, DropObject, GarbageRemoveButton
//   play/game_manager_spray.cpp     SparyBottleOffOn, SprayBtn, RepairMachine
//   play/game_manager_links.cpp     the fields that name components of the subsystems

#include <string>
#include <vector>

#include "core/player_hold.h"
#include "core/ui_button.h"
#include "core/ui_panel.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ih {

class GamePlayReward;
class GymName;
class ShopSystem;
class AdvertiserScript;
class Protenshop;
class ParticleSystem;
class AudioSource;

class GameManager : public ComponentOf<GameManager> {
 public:
  static constexpr const char* kTypeName = "GameManager";
  // The level rule: above this many points the level rises by one and this many are used up.
  static constexpr int kPointsPerLevel = 150;
  // From this level on the gym naming and billboard entries of the computer menu open.
  static constexpr int kBrandingLevel = 2;

  static Ref<GameManager> GM;
  Ref<GamePlayReward> rewardedAdObj;
  Ref<GymName> gymName;
  int YourCash = 0;
  std::vector<Ref<Text>> CashText;
  Ref<Text> Pointtext;
  Ref<Text> Leveltext;
  UIPanel uiPanel;
  Ref<LocalizedText> TutorialText;
  Ref<LocalizedText> Notificationtext;
  Ref<Object> BlackImage;
  UIButton uiButton;
  Ref<Object> PickObjectPosition;
  Ref<Object> PickUpObject;
  bool IsPickup = false;
  int throwForce = 0;
  int CurShopPanel = 0;
  Ref<Object> FPSCamera;
  Ref<Object> FPSPlayer;
  Ref<Object> JoyStick;
  Ref<Image> slider;
  Ref<Object> PlayerPosition;
  Ref<Object> CustomerObject;
  Ref<Object> buildingPanel;
  Ref<Object> LoadingCam;
  Ref<ParticleSystem> sparyPartical;
  Ref<Object> SparyObject;
  Ref<Object> sprayBottle;
  Ref<ShopSystem> InventeryStore;
  Ref<Object> AdloadingOBJ;
  bool isloadingAd = false;
  float adTimer = 0.0f;
  bool isadshown = false;
  Ref<Object> CashImage;
  int computerIndex = 0;
  Ref<AdvertiserScript> Camer;
  Ref<Object> BuildGate;
  Ref<Object> shopObject;
  Ref<Object> BuildObject;
  bool IsSprayPick = false;
  Ref<AudioSource> spraysound;
  int Level = 0;
  int Point = 0;
  Ref<Protenshop> shopItem;
  Ref<Object> MachineObjects;

  void CashUpdate(int Cash);
  void Progress(int point);
  void ProgressGetValuePrefab();
  void UIBtn(int index);
  void ShopPanelBtn(int index);
  void computerOnBtn();
  void ComputerMenuBtn(int index);
  void BuyBuilding();
  void BuildingPanelOff();
  // Standing at a purchase point: it becomes the one the buy button buys, and the button says
  // what it costs.
  void OfferPurchase(Object& point);
  // The other targets the context buttons act on, as the proximity sensor's offers find them.
  void OfferPickUp(Object& object) { PickUpObject = &object; }
  void StandAtComputer(int index) { computerIndex = index; }
  void StandNextTo(Object* customerOrMachine) { CustomerObject = customerOrMachine; }
  void OfferRepair(Object& machine) { MachineObjects = &machine; }
  // What the purchase point sells for; 0 for a point that sells nothing.
  static int PriceAt(const Object& point);
  void PickUp();
  void DropObject();
  void PlaceShopItem();
  void GarbageRemoveButton();
  void SparyBottleOffOn();
  void SprayBtn();
  void RepairMachine();

  // Where something of this radius held at the carry anchor can be let go: the anchor itself,
  // or, when a wall stands between the player's eye and the anchor (the anchor reaches 0.9 ahead,
  // further than the player stands from a wall), the furthest point before the wall, so nothing
  // dropped lands on the far side of it.
  glm::vec3 ReleasePoint(float radius);
  // Whether the game is paused: the pause panel is up and the game's time held.
  bool Paused() const { return paused_; }
  // The loading overlay. Anything that earns the player an interstitial on a count (the
  // reception desk's every 22nd arrival, the protein shop's every 17th press) calls
  // loadadNotification(): the overlay shows for 1.5 s of game time, then one interstitial is
  // asked for, and the overlay goes when it completes, when none can be shown, or at 4 s.
  void loadadNotification();
  void ResetAds();
  // An interstitial at once, without the overlay (the pause action).
  void Adloading();
  void LoadAdmob();

  void Fields(FieldVisitor& v) override;

  // What the game manager does with components of the subsystems. Core cannot see their types,
  // so the rank above the subsystems supplies these steps (play/game_manager_links.h) when the
  // game's component types are registered. Fields() visits the fields that name those components
  // in their places through `visit`; a new game sets the equipment store's customer interval
  // through `setCustomerInterval`.
  enum class LinkedField { rewardedAdObj, gymName, InventeryStore, Camer, shopItem };
  struct Links {
    void (*visit)(GameManager& gm, FieldVisitor& v, LinkedField field) = nullptr;
    void (*setCustomerInterval)(GameManager& gm, float seconds) = nullptr;
  };
  static void Link(const Links& links);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  static Links& Linked();
  void VisitLinked(FieldVisitor& v, LinkedField field);
  void StartNewGame();
  void ContinueGame();
  void ShowProgress();
  void OpenBrandingButtons();
  void Pause();
  // Shows the staff button exactly while the player is shown.
  void KeepStaffButtonWithPlayer();
  void Resume();

  // What pausing hid, so that resuming gives back only that: a pause during the gym naming or
  // a wipe keeps the player and the stick as that left them.
  bool paused_ = false;
  PlayerHold pauseHold_;
  // The stick, from the gate's purchase until its panel is closed.
  PlayerHold gatePanelHold_;
  void RequestOverlayAd();
  bool PlayerHeldElsewhere() const;

  // What putting the overlay up changed, so that taking it down gives back only that.
  bool overlayHidPlayer_ = false;
  bool overlayShowedCamera_ = false;
};

}  // namespace ih
