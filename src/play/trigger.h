#pragma once
// The player's proximity sensor. While something overlaps the player's trigger volume, physics
// reports it here at every step. The subsystems declare what is offered at their objects
// (core/interaction.h); the sensor tries those offers in a fixed order by the other object's
// tag and Identifier name, and the first that matches shows its context button and remembers
// what that button acts on. When the overlap ends the same offer takes its button down again.
//
// The buttons and targets the sensor sets are rebuilt from the overlaps at every physics step,
// so a button hidden by an operation comes back at the next step while its conditions still
// hold. Where several things of one kind are in reach, the nearest is the target.
//
// Hiding the player (pause, the naming flight, the billboard view) ends its overlaps without an
// exit report, so the sensor takes its buttons and highlights down itself when it is switched
// off; shown again, the next physics step reports what it overlaps afresh.

#include <vector>

#include "core/interaction.h"
#include "platform/core/object.h"

namespace ih {

class GameManager;

class trigger : public ComponentOf<trigger>, public SensorView {
 public:
  static constexpr const char* kTypeName = "trigger";
  Ref<GameManager> _UIManger;

  void Fields(FieldVisitor& v) override;

  void Light(Object& object, bool on) override;
  void Outline(Object& object, bool on) override;
  bool KeepsTarget(const Object* current, const Object& candidate) const override;

 protected:
  void OnStart() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

 private:
  std::vector<Ref<Object>> lit_;  // what is lit, so that hiding the player can put it out
};

}  // namespace ih
