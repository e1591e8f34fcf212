#pragma once
// The cleanliness manager: the starting garbage and window covers and their saved state, the
// dirt customers leave, the tutorial's messages, and the player's cleaning actions (the wipe,
// the dustbin and its trash bags).
//
// Index of the operations and the files that hold them:
//   garbage_manager.cpp           creation and start steps, restore, fields
//   garbage_manager_dirt.cpp      FootSteps, shirt, RandomGarbage
//   garbage_manager_tutorial.cpp  GarageCounter, WindowCounter, completetutorial
//   garbage_manager_wipe.cpp      windowBtn, _Imageslider, ParticleDeactive
//   garbage_manager_bin.cpp       TrushBtn, Cleantrush, GenratetrushBage, DustinOnOffBtn
//   garbage.cpp                   Garbage::Destroy

#include <string>
#include <string_view>
#include <vector>

#include "cleanliness/trash_system.h"
#include "core/player_hold.h"
#include "core/timed_fill.h"
#include "platform/core/object.h"

namespace ih {

class GameManager;

class GarbageManager : public ComponentOf<GarbageManager> {
 public:
  static constexpr const char* kTypeName = "GarbageManager";
  // The look sensitivity a finished wipe hands back, whatever it was before.
  // Items thrown into the bin per trash bag, and the count at which the cap goes on.
  static constexpr int kItemsPerBag = 10;
  static constexpr int kItemsForCap = 8;

  static Ref<GarbageManager> GM;
  Ref<GameManager> _UIManager;

  // Starting garbage: parallel lists, one entry per item.
  std::vector<int> Garbageindx;
  std::vector<Ref<Object>> GarbagePosition;
  std::vector<Ref<Object>> GarbagePrefab;
  Ref<Object> GarbageParent;
  int Gcounter = 0;

  // Window covers: parallel lists, one entry per window.
  std::vector<int> windowindexLock;
  std::vector<Ref<Object>> windowPosition;
  Ref<Object> windowPrefab;
  Ref<Object> WindowParent;
  int WCounter = 0;

  // Dirt left during play; each counter is the number lying around and the next place.
  std::vector<Ref<Object>> RGarbagePrefab;
  std::vector<Ref<Object>> RGarbagePosition;
  int RGarabgeCounter = 0;
  Ref<Object> footstepprefab;
  std::vector<Ref<Object>> FootstepPosition;
  int Fcounter = 0;
  std::vector<Ref<Object>> shirtpref;
  std::vector<Ref<Object>> Shirtposition;
  int Scounter = 0;
  int Sscounter = 0;

  // The wipe.
  Ref<Object> garabageObjects;
  Ref<Object> ParticalPrefab;
  Ref<Object> ParticalObject;
  float Speed = 0.5f;
  bool Isslider = false;
  float targetValue = 0.0f;

  // The dustbin.
  Trushsystem Trush;
  int counter = 0;

  void GetValueFromGarage();
  void FootSteps();
  void shirt();
  void RandomGarbage();
  void GarageCounter();
  void completetutorial();

  void windowBtn();
  void _Imageslider();
  void ParticleDeactive();
  void WindowCounter();
  void TrushBtn();
  void Cleantrush();
  void GenratetrushBage();
  void DustinOnOffBtn();

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  // The game manager whose panels and texts show the messages.
  GameManager& Ui() const { return *_UIManager; }
  int AtLeastRecorded(int stored, const std::vector<int>& cleaned, std::string_view key);

  // Dirt left during play.
  bool SpawnAtNextPlace(const Ref<Object>& prefab, const std::vector<Ref<Object>>& places, int& placeCounter,
                        const char* fullTerm);
  Ref<Object> PickRandom(const std::vector<Ref<Object>>& prefabs);
  void FreePlaceOf(int trushType);

  // The wipe.
  void FinishWipe();
  TimedFill Fill() { return {Isslider, targetValue}; }
  Ref<Object> wipeTarget_;  // the item the running wipe cleans
  PlayerHold wipeHold_;     // the joystick and the look, while the wipe runs

  // The tutorial's messages and the dirt warnings.
  void ShowNotification(const char* term);
  void ShowTutorialTerm(const char* term);
  void ShowTutorialPlainText(const char* text);
};

}  // namespace ih
