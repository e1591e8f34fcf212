// Index: the order of the offers; start; stay and exit; hiding the player; lights and targets.
#include "play/trigger.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cleanliness/cleanliness_interactions.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/identifier.h"
#include "customers/customers_interactions.h"
#include "decoration/decoration_interactions.h"
#include "platform/physics/collider.h"
#include "platform/render/object_effects.h"
#include "play/play_interactions.h"
#include "stock/stock_interactions.h"

namespace ih {

namespace {

// Interactables and garbage are highlighted where they carry the effect; walls are outlined.
void SwitchHighlight(Object& object, bool on) {
  if (auto* highlight = object.Get<Highlight>()) highlight->SetOn(on);
}
void SwitchOutline(Object& object, bool on) {
  if (auto* outline = object.Get<Outline>()) outline->SetOn(on);
}

// The first collider of the object that takes part: what the sensor overlaps it by.
const Collider* ColliderOf(const Object& object) {
  for (const auto& component : object.Components())
    if (const auto* collider = dynamic_cast<const Collider*>(component.get());
        collider && collider->TakesPart())
      return collider;
  return nullptr;
}

// ---- The order of the offers -----------------------------------------------------------------

// The tags in the order they are tried; within a tag the offers keep the order their subsystem
// gives them, and the first that matches acts.
constexpr std::string_view kTagOrder[] = {tags::Trigger, tags::Garbage, tags::Wall, tags::Customer,
                                          tags::Interactable};

std::vector<Interaction> InOrder() {
  std::vector<Interaction> all;
  for (Interactions offers : {PlayInteractions(), StockInteractions(), DecorationInteractions(),
                              CleanlinessInteractions(), CustomersInteractions()})
    all.insert(all.end(), offers.begin(), offers.end());
  std::vector<Interaction> ordered;
  for (std::string_view tag : kTagOrder)
    for (const Interaction& offer : all)
      if (offer.tag == tag) ordered.push_back(offer);
  return ordered;
}

const std::vector<Interaction>& Offers() {
  static const std::vector<Interaction> offers = InOrder();
  return offers;
}

// The offer at the object, or null. An object tagged "Trigger" is offered by its Identifier's
// name and without one is offered nothing.
const Interaction* OfferAt(const Object& object) {
  const std::string_view tag = object.tag;
  std::string_view name;
  if (tag == tags::Trigger) {
    const auto* identity = object.Get<Identifier>();
    if (!identity) return nullptr;
    name = identity->ObjectName;
  }
  for (const Interaction& offer : Offers()) {
    if (offer.tag != tag || offer.name != name) continue;
    if (!offer.kind || offer.kind(object)) return &offer;
  }
  return nullptr;
}

}  // namespace

// ---- Start -----------------------------------------------------------------------------------

void trigger::Fields(FieldVisitor& v) {
  v.Visit("_UIManger", _UIManger);
}

void trigger::OnStart() {
  _UIManger = GameManager::GM;
}

// ---- Stay and exit ---------------------------------------------------------------------------

void trigger::OnTriggerStay(Collider& other) {
  GameManager* gm = _UIManger.Get();
  Object& object = other.GetObject();
  // Garbage lights up whatever the player can do with it right now.
  if (object.tag == tags::Garbage) Light(object, true);
  const Interaction* offer = OfferAt(object);
  if (offer && offer->stay) offer->stay({*gm, object, *this});
}

void trigger::OnTriggerExit(Collider& other) {
  GameManager* gm = _UIManger.Get();
  Object& object = other.GetObject();
  Light(object, false);
  const Interaction* offer = OfferAt(object);
  if (offer && offer->leave) offer->leave({*gm, object, *this});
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

void trigger::Outline(Object& object, bool on) {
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
