// Wiping: window covers, footprints and shirts. The player stands still while the shared
// progress bar fills at `Speed` bar lengths per second; at full the item vanishes in a cloud.
#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "core/ui_button.h"
#include "platform/core/world.h"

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
  Fill().Start(Ui().slider);
  Hide(Ui().uiButton.WindowBtn);
  // The player can neither walk nor look around until the wipe ends.
  wipeHold_.Take(Ui(), hold::kLook | hold::kJoyStick);
}

void GarbageManager::OnFrame() {
  if (Isslider) _Imageslider();
}

void GarbageManager::_Imageslider() {
  if (Fill().Advance(Ui().slider, Speed, GetWorld().GetTime().SmoothDeltaTime())) return;
  FinishWipe();
}

void GarbageManager::FinishWipe() {
  Hide(Ui().uiButton.WindowBtn);
  wipeHold_.GiveBack(Ui(), hold::kLook);
  Fill().Stop(Ui().slider);
  wipeHold_.GiveBack(Ui(), hold::kJoyStick);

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

}  // namespace ih
