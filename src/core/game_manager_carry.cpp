// Carrying one object in front of the camera: a stock box for the protein shop's shelf or a
// trash bag for the trash container. Picking up takes the object out of physics and fixes it to
// the carry anchor; dropping hands it back and throws it; the shelf and the container take it.
//
// Index: helpers; PickUp; DropObject; PlaceShopItem; GarbageRemoveButton; ReleasePoint.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "cleanliness/garbage.h"
#include "core/game_manager.h"
#include "core/item_box.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/object_effects.h"
#include "stock/protein_shop.h"

namespace ih {

namespace {

// ---- Helpers ---------------------------------------------------------------------------------

// A carried object must not bump into the player or report to the sensor, so all of its own
// colliders go off while it is held.
void SetCollidersEnabled(Object& object, bool enabled) {
  for (const auto& component : object.Components())
    if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetEnabled(enabled);
}

// A kinematic body keeps no velocity of its own; physics clears it at its next step, and doing
// it here at once keeps a fall that was under way out of the later throw.
void SetKinematic(Object& object, bool kinematic) {
  auto* body = object.Get<Rigidbody>();
  if (!body) return;
  body->isKinematic = kinematic;
  if (kinematic) body->velocity = glm::vec3(0.0f);
}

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

// How far the object reaches from its centre along its longest side, from its colliders as they
// would stand.
float ReachOf(const Object& object) {
  float reach = 0.0f;
  for (const auto& component : object.Components())
    if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
      const glm::vec3 half =
          collider->ShapeInWorld().Bounds().max - collider->ShapeInWorld().Bounds().Center();
      reach = std::max({reach, half.x, half.y, half.z});
    }
  return reach;
}

// Steps along the line from the eye to a release point; fine enough that no wall is stepped over.
constexpr int kReleaseSteps = 16;
// The least reach assumed, so even a collider-less object keeps off the wall's face.
constexpr float kLeastReach = 0.1f;
// Far enough off the wall that the throw's first physics step does not start inside it.
constexpr float kWallGap = 0.05f;

// Back to an ordinary object of the scene, where it is now.
void Release(Object& object) {
  object.SetParent(nullptr, true);
  SetCollidersEnabled(object, true);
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
  SetCollidersEnabled(*item, false);
  SetKinematic(*item, true);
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
  item->SetPosition(ReleasePoint(ReachOf(*item)));
  Release(*item);
  SetKinematic(*item, false);
  if (auto* body = item->Get<Rigidbody>()) {
    const float force = static_cast<float>(throwForce);
    body->AddImpulse(FPSCamera->Forward() * force);
    body->AddImpulse(FPSCamera->Up() * force);
  }
  PickUpObject.Reset();
}

// ---- PlaceShopItem ---------------------------------------------------------------------------

void GameManager::PlaceShopItem() {
  IsPickup = false;
  Hide(uiButton.DropBtn);
  // The box stays kinematic: the protein shop destroys it right after this call.
  if (Object* item = PickUpObject.Get()) Release(*item);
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

// ---- ReleasePoint ----------------------------------------------------------------------------

namespace {

// Where to try to let go when the way ahead is blocked: turned this many degrees from straight
// ahead, nearest first, so a bag dropped at a wall goes down beside the player, and in a corner
// behind.
constexpr float kReleaseTurns[] = {45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f};

// Whether something of `reach` carried from the eye to `point` meets no solid on the way.
bool WayClear(PhysicsWorld& physics, glm::vec3 eye, glm::vec3 point, float reach, const Object* player) {
  for (int step = 1; step <= kReleaseSteps; ++step) {
    const glm::vec3 at = eye + (point - eye) * (float(step) / float(kReleaseSteps));
    if (physics.OverlapsSolid(WorldShape::Sphere(at, reach), player)) return false;
  }
  return true;
}

// Whether it would start inside the player's own body, which would push it onto their head.
bool InsidePlayer(const Object& player, glm::vec3 point, float reach) {
  for (const auto& component : player.Components())
    if (const auto* body = dynamic_cast<const Collider*>(component.get());
        body && !body->isTrigger && body->TakesPart() &&
        Overlaps(body->ShapeInWorld(), WorldShape::Sphere(point, reach)))
      return true;
  return false;
}

glm::vec3 Turned(glm::vec3 flat, float degrees) {
  const float radians = glm::radians(degrees);
  return {flat.x * std::cos(radians) + flat.z * std::sin(radians), 0.0f,
          -flat.x * std::sin(radians) + flat.z * std::cos(radians)};
}

}  // namespace

glm::vec3 GameManager::ReleasePoint(float radius) {
  const Object& player = *FPSPlayer;
  const glm::vec3 held = PickObjectPosition->Position();
  // From the eye, which stands inside the player's own body and so never inside a wall.
  const glm::vec3 eye = FPSCamera->Position();
  const float reach = std::max(radius, kLeastReach) + kWallGap;
  PhysicsWorld& physics = GetWorld().Physics();
  if (WayClear(physics, eye, held, reach, &player) && !InsidePlayer(player, held, reach)) return held;
  // Around the player at the anchor's height and distance, wherever the way is clear.
  glm::vec3 ahead = held - player.Position();
  ahead.y = 0.0f;
  if (glm::length(ahead) < 1e-4f) return eye;
  for (float turn : kReleaseTurns) {
    const glm::vec3 point =
        player.Position() + Turned(ahead, turn) + glm::vec3(0.0f, held.y - player.Position().y, 0.0f);
    if (WayClear(physics, eye, point, reach, &player) && !InsidePlayer(player, point, reach)) return point;
  }
  return eye;
}

}  // namespace ih
