#include "cleanliness/cleanliness_interactions.h"

#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/core_keys.h"
#include "core/game_manager.h"

namespace ih {

namespace {

// The dustbin stands out while a loose item is on its way in; boxes and bags wait meanwhile.
bool DustbinOut() {
  return GarbageManager::GM->Trush.DustBin->ActiveInScene();
}

bool ThrowInProgress() {
  return GarbageManager::GM->Trush.IsTrushPick;
}

bool WipeRunning() {
  return GarbageManager::GM->Isslider;
}

const Garbage* GarbageOf(const Object& object) {
  return object.Get<Garbage>();
}

// ---- The trash container ---------------------------------------------------------------------

void StayAtContainer(const Reach& at) {
  if (!at.gm.IsPickup) return;
  at.sensor.Light(at.object, true);
  Show(at.gm.uiButton.TrushBinBtn);
}

void LeaveContainer(const Reach& at) {
  at.sensor.Light(at.object, false);
  Hide(at.gm.uiButton.TrushBinBtn);
}

// ---- Garbage, by kind ------------------------------------------------------------------------

bool IsTrashBag(const Object& object) {
  const Garbage* garbage = GarbageOf(object);
  return garbage && garbage->IsTrushBag;
}

bool IsWiped(const Object& object) {
  const Garbage* garbage = GarbageOf(object);
  return garbage && garbage->Window;
}

bool IsGarbage(const Object& object) {
  return GarbageOf(object) != nullptr;
}

void StayAtTrashBag(const Reach& at) {
  GameManager& gm = at.gm;
  if (DustbinOut() || gm.IsPickup || gm.IsSprayPick ||
      at.sensor.KeepsTarget(gm.PickUpObject.Get(), at.object))
    return;
  gm.OfferPickUp(at.object);
  Show(gm.uiButton.PickUpBtn);
}

void LeaveTrashBag(const Reach& at) {
  if (!DustbinOut() && !at.gm.IsPickup) Hide(at.gm.uiButton.PickUpBtn);
}

void StayAtWiped(const Reach& at) {
  GarbageManager& cleaning = *GarbageManager::GM;
  // While a wipe runs its button stays down, so a second press cannot start it again.
  if (WipeRunning() || at.sensor.KeepsTarget(cleaning.garabageObjects.Get(), at.object)) return;
  Show(at.gm.uiButton.WindowBtn);
  cleaning.garabageObjects = &at.object;
}

void LeaveWiped(const Reach& at) {
  Hide(at.gm.uiButton.WindowBtn);
}

void StayAtGarbage(const Reach& at) {
  GameManager& gm = at.gm;
  GarbageManager& cleaning = *GarbageManager::GM;
  if (gm.IsPickup || gm.IsSprayPick || ThrowInProgress()) return;
  if (at.sensor.KeepsTarget(cleaning.Trush.trushObject.Get(), at.object)) return;
  cleaning.Trush.trushObject = &at.object;
  Show(gm.uiButton.TrushBtn);
}

void LeaveGarbage(const Reach& at) {
  if (!at.gm.IsPickup && !ThrowInProgress()) Hide(at.gm.uiButton.TrushBtn);
}

}  // namespace

Interactions CleanlinessInteractions() {
  // The kinds of garbage are tried in this order: a bag is carried, a window cover is wiped, the
  // rest is thrown away.
  static const Interaction kOffers[] = {
      {tags::Trigger, names::TrushBin, nullptr, &StayAtContainer, &LeaveContainer},
      {tags::Garbage, {}, &IsTrashBag, &StayAtTrashBag, &LeaveTrashBag},
      {tags::Garbage, {}, &IsWiped, &StayAtWiped, &LeaveWiped},
      {tags::Garbage, {}, &IsGarbage, &StayAtGarbage, &LeaveGarbage},
  };
  return kOffers;
}

}  // namespace ih
