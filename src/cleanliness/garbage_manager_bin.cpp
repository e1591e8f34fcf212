// Throwing loose dirt into the dustbin: the item goes into the bin's holder at once and is
// removed a second later; every tenth item fills a trash bag, which drops in front of the
// player to be carried out to the trash container.
#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "core/ui_button.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/object_effects.h"

namespace ih {

namespace {
constexpr float kThrowSeconds = 1.0f;
// The bag is nudged forward and up from the carry point so it lands just in front of the player.
constexpr float kBagImpulse = 1.0f;
// How far a trash bag reaches from its centre, to keep it off the walls as it drops.
constexpr float kBagReach = 0.3f;
}  // namespace

void GarbageManager::TrushBtn() {
  // A second press while an item is on its way into the bin would clean and count it twice.
  if (Trush.IsTrushPick) return;
  Object* item = Trush.trushObject.Get();
  if (!item || item->IsDestroyed()) return;
  Garbage* garbage = item->Get<Garbage>();
  if (!garbage) return;

  Trush.IsTrushPick = true;
  for (const auto& component : item->Components())
    if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetEnabled(false);
  if (auto* body = item->Get<Rigidbody>()) body->isKinematic = true;
  Hide(Ui().uiButton.TrushBtn);
  // The bin cannot be put away with an item on its way in; the button comes back with Cleantrush.
  Hide(Ui().uiButton.DustbinDeactiveBtn);
  Show(Trush.TrushParent);

  const bool firstClean = !garbage->isDestroy;
  garbage->Destroy();
  // The item frees the place of its own kind; a footprint or shirt that reached the bin would
  // otherwise free a random garbage place that is still taken.
  if (firstClean && garbage->IsRough && !garbage->IsTrushBag) FreePlaceOf(garbage->trushType);

  item->SetParent(Trush.TrushParent.Get());
  item->SetPosition(Trush.TrushParent->Position());
  if (auto* highlight = item->Get<Highlight>()) highlight->SetOn(false);
  Show(Trush.DustBin);
  if (auto* animator = Trush.DustBin->Get<Animator>()) animator->Play("Play");
  Invoke("Cleantrush", kThrowSeconds, [this] { Cleantrush(); });
}

void GarbageManager::Cleantrush() {
  Object* item = Trush.trushObject.Get();
  const bool counted = item && item->Has<Garbage>();
  if (item) GetWorld().Destroy(*item);
  Show(Ui().uiButton.DustbinDeactiveBtn);
  Hide(Trush.TrushParent);
  if (counted) GenratetrushBage();
  Trush.IsTrushPick = false;
}

void GarbageManager::GenratetrushBage() {
  const int thrownBefore = counter;
  counter = thrownBefore + 1;
  if (thrownBefore == kItemsForCap - 1) {
    Show(Trush.TrushCap);
    return;
  }
  if (thrownBefore < kItemsPerBag - 1) return;
  counter = 0;
  Hide(Trush.TrushCap);
  // The bag drops from the carry point, but never beyond a wall the player faces.
  const glm::vec3 drop = Ui().ReleasePoint(kBagReach);
  Object& bag = GetWorld().Spawn(*Trush.trushBagPrefab, drop, glm::quat(1, 0, 0, 0));
  if (auto* body = bag.Get<Rigidbody>()) {
    const Object& camera = *Ui().FPSCamera;
    body->AddImpulse(camera.Forward() * kBagImpulse);
    body->AddImpulse(camera.Up() * kBagImpulse);
  }
}

void GarbageManager::DustinOnOffBtn() {
  // During a throw the bin is busy; putting it away then would bring it back a second later.
  if (Trush.IsTrushPick) return;
  if (Trush.DustBin->ActiveSelf()) {
    Hide(Trush.DustBin);
    Hide(Ui().uiButton.DustbinDeactiveBtn);
  } else {
    Show(Ui().uiButton.DustbinDeactiveBtn);
    Show(Trush.DustBin);
  }
}

}  // namespace ih
