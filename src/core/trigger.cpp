// Index: conditions; start; stay handler (interactables, garbage, walls, machines);
// exit handler; hiding the player; lights and targets.
#include "core/trigger.h"

#include <algorithm>
#include <string_view>

#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/identifier.h"
#include "core/item_box.h"
#include "customers/exercise_machine.h"
#include "decoration/paint_inventory.h"
#include "platform/physics/collider.h"
#include "platform/render/object_effects.h"
#include "stock/protein_shop.h"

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

bool WipeRunning() {
  return GarbageManager::GM->Isslider;
}

// The first collider of the object that takes part: what the sensor overlaps it by.
const Collider* ColliderOf(const Object& object) {
  for (const auto& component : object.Components())
    if (const auto* collider = dynamic_cast<const Collider*>(component.get());
        collider && collider->TakesPart())
      return collider;
  return nullptr;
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
    Light(object, true);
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
    Light(other, true);
    Show(buttons.Computerbtn);
    gm.computerIndex = identity.garbageIndex;
    if (gm.computerIndex == kShopCounterComputer && ProteinCustomerWaits(gm))
      Show(buttons.ProtenCustomerButton);
  } else if (name == names::Gate || name == names::Shop) {
    gm.OfferPurchase(other);
  } else if (name == names::Shelf) {
    if (!OfferedBoxIsStock(gm)) return;
    Show(buttons.ObjectPlaceButton);
    Hide(buttons.DropBtn);
  } else if (name == names::Spray) {
    Light(other, true);
    // With the bottle in hand the same button puts it back, so it is offered then too: a player
    // who walked off with the bottle can always return it here.
    if (!gm.IsPickup) Show(buttons.sprayBottleBtn);
  } else if (name == names::AdvertiseBoard) {
    Show(buttons.BoardBannerApplyBtn);
    if (auto* paint = PaintInventery::paintInventery.Get()) paint->AdvertiseBoard = &other;
  } else if (name == names::TrushBin) {
    if (!gm.IsPickup) return;
    Light(other, true);
    Show(buttons.TrushBinBtn);
  } else if (name == names::Box) {
    if (gm.IsPickup || DustbinOut() || gm.IsSprayPick || KeepsTarget(gm.PickUpObject.Get(), other)) return;
    Light(other, true);
    Show(buttons.PickUpBtn);
    gm.PickUpObject = &other;
  }
}

void trigger::StayAtGarbage(GameManager& gm, Object& other, const Garbage& garbage) {
  UIButton& buttons = gm.uiButton;
  GarbageManager& cleaning = *GarbageManager::GM;
  if (garbage.IsTrushBag) {
    if (DustbinOut() || gm.IsPickup || gm.IsSprayPick || KeepsTarget(gm.PickUpObject.Get(), other)) return;
    gm.PickUpObject = &other;
    Show(buttons.PickUpBtn);
  } else if (garbage.Window) {
    // While a wipe runs its button stays down, so a second press cannot start it again.
    if (WipeRunning() || KeepsTarget(cleaning.garabageObjects.Get(), other)) return;
    Show(buttons.WindowBtn);
    cleaning.garabageObjects = &other;
  } else {
    if (gm.IsPickup || gm.IsSprayPick || ThrowInProgress()) return;
    if (KeepsTarget(cleaning.Trush.trushObject.Get(), other)) return;
    cleaning.Trush.trushObject = &other;
    Show(buttons.TrushBtn);
  }
}

void trigger::StayAtWall(GameManager& gm, Object& other) {
  if (gm.IsPickup) return;
  OutlineWall(other, true);
  Show(gm.uiButton.PaintButton);
  // Never cleared on leaving: a fill under way paints the wall last stood at, even once the
  // player has walked away from it.
  if (auto* paint = PaintInventery::paintInventery.Get()) {
    paint->WallObject = &other;
    paint->LabelPaintButton(gm.uiButton.PaintButton.Get());
  }
}

