/*
 * Ties the customer and machine tags to handlers: entering records the object in the game manager,
 * leaving clears it, and a damaged machine also offers its repair.
 */
#include "customers/customers_interactions.h"

#include "core/core_keys.h"
#include "core/game_manager.h"
#include "customers/exercise_machine.h"

namespace ih {

namespace {

void StayAtCustomer(const Reach& at) {
  at.gm.StandNextTo(&at.object);
}

void LeaveCustomer(const Reach& at) {
  at.gm.StandNextTo(nullptr);
}

void StayAtMachine(const Reach& at) {
  // The spray works on any machine next to the player, damaged or not.
  at.gm.StandNextTo(&at.object);
  const auto* machine = at.object.Get<ExerciseMachine>();
  // An Interactable without an ExerciseMachine stays recorded but gets no repair offer.
  if (!machine || !machine->IsDamage) return;
  at.gm.OfferRepair(at.object);
  Show(at.gm.uiButton.RepairButton);
}

void LeaveMachine(const Reach& at) {
  at.gm.StandNextTo(nullptr);
  // Hidden whatever IsDamage says, as it may have changed since the approach.
  Hide(at.gm.uiButton.RepairButton);
}

}  // namespace

Interactions CustomersInteractions() {
  static const Interaction kOffers[] = {
      {tags::Customer, {}, nullptr, &StayAtCustomer, &LeaveCustomer},
      {tags::Interactable, {}, nullptr, &StayAtMachine, &LeaveMachine},
  };
  return kOffers;
}

}  // namespace ih
