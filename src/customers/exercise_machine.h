#pragma once
// An exercise place: a machine with an animator, or a place without one. A changed customer
// that walks into its volume is hidden and a posed copy of its character works out on the place
// for `time` seconds; each workout wears the place by 10, and a worn-out place is damaged: it
// turns customers away at a cost to the player until the player repairs it.
//
// The place is tagged "Interactable", so the player's proximity sensor reports it: the spray
// clears its effect and, while it is damaged, the repair button starts a repair run that fills
// the shared progress bar.

#include <memory>
#include <string>
#include <vector>

#include "core/timed_fill.h"
#include "platform/core/object.h"

namespace ih {

class Animator;
class AudioSource;

class ExerciseMachine : public ComponentOf<ExerciseMachine> {
 public:
  static constexpr const char* kTypeName = "ExerciseMachine";
  static constexpr int kWorkoutSeconds = 15;
  static constexpr float kEffectAfter = 10.0f;
  static constexpr int kWearPerWorkout = 10;
  static constexpr int kTurnAwayCharge = 50;

  int time = kWorkoutSeconds;
  int Health = 30;  // the scene's value is the start value, restored by every repair
  std::vector<Ref<Object>> PrefabObject;
  bool IsMachine = false;
  Ref<Object> Partical;
  int customerindex = 0;
  Ref<Object> Customer;  // the customer of the current or last workout
  Ref<Animator> Anim;
  Ref<Object> MachincImage;
  std::string material;  // the library material whose colour is set to opaque white at start
  bool IsDamage = false;
  bool Isslider = false;
  float targetValue = 0.0f;
  float speed = 0.5f;
  // Short sounds of the place; a scene may leave them out.
  Ref<AudioSource> RepairSound;
  Ref<AudioSource> TurnAwaySound;

  void exerciseComplete();
  void ParitcleActive();
  void ParticlOff();
  void MachineDamage();
  void MachineRepair();

  // A workout is under way: the place takes no other customer until it ends.
  bool InUse() const;
  int StartHealth() const { return startHealth_; }

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void TurnAway(Object& visitor);
  void StartWorkout(Object& visitor);
  void Record(Object& visitor);
  // The posed copy of the recorded character; empty when the scene has none for that index.
  Ref<Object> PosedCopy() const;
  void FinishRepair();
  TimedFill Fill() { return {Isslider, targetValue}; }

  int startHealth_ = 30;
  bool inUse_ = false;
  int recordedPath_ = -1;  // the recorded customer's path, freed should it vanish mid-workout
};

}  // namespace ih
