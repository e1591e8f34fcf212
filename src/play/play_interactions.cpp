#include "play/play_interactions.h"

#include "cleanliness/garbage_manager.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/identifier.h"
#include "stock/protein_shop.h"

namespace ih {

namespace {

// The office computer is 0 and the protein shop's counter computer 1.
constexpr int kShopCounterComputer = 1;

bool ProteinCustomerWaits(const GameManager& gm) {
  return gm.shopItem && gm.shopItem->ProtenCustomer;
}

// The dustbin stands out while a loose item is on its way in; boxes wait meanwhile.
bool DustbinOut() {
  return GarbageManager::GM->Trush.DustBin->ActiveInScene();
}

void StayAtComputer(const Reach& at) {
  GameManager& gm = at.gm;
  at.sensor.Light(at.object, true);
  Show(gm.uiButton.Computerbtn);
  if (const auto* identity = at.object.Get<Identifier>()) gm.StandAtComputer(identity->garbageIndex);
  if (gm.computerIndex == kShopCounterComputer && ProteinCustomerWaits(gm))
    Show(gm.uiButton.ProtenCustomerButton);
}

void LeaveComputer(const Reach& at) {
  Hide(at.gm.uiButton.Computerbtn);
  Hide(at.gm.uiButton.ProtenCustomerButton);
}

void StayAtPurchase(const Reach& at) {
  at.gm.OfferPurchase(at.object);
}

void LeavePurchase(const Reach& at) {
  Hide(at.gm.uiButton.BuyBtn);
}

void StayAtSpray(const Reach& at) {
  at.sensor.Light(at.object, true);
  // With the bottle in hand the same button puts it back, so it is offered then too: a player
  // who walked off with the bottle can always return it here.
  if (!at.gm.IsPickup) Show(at.gm.uiButton.sprayBottleBtn);
}

void LeaveSpray(const Reach& at) {
  at.sensor.Light(at.object, false);
  Hide(at.gm.uiButton.sprayBottleBtn);
}

void StayAtBox(const Reach& at) {
  GameManager& gm = at.gm;
  if (gm.IsPickup || DustbinOut() || gm.IsSprayPick ||
      at.sensor.KeepsTarget(gm.PickUpObject.Get(), at.object))
    return;
  at.sensor.Light(at.object, true);
  Show(gm.uiButton.PickUpBtn);
  gm.OfferPickUp(at.object);
}

void LeaveBox(const Reach& at) {
  at.sensor.Light(at.object, false);
  Hide(at.gm.uiButton.PickUpBtn);
}

}  // namespace

Interactions PlayInteractions() {
  static const Interaction kOffers[] = {
      {tags::Trigger, names::Computer, nullptr, &StayAtComputer, &LeaveComputer},
      {tags::Trigger, names::Gate, nullptr, &StayAtPurchase, &LeavePurchase},
      {tags::Trigger, names::Shop, nullptr, &StayAtPurchase, &LeavePurchase},
      {tags::Trigger, names::Spray, nullptr, &StayAtSpray, &LeaveSpray},
      {tags::Trigger, names::Box, nullptr, &StayAtBox, &LeaveBox},
  };
  return kOffers;
}

}  // namespace ih
