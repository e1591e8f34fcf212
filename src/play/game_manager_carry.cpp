// Carrying one object in front of the camera: a stock box for the protein shop's shelf or a
// trash bag for the trash container. Picking up takes the object out of physics and fixes it to
// the carry anchor and shows where a box goes; dropping hands it back and throws it; the trash
// container takes a bag. What needs no subsystem is in core/game_manager_carry.cpp.
//
// Index: the shelf; PickUp; DropObject; GarbageRemoveButton.
#include <cstddef>

#include "cleanliness/garbage.h"
#include "core/carrying.h"
#include "core/game_manager.h"
#include "core/item_box.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/object_effects.h"
#include "stock/protein_shop.h"

namespace ih {

namespace {

// ---- The shelf ----------------------------------------------------------------------------------

// The shelf preview of the product in a box; none when the shop lacks that product, or in a
// scene without a protein shop.
Object* ShelfPreview(const GameManager& gm, const ItemBox& box) {
  const Protenshop* shop = gm.shopItem.Get();
  if (!shop || box.ItemIndex < 0) return nullptr;
  const auto index = static_cast<std::size_t>(box.ItemIndex);
  if (index >= shop->PurchasedItem.size()) return nullptr;
  return shop->PurchasedItem[index].DummyObject.Get();
}

// While a box is carried the shelf shows where its product goes and the shop points at the
// shelf instead of at the delivered box.
void ShowWhereTheBoxGoes(GameManager& gm, const ItemBox& box) {
  if (Object* preview = ShelfPreview(gm, box)) preview->SetActive(true);
  if (Protenshop* shop = gm.shopItem.Get()) {  // scenes without a shop have no markers
    Show(shop->ShopIndication);
    Hide(shop->Indication);
  }
}

void HideShelfPreview(GameManager& gm, const ItemBox& box) {
  if (Object* preview = ShelfPreview(gm, box)) preview->SetActive(false);
}

}  // namespace

// ---- PickUp ----------------------------------------------------------------------------------

void GameManager::PickUp() {
  Object* item = PickUpObject.Get();
  if (IsPickup || !item) return;
  IsPickup = true;
  Hide(uiButton.PickUpBtn);
  Show(uiButton.DropBtn);
  if (auto* highlight = item->Get<Highlight>()) highlight->SetOn(false);
  carrying::SetCollidersEnabled(*item, false);
  carrying::SetKinematic(*item, true);
  item->SetPosition(PickObjectPosition->Position());
  item->SetRotation(PickObjectPosition->Rotation());
  // As a child of the anchor it follows the camera with no per-frame step of its own.
  item->SetParent(PickObjectPosition.Get(), true);
  if (const auto* box = item->Get<ItemBox>()) {
    ShowWhereTheBoxGoes(*this, *box);
  } else {
    Show(uiPanel.TrushContainerIndication);
  }
}

// ---- DropObject ------------------------------------------------------------------------------

void GameManager::DropObject() {
  if (!IsPickup) return;
  IsPickup = false;
  Hide(uiButton.DropBtn);
  Object* item = PickUpObject.Get();
  if (!item) {
    // What was carried is gone; only its marker is left to take down.
    Hide(uiPanel.TrushContainerIndication);
    return;
  }
  // The shelf marker stays: the box still belongs there once it is picked up again.
  if (const auto* box = item->Get<ItemBox>()) {
    HideShelfPreview(*this, *box);
  } else {
    Hide(uiPanel.TrushContainerIndication);
  }
  item->SetPosition(ReleasePoint(carrying::ReachOf(*item)));
  carrying::Release(*item);
  carrying::SetKinematic(*item, false);
  if (auto* body = item->Get<Rigidbody>()) {
    const float force = static_cast<float>(throwForce);
    body->AddImpulse(FPSCamera->Forward() * force);
    body->AddImpulse(FPSCamera->Up() * force);
  }
  PickUpObject.Reset();
}

// ---- GarbageRemoveButton ---------------------------------------------------------------------

void GameManager::GarbageRemoveButton() {
  // The bin button can outlive the carrying (a bag dropped at the container), and only a carried
  // trash bag goes in; a stock box simply stays in the player's hands.
  Object* item = PickUpObject.Get();
  Garbage* bag = (IsPickup && item) ? item->Get<Garbage>() : nullptr;
  if (!bag) return;
  Hide(uiPanel.TrushContainerIndication);
  bag->Destroy();
  Hide(uiButton.DropBtn);
  item->SetParent(nullptr, true);
  IsPickup = false;
  GetWorld().Destroy(*item);
  PickUpObject.Reset();
  Hide(uiButton.TrushBinBtn);
}

}  // namespace ih
