#pragma once
// The player's proximity sensor. While something overlaps the player's trigger volume, physics
// reports it here at every step; from the other object's tag, its Identifier and the state of
// the game manager and of the cleaning tools, the sensor shows the context button that fits,
// remembers what that button acts on and switches the object's highlight. When the overlap ends
// it hides that button again.
//
// The buttons and targets the sensor sets are rebuilt from the overlaps at every physics step,
// so a button hidden by an operation comes back at the next step while its conditions still
// hold. Where several things of one kind are in reach, the nearest is the target.
//
// Hiding the player (pause, the naming flight, the billboard view) ends its overlaps without an
// exit report, so the sensor takes its buttons and highlights down itself when it is switched
// off; shown again, the next physics step reports what it overlaps afresh.

#include <vector>

#include "platform/core/object.h"

namespace ih {

class GameManager;
class Identifier;
class Garbage;

class trigger : public ComponentOf<trigger> {
 public:
  static constexpr const char* kTypeName = "trigger";
  Ref<GameManager> _UIManger;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

 private:
  // Standing next to something, by the other object's tag.
  void StayAtInteractable(GameManager& gm, Object& other, const Identifier& identity);
  void StayAtGarbage(GameManager& gm, Object& other, const Garbage& garbage);
  void StayAtWall(GameManager& gm, Object& other);
  void StayAtMachine(GameManager& gm, Object& other);
  // Walking away from it.
  void LeaveInteractable(GameManager& gm, Object& other, const Identifier& identity);
  void LeaveGarbage(GameManager& gm, const Garbage& garbage);
  void LeaveWall(GameManager& gm, Object& other);

  // Lighting up what is in reach, remembered so that hiding the player can switch it off.
  void Light(Object& object, bool on);
  void OutlineWall(Object& object, bool on);
  // Whether `current` should stay the target over `candidate`: still in reach and nearer.
  bool KeepsTarget(const Object* current, const Object& candidate) const;

  std::vector<Ref<Object>> lit_;
};

}  // namespace ih
