/*
 * Supplies two callbacks: one passes a single linked field, chosen by enum value, to a visitor,
 * and the other writes the customer interval into the store. Neither keeps state; both work on the
 * manager they are given.
 */
#include "play/game_manager_links.h"

#include "ads/game_play_reward.h"
#include "decoration/advertiser_script.h"
#include "decoration/gym_name.h"
#include "stock/protein_shop.h"
#include "stock/shop_system.h"

namespace ih {

namespace {

void VisitLink(GameManager& gm, FieldVisitor& v, GameManager::LinkedField field) {
  using Linked = GameManager::LinkedField;
  switch (field) {
    case Linked::rewardedAdObj:
      v.Visit("rewardedAdObj", gm.rewardedAdObj);
      break;
    case Linked::gymName:
      v.Visit("gymName", gm.gymName);
      break;
    case Linked::InventeryStore:
      v.Visit("InventeryStore", gm.InventeryStore);
      break;
    case Linked::Camer:
      v.Visit("Camer", gm.Camer);
      // Rule names no field itself, so it has to come straight after the Visit it applies to.
      v.Rule(
          rules::Optional("the billboard view of the computer menu; a scene without billboards opens none"));
      break;
    case Linked::shopItem:
      v.Visit("shopItem", gm.shopItem);
      v.Rule(rules::Optional("the protein shop: its shelf, its boxes and its customers"));
      break;
  }
}

// With no store linked the interval is dropped, not kept for later.
void SetCustomerInterval(GameManager& gm, float seconds) {
  if (ShopSystem* store = gm.InventeryStore.Get()) store->CustomerSpwnTimer = seconds;
}

}  // namespace

GameManager::Links GameManagerLinks() {
  return {&VisitLink, &SetCustomerInterval};
}

}  // namespace ih
