// Index: conditions; start; stay handler (interactables, garbage, walls, machines);
// exit handler.
#include "core/trigger.h"

#include <string_view>

#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/identifier.h"
#include "core/item_box.h"
#include "decoration/paint_inventery.h"
#include "platform/physics/collider.h"
#include "platform/render/object_effects.h"
#include "stock/protenshop.h"

namespace ih {

namespace {

// ---- Conditions ------------------------------------------------------------------------------

// Interactables and garbage are highlighted where they carry the effect; walls are outlined.
void SwitchHighlight(Object& object, bool on) {
  if (auto* highlight = object.Get<Highlight>()) highlight->SetOn(on);
}
void SwitchOutline(Object& object, bool on) {
  if (auto* outline = object.Get<Outline>()) outline->SetOn(on);
}

// The dustbin stands out while a loose item is on its way in; boxes and bags wait meanwhile.
bool DustbinOut() {
  return GarbageManager::GM->Trush.DustBin->ActiveInScene();
}

bool ThrowInProgress() {
  return GarbageManager::GM->Trush.IsTrushPick;
}

// The shelf reacts to the box last offered for pick-up, which is normally the one carried.
bool OfferedBoxIsStock(const GameManager& gm) {
  return gm.PickUpObject && gm.PickUpObject->Has<ItemBox>();
}

bool ProteinCustomerWaits(const GameManager& gm) {
  return gm.shopItem && gm.shopItem->ProtenCustomer;
}

// The office computer is 0 and the protein shop's counter computer 1.
constexpr int kShopCounterComputer = 1;

}  // namespace

// ---- Start -----------------------------------------------------------------------------------

void trigger::Fields(FieldVisitor& v) {
  v.Visit("_UIManger", _UIManger);
}

void trigger::OnStart() {
  _UIManger = GameManager::GM;
}

// ---- Stay handler ----------------------------------------------------------------------------

void trigger::OnTriggerStay(Collider& other) {
  GameManager* gm = _UIManger.Get();
  Object& object = other.GetObject();
  const std::string_view tag = object.tag;
  if (tag == tags::Trigger) {
    if (const auto* identity = object.Get<Identifier>()) StayAtInteractable(*gm, object, *identity);
  } else if (tag == tags::Garbage) {
    // Garbage lights up whatever the player can do with it right now.
    SwitchHighlight(object, true);
    if (const auto* garbage = object.Get<Garbage>()) StayAtGarbage(*gm, object, *garbage);
  } else if (tag == tags::Wall) {
    StayAtWall(*gm, object);
  } else if (tag == tags::Customer) {
    gm->CustomerObject = &object;
  } else if (tag == tags::Interactable) {
    StayAtMachine(*gm, object);
  }
}

void trigger::StayAtInteractable(GameManager& gm, Object& other, const Identifier& identity) {
  const std::string_view name = identity.ObjectName;
  UIButton& buttons = gm.uiButton;
  if (name == names::Computer) {
    SwitchHighlight(other, true);
    Show(buttons.Computerbtn);
    gm.computerIndex = identity.garbageIndex;
    if (gm.computerIndex == kShopCounterComputer && ProteinCustomerWaits(gm))
      Show(buttons.ProtenCustomerButton);
  } else if (name == names::Gate || name == names::Shop) {
    Show(buttons.BuyBtn);
    gm.BuildObject = &other;
  } else if (name == names::Shelf) {
    if (!OfferedBoxIsStock(gm)) return;
    Show(buttons.ObjectPlaceButton);
    Hide(buttons.DropBtn);
  } else if (name == names::Spray) {
    SwitchHighlight(other, true);
    if (!gm.IsPickup && !gm.IsSprayPick) Show(buttons.sprayBottleBtn);
  } else if (name == names::AdvertiseBoard) {
    Show(buttons.BoardBannerApplyBtn);
    if (auto* paint = PaintInventery::paintInventery.Get()) paint->AdvertiseBoard = &other;
  } else if (name == names::TrushBin) {
    if (!gm.IsPickup) return;
    SwitchHighlight(other, true);
    Show(buttons.TrushBinBtn);
  } else if (name == names::Box) {
    if (gm.IsPickup || DustbinOut() || gm.IsSprayPick) return;
    SwitchHighlight(other, true);
    Show(buttons.PickUpBtn);
    gm.PickUpObject = &other;
  }
}

void trigger::StayAtGarbage(GameManager& gm, Object& other, const Garbage& garbage) {
  UIButton& buttons = gm.uiButton;
  GarbageManager& cleaning = *GarbageManager::GM;
  if (garbage.IsTrushBag) {
    if (DustbinOut() || gm.IsPickup || gm.IsSprayPick) return;
    gm.PickUpObject = &other;
    Show(buttons.PickUpBtn);
  } else if (garbage.Window) {
    Show(buttons.WindowBtn);
    cleaning.garabageObjects = &other;
  } else {
    if (gm.IsPickup || gm.IsSprayPick || ThrowInProgress()) return;
    cleaning.Trush.trushObject = &other;
    Show(buttons.TrushBtn);
  }
}

void trigger::StayAtWall(GameManager& gm, Object& other) {
  if (gm.IsPickup) return;
  SwitchOutline(other, true);
  Show(gm.uiButton.PaintButton);
  // Never cleared on leaving: a fill under way paints the wall it was started at.
  if (auto* paint = PaintInventery::paintInventery.Get()) paint->WallObject = &other;
}

void trigger::StayAtMachine(GameManager& gm, Object& other) {
  // The spray works on any machine next to the player, damaged or not.
  gm.CustomerObject = &other;
  // Once exercise machines exist, a damaged one is remembered in MachineObjects here and
  // offers the repair button.
}

// ---- Exit handler ----------------------------------------------------------------------------

void trigger::OnTriggerExit(Collider& other) {
  GameManager* gm = _UIManger.Get();
  Object& object = other.GetObject();
  SwitchHighlight(object, false);
  const std::string_view tag = object.tag;
  if (tag == tags::Trigger) {
    if (const auto* identity = object.Get<Identifier>()) LeaveInteractable(*gm, object, *identity);
  } else if (tag == tags::Garbage) {
    if (const auto* garbage = object.Get<Garbage>()) LeaveGarbage(*gm, *garbage);
  } else if (tag == tags::Wall) {
    LeaveWall(*gm, object);
  } else if (tag == tags::Customer) {
    gm->CustomerObject.Reset();
  } else if (tag == tags::Interactable) {
    gm->CustomerObject.Reset();
    Hide(gm->uiButton.RepairButton);
  }
}

void trigger::LeaveInteractable(GameManager& gm, Object& other, const Identifier& identity) {
  const std::string_view name = identity.ObjectName;
  UIButton& buttons = gm.uiButton;
  if (name == names::Computer) {
    Hide(buttons.Computerbtn);
    Hide(buttons.ProtenCustomerButton);
  } else if (name == names::Gate || name == names::Shop) {
    Hide(buttons.BuyBtn);
  } else if (name == names::Spray) {
    SwitchHighlight(other, false);
    Hide(buttons.sprayBottleBtn);
  } else if (name == names::AdvertiseBoard) {
    Hide(buttons.BoardBannerApplyBtn);
    if (auto* paint = PaintInventery::paintInventery.Get()) paint->AdvertiseBoard.Reset();
  } else if (name == names::TrushBin) {
    SwitchHighlight(other, false);
    Hide(buttons.TrushBinBtn);
  } else if (name == names::Shelf) {
    if (!OfferedBoxIsStock(gm)) return;
    Hide(buttons.ObjectPlaceButton);
    // A box that was only offered, never picked up, leaves nothing to drop.
    if (gm.IsPickup) Show(buttons.DropBtn);
  } else if (name == names::Box) {
    SwitchHighlight(other, false);
    Hide(buttons.PickUpBtn);
  }
}

void trigger::LeaveGarbage(GameManager& gm, const Garbage& garbage) {
  UIButton& buttons = gm.uiButton;
  if (garbage.IsTrushBag) {
    if (!DustbinOut() && !gm.IsPickup) Hide(buttons.PickUpBtn);
  } else if (garbage.Window) {
    Hide(buttons.WindowBtn);
  } else if (!gm.IsPickup && !ThrowInProgress()) {
    Hide(buttons.TrushBtn);
  }
}

void trigger::LeaveWall(GameManager& gm, Object& other) {
  Hide(gm.uiButton.PaintButton);
  SwitchOutline(other, false);
}

}  // namespace ih
