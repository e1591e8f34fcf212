// Wiping: window covers, footprints and shirts. The player stands still while the shared
// progress bar fills at `Speed` bar lengths per second; at full the item vanishes in a cloud.
#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "core/ui_button.h"
#include "platform/core/world.h"
#include "platform/input/first_person_controller.h"

namespace ih {

namespace {
constexpr float kEffectSeconds = 1.0f;
}  // namespace

void GarbageManager::windowBtn() {
  // A second press while the bar fills would start it again from nothing.
  if (Isslider) return;
  Object* item = garabageObjects.Get();
  if (!item || item->IsDestroyed() || !item->Has<Garbage>()) return;
  // The sensor keeps rewriting garabageObjects while the player stands among several items,
  // so the wipe holds on to the one the button was pressed for.
  wipeTarget_ = garabageObjects;
  targetValue = 0.0f;
  Isslider = true;
  Hide(Ui().uiButton.WindowBtn);
  Ui().slider->GetObject().SetActive(true);
  Hide(Ui().JoyStick);
  LockLook(true);
}

void GarbageManager::OnFrame() {
  if (Isslider) _Imageslider();
}

void GarbageManager::_Imageslider() {
  if (targetValue < 1.0f) {
    targetValue += Speed * GetWorld().GetTime().SmoothDeltaTime();
    Ui().slider->SetFill(targetValue);
    return;
  }
  FinishWipe();
}

void GarbageManager::FinishWipe() {
  Hide(Ui().uiButton.WindowBtn);
  LockLook(false);
  Ui().slider->GetObject().SetActive(false);
  Isslider = false;
  Show(Ui().JoyStick);

  Object* item = wipeTarget_.Get();
  wipeTarget_.Reset();
  // The item may have gone meanwhile (a scene change, another cleaner); the player is freed
  // all the same, and there is nothing left to record.
  if (!item || item->IsDestroyed()) return;
  ParticalObject = &GetWorld().Spawn(*ParticalPrefab, item->Position(), item->Rotation());
  if (Garbage* garbage = item->Get<Garbage>(); garbage && !garbage->isDestroy) {
    // The item is recorded before the window count, so that a tutorial message raised by the
    // count is not hidden again by the record's clearing of the dirt warning.
    garbage->Destroy();
    if (!garbage->IsRough) {
      WindowCounter();
    } else {
      FreePlaceOf(garbage->trushType);
    }
  }
  GetWorld().Destroy(*item);
  Invoke("ParticleDeactive", kEffectSeconds, [this] { ParticleDeactive(); });
}

void GarbageManager::ParticleDeactive() {
  if (Object* effect = ParticalObject.Get(); effect && !effect->IsDestroyed()) GetWorld().Destroy(*effect);
}

void GarbageManager::LockLook(bool locked) {
  // A player object without a controller (a cut-down scene) has no look to lock.
  auto* controller = Ui().FPSPlayer->Get<FirstPersonController>();
  if (!controller) return;
  // After a wipe the look is given back at the game's standard sensitivity, whatever it was.
  const float sensitivity = locked ? 0.0f : kLookSensitivityAfterWipe;
  controller->horizontalSensitivity = sensitivity;
  controller->verticalSensitivity = sensitivity;
  controller->movementLocked = locked;
  controller->lookLocked = locked;
}

}  // namespace ih
