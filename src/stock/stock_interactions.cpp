#include "stock/stock_interactions.h"

#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/item_box.h"

namespace ih {

namespace {

// The shelf reacts to the box last offered for pick-up, which is normally the one carried.
bool OfferedBoxIsStock(const GameManager& gm) {
  return gm.PickUpObject && gm.PickUpObject->Has<ItemBox>();
}

void StayAtShelf(const Reach& at) {
  if (!OfferedBoxIsStock(at.gm)) return;
  Show(at.gm.uiButton.ObjectPlaceButton);
  Hide(at.gm.uiButton.DropBtn);
}

void LeaveShelf(const Reach& at) {
  if (!OfferedBoxIsStock(at.gm)) return;
  Hide(at.gm.uiButton.ObjectPlaceButton);
  // A box that was only offered, never picked up, leaves nothing to drop.
  if (at.gm.IsPickup) Show(at.gm.uiButton.DropBtn);
}

}  // namespace

Interactions StockInteractions() {
  static const Interaction kOffers[] = {
      {tags::Trigger, names::Shelf, nullptr, &StayAtShelf, &LeaveShelf},
  };
  return kOffers;
}

}  // namespace ih