void trigger::StayAtMachine(GameManager& gm, Object& other) {
  // The spray works on any machine next to the player, damaged or not.
  gm.CustomerObject = &other;
  const auto* machine = other.Get<ExerciseMachine>();
  if (!machine || !machine->IsDamage) return;
  gm.MachineObjects = &other;
  Show(gm.uiButton.RepairButton);
}

// ---- Exit handler ----------------------------------------------------------------------------

void trigger::OnTriggerExit(Collider& other) {
  GameManager* gm = _UIManger.Get();
  Object& object = other.GetObject();
  Light(object, false);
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
    Light(other, false);
    Hide(buttons.sprayBottleBtn);
  } else if (name == names::AdvertiseBoard) {
    Hide(buttons.BoardBannerApplyBtn);
    if (auto* paint = PaintInventery::paintInventery.Get()) paint->AdvertiseBoard.Reset();
  } else if (name == names::TrushBin) {
    Light(other, false);
    Hide(buttons.TrushBinBtn);
  } else if (name == names::Shelf) {
    if (!OfferedBoxIsStock(gm)) return;
    Hide(buttons.ObjectPlaceButton);
    // A box that was only offered, never picked up, leaves nothing to drop.
    if (gm.IsPickup) Show(buttons.DropBtn);
  } else if (name == names::Box) {
    Light(other, false);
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
  OutlineWall(other, false);
}

// ---- Hiding the player -----------------------------------------------------------------------

void trigger::OnDisable() {
  // Every light the sensor switched on goes off with it, whatever the scene is doing.
  for (const Ref<Object>& kept : lit_)
    if (Object* object = kept.Get()) {
      SwitchHighlight(*object, false);
      SwitchOutline(*object, false);
    }
  lit_.clear();
  GameManager* gm = _UIManger.Get();
  // A scene being left takes its buttons with it; there is nothing to hide.
  if (!gm || gm->GetObject().IsDestroyed() || GetObject().IsDestroyed()) return;
  UIButton& buttons = gm->uiButton;
  // Standing at the shelf swapped the drop button for the place button; the exit swaps it back.
  const bool atShelf = buttons.ObjectPlaceButton && buttons.ObjectPlaceButton->ActiveSelf();
  for (const Ref<Object>* shown :
       {&buttons.Computerbtn, &buttons.ProtenCustomerButton, &buttons.BuyBtn, &buttons.ObjectPlaceButton,
        &buttons.sprayBottleBtn, &buttons.BoardBannerApplyBtn, &buttons.TrushBinBtn, &buttons.PickUpBtn,
        &buttons.WindowBtn, &buttons.TrushBtn, &buttons.PaintButton, &buttons.RepairButton})
    Hide(*shown);
  if (atShelf && gm->IsPickup) Show(buttons.DropBtn);
  gm->CustomerObject.Reset();
}

// ---- Lights and targets ----------------------------------------------------------------------

void trigger::Light(Object& object, bool on) {
  SwitchHighlight(object, on);
  if (on && std::find(lit_.begin(), lit_.end(), &object) == lit_.end()) lit_.emplace_back(&object);
  if (!on) std::erase_if(lit_, [&object](const Ref<Object>& kept) { return !kept || kept == &object; });
}

void trigger::OutlineWall(Object& object, bool on) {
  SwitchOutline(object, on);
  if (on && std::find(lit_.begin(), lit_.end(), &object) == lit_.end()) lit_.emplace_back(&object);
  if (!on) std::erase_if(lit_, [&object](const Ref<Object>& kept) { return !kept || kept == &object; });
}

bool trigger::KeepsTarget(const Object* current, const Object& candidate) const {
  if (!current || current == &candidate || current->IsDestroyed() || !current->ActiveInScene()) return false;
  const Collider* sensor = ColliderOf(GetObject());
  const Collider* held = ColliderOf(*current);
  if (!sensor || !held || !Overlaps(sensor->ShapeInWorld(), held->ShapeInWorld())) return false;
  const glm::vec3 here = GetObject().Position();
  return glm::distance(here, current->Position()) <= glm::distance(here, candidate.Position());
}

}  // namespace ih
