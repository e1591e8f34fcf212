// Ordering a box at the counter computer, the boxes waiting to be carried, and placing a box on
// the shelf. A box paid for is the player's until it is on the shelf: the shop keeps a count of
// the waiting boxes of each product and delivers them again at every start.
//
// Index: delivered boxes; ItemButton and BackButton; ItemPlaceButton; restoring boxes.
#include <algorithm>
#include <cstddef>
#include <string>

#include "core/game_manager.h"
#include "core/item_box.h"
#include "core/wallet.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/goal_marker.h"
#include "stock/protein_shop.h"
#include "stock/stock_keys.h"

namespace ih {

namespace {

// Boxes waiting at the delivery point stand side by side this far apart, in rows of this many,
// so a second order is seen as a second box.
constexpr float kBoxSpacing = 0.6f;
constexpr int kBoxesPerRow = 4;

// The boxes of the shop in the scene that are not being carried, oldest first.
std::vector<Object*> WaitingBoxes(World& world, const GameManager* gm) {
  std::vector<Object*> boxes;
  const Object* carried = gm && gm->IsPickup ? gm->PickUpObject.Get() : nullptr;
  for (const auto& object : world.Objects()) {
    if (object->IsTemplate() || object->IsDestroyed() || object.get() == carried) continue;
    if (object->Has<ItemBox>()) boxes.push_back(object.get());
  }
  return boxes;
}

int WaitingBoxesOf(World& world, const GameManager* gm, int product) {
  int count = 0;
  for (const Object* box : WaitingBoxes(world, gm))
    if (box->Get<ItemBox>()->ItemIndex == product) ++count;
  return count;
}

void PointMarkerAt(const Ref<Object>& marker, Object* target) {
  if (!marker) return;
  if (auto* goal = marker->Get<GoalMarker>()) goal->target = target;
}

}  // namespace

// ---- Delivered boxes -------------------------------------------------------------------------

void Protenshop::CountDelivered(int product, int change) {
  SettingsStore& store = *GetWorld().Settings();
  const int waiting = std::max(0, store.GetInt(keys::DeliveredBox(product), 0));
  store.SetInt(keys::DeliveredBox(product), std::max(0, waiting + change));
}

void Protenshop::DeliverBox(int product) {
  ProteinItem* item = Product(product);
  if (!item || !ItemBox || !BoxPosition) return;
  const int already = static_cast<int>(WaitingBoxes(GetWorld(), Manager()).size());
  const Object& at = *BoxPosition;
  const glm::vec3 place = at.Position() +
                          at.Right() * (kBoxSpacing * static_cast<float>(already % kBoxesPerRow)) +
                          at.Forward() * (kBoxSpacing * static_cast<float>(already / kBoxesPerRow));
  // Delivered upright, whichever way the delivery point faces.
  Object& box = GetWorld().Spawn(*ItemBox, place, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (auto* contents = box.Get<ih::ItemBox>()) {
    contents->ItemIndex = product;
    contents->ItemQuantity = ProteinItem::kShelfUnits;
    contents->ItemName = item->ItemName;
  }
  if (auto* look = box.Get<MeshRenderer>(); look && !item->BoxMaterial.empty())
    look->SetMaterial(GetWorld().Materials().Get(item->BoxMaterial));
  box.SetActive(true);
  PointMarkerAt(Indication, &box);
  Show(Indication);
}

void Protenshop::PointAtWaitingBox() {
  const std::vector<Object*> boxes = WaitingBoxes(GetWorld(), Manager());
  if (boxes.empty()) {
    PointMarkerAt(Indication, nullptr);
    Hide(Indication);
    return;
  }
  PointMarkerAt(Indication, boxes.front());
  Show(Indication);
}

// ---- Ordering --------------------------------------------------------------------------------

void Protenshop::ItemButton(int Index) {
  GameManager* gm = Manager();
  const ProteinItem* item = Product(Index);
  // An order button bound past the catalogue is a wiring fault; it orders nothing.
  if (!gm || !item) return;
  if (!wallet::Spend(*gm, item->Price, CashKind::Boxes)) return;
  // Saved with the payment, in the same frame, so no restart can keep the cash and lose the box.
  CountDelivered(Index, +1);
  if (static_cast<std::size_t>(Index) < button.size())
    if (Button* order = button[static_cast<std::size_t>(Index)].Get()) order->interactable = false;
  DeliverBox(Index);
  Show(gm->uiPanel.BuySuccessfull);
}

void Protenshop::BackButton() {
  for (const Ref<Button>& order : button)
    if (order) order->interactable = true;
}

// ---- Placing a box on the shelf ----------------------------------------------------------------

void Protenshop::ItemPlaceButton() {
  GameManager* gm = Manager();
  Object* boxObject = gm ? gm->PickUpObject.Get() : nullptr;
  const auto* box = boxObject ? boxObject->Get<ih::ItemBox>() : nullptr;
  // The place button shows only for a box; anything else offered here is not placed.
  if (!box) return;
  ProteinItem* item = Product(box->ItemIndex);
  if (!item) {
    GetWorld().GetLog().Line("a box of product " + std::to_string(box->ItemIndex) +
                             ", which the shop does not sell, stays where it is");
    return;
  }
  const int product = box->ItemIndex;
  const int units = std::clamp(box->ItemQuantity, 0, ProteinItem::kShelfUnits);
  Hide(ShopIndication);
  Hide(item->DummyObject);
  Hide(gm->uiButton.ObjectPlaceButton);
  for (int unit = 0; unit < units && static_cast<std::size_t>(unit) < item->PlaceItemPositions.size(); ++unit)
    Show(item->PlaceItemPositions[static_cast<std::size_t>(unit)]);
  if (static_cast<std::size_t>(product) < QuanityText.size())
    if (Text* text = QuanityText[static_cast<std::size_t>(product)].Get())
      text->SetText(std::to_string(units));
  // The shelf is simply full again: units still on it are not added to the box's.
  item->Quanity = ProteinItem::kShelfUnits;
  GetWorld().Settings()->SetInt(keys::Quantity(product), ProteinItem::kShelfUnits);
  CountDelivered(product, -1);
  gm->PlaceShopItem();
  GetWorld().Destroy(*boxObject);
  // The box is gone from the player's hands and from the scene, so nothing may name it any more.
  gm->PickUpObject.Reset();
  DeliverOwedBox(product);
  PointAtWaitingBox();
}

// ---- Restoring boxes -------------------------------------------------------------------------

// Every box paid for is the player's: the stored count is kept whole, and the boxes past what
// stands at the delivery point at once come one by one as boxes are placed.
void Protenshop::RestoreBoxes() {
  SettingsStore& store = *GetWorld().Settings();
  for (std::size_t i = 0; i < PurchasedItem.size(); ++i) {
    const int product = static_cast<int>(i);
    const int stored = store.GetInt(keys::DeliveredBox(product), 0);
    if (stored < 0) {
      GetWorld().GetLog().Line("stored " + keys::DeliveredBox(product) + " = " + std::to_string(stored) +
                               " is below 0; no box of it waits");
      store.SetInt(keys::DeliveredBox(product), 0);
      continue;
    }
    const int boxes = std::min(stored, kMostRestoredBoxes);
    if (boxes < stored)
      GetWorld().GetLog().Line(std::to_string(stored) + " boxes of product " + std::to_string(product) +
                               " are owed; " + std::to_string(boxes) +
                               " wait at the delivery point, the rest come as boxes are placed");
    for (int b = 0; b < boxes; ++b) DeliverBox(product);
  }
}

void Protenshop::DeliverOwedBox(int product) {
  const int owed = GetWorld().Settings()->GetInt(keys::DeliveredBox(product), 0);
  if (WaitingBoxesOf(GetWorld(), Manager(), product) < owed) DeliverBox(product);
}

}  // namespace ih
