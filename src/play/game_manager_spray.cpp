// The spray bottle and the repair of a damaged machine: tools that act on what the proximity
// sensor found next to the player (CustomerObject, MachineObjects).
//
// Index: SparyBottleOffOn; SprayBtn; RepairMachine.
#include "core/game_manager.h"
#include "customers/customer.h"
#include "customers/exercise_machine.h"
#include "platform/render/audio_source.h"
#include "platform/render/object_effects.h"
#include "platform/render/particle_system.h"

namespace ih {

// ---- SparyBottleOffOn ------------------------------------------------------------------------

void GameManager::SparyBottleOffOn() {
  if (IsSprayPick) {
    Hide(uiButton.sprayBottleBtn);
    Hide(uiButton.sprayBtn);
    Hide(sprayBottle);
    Show(SparyObject);
    IsSprayPick = false;
    return;
  }
  // The bottle goes from the shelf into the hand. Its place keeps reporting to the sensor, so
  // the bottle button stays while the player stands there and comes back whenever the player
  // returns with the bottle.
  Show(sprayBottle);
  Hide(SparyObject);
  if (auto* highlight = SparyObject->Get<Highlight>()) highlight->SetOn(false);
  Show(uiButton.sprayBtn);
  IsSprayPick = true;
}

// ---- SprayBtn --------------------------------------------------------------------------------

void GameManager::SprayBtn() {
  sparyPartical->Play();
  spraysound->Play();
  // The handle empties when what stood next to the player is gone, such as a customer that has
  // finished its visit.
  Object* target = CustomerObject.Get();
  if (!target || target->IsDestroyed()) return;
  if (auto* machine = target->Get<ExerciseMachine>()) machine->ParticlOff();
  if (auto* customer = target->Get<Customer>()) customer->ParticalOff();
}

// ---- RepairMachine ---------------------------------------------------------------------------

void GameManager::RepairMachine() {
  Object* target = MachineObjects.Get();
  auto* machine = target ? target->Get<ExerciseMachine>() : nullptr;
  if (!machine) return;
  machine->MachineRepair();
  Hide(uiPanel.NotificationImage);
}

}  // namespace ih
